// As listas de palavras de ligação são fechadas: artigos, preposições, pronomes e poucos verbos.
#include "tools/palavras/termos.h"

#include "tools/palavras/letras.h"

#include <algorithm>

namespace Palavras {

namespace {

bool algarismo(char c)
{
    return c >= '0' && c <= '9';
}

}

std::vector<Termo> termosDe(std::string_view texto)
{
    std::vector<Termo> termos;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const bool letra = minuscula(texto[inicio]);
        if (!letra && !algarismo(texto[inicio])) {
            ++inicio;
            continue;
        }
        std::size_t fim = inicio;
        while (fim < texto.size() && (letra ? minuscula(texto[fim]) : algarismo(texto[fim])))
            ++fim;
        termos.push_back({inicio, fim - inicio});
        inicio = fim;
    }
    return termos;
}

bool artigoOuPreposicao(std::string_view termo)
{
    static constexpr std::string_view Vazias[] = {
        "a",  "o",  "as",  "os",  "um",  "uma",  "uns",  "umas",  "e",    "de",  "do",
        "da", "dos", "das", "em",  "no",  "na",   "nos",  "nas",   "num",  "numa", "ao",
        "aos", "por", "pelo", "pela", "pelos", "pelas", "para", "pra", "com"};
    return std::ranges::find(Vazias, termo) != std::end(Vazias);
}

bool palavraDeLigacao(std::string_view termo)
{
    // Já dobradas: "nao" é "não", "esta" vale para "está" e para "esta".
    static constexpr std::string_view Outras[] = {
        "sem",   "sob",   "sobre", "entre",  "ate",    "desde",  "dum",    "duma",  "que",    "se",
        "mas",   "nem",   "ou",    "como",   "quando", "onde",   "quem",   "qual",  "porque", "pois",
        "ele",   "ela",   "eles",  "elas",   "dele",   "dela",   "deles",  "delas", "nele",   "nela",
        "neles", "nelas", "lhe",   "seu",    "sua",    "seus",   "suas",   "meu",   "minha",  "isso",
        "isto",  "esse",  "essa",  "este",   "esta",   "aquele", "aquela", "cada",  "todo",   "toda",
        "todos", "todas", "outro", "outra",  "muito",  "muita",  "muitos", "muitas", "mais",  "menos",
        "bem",   "mal",   "nao",   "sim",    "ja",     "so",     "tao",    "tambem", "sempre", "nunca",
        "depois", "antes", "ser",  "sao",    "estao",  "era",    "foi",    "tem",   "ter",    "pode",
        "podem", "vai",   "vao",   "ha"};
    return artigoOuPreposicao(termo) || std::ranges::find(Outras, termo) != std::end(Outras);
}

}
