// O que numa pista leva à palavra sem ser ela: um termo da família dela.
#pragma once

#include <optional>
#include <string>

namespace Palavras {

struct Parente {
    std::string trecho;  // como está na pista, em Windows-1252
    std::string motivo;  // por que é da família, em UTF-8: "da mesma raiz da palavra"
};

// O primeiro termo da pista (Windows-1252) da família da palavra (A a Z): pelo começo comum
// ("coco" para COCADA), por estar dentro dela ("mar" em SUBMARINO) ou por uma família da lista
// ("pão" para PADARIA). Os falsos parentes da lista e as palavras de ligação não contam.
std::optional<Parente> parenteNaPista(const std::string& pista, const std::string& palavra);

}
