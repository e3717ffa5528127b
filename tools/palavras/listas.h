// As listas de data/ que a ferramenta traz dentro de si, para conferir igual depois de instalada,
// longe do repositório: palavras de duplo sentido, falsos parentes e famílias que as letras não mostram.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Palavras {

// O texto de data/palavras-duplo-sentido.txt, data/palavras-falsos-parentes.txt e data/palavras-familias.txt.
extern const std::string_view TextoDuploSentido;
extern const std::string_view TextoFalsosParentes;
extern const std::string_view TextoFamilias;

// Os campos de cada linha, separados por tabulação; linhas em branco e com # no começo não contam.
std::vector<std::vector<std::string>> linhasDaLista(std::string_view texto);

// Palavra (A a Z) e o seu outro sentido, em UTF-8.
const std::map<std::string, std::string>& palavrasDeDuploSentido();

// Palavra (A a Z) e os começos de termo que não são da família dela, já dobrados.
const std::multimap<std::string, std::string>& falsosParentes();

// Os começos dos termos de uma família (dobrados: "pao", "padar", "padeir") e o motivo, em UTF-8.
struct Familia {
    std::vector<std::string> comecos;
    std::string motivo;
};

const std::vector<Familia>& familias();

// A família da lista que tem a palavra e o termo, ambos dobrados; nula se nenhuma tem os dois.
const Familia* familiaDeAmbos(std::string_view palavra, std::string_view termo);

}
