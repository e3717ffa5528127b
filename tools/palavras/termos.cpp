// As palavras de ligação são listas fechadas; os termos de sentido se comparam pelo radical, sem plural nem gênero.
#include "tools/palavras/termos.h"

#include "tools/palavras/letras.h"
#include "tools/palavras/raiz.h"

#include <algorithm>
#include <utility>

namespace Palavras {

namespace {

// Measured on the whole term, before the radical is taken: "lado" has four letters and counts,
// although its radical "lad" has three.
constexpr std::size_t MenorTermoDeSentido = 4;

bool algarismo(char c)
{
    return c >= '0' && c <= '9';
}

// Cada termo de sentido do texto dobrado, com o seu radical.
std::vector<std::pair<Termo, std::string_view>> termosDeSentido(std::string_view texto)
{
    // The radicals are views into texto, so the caller must keep that string alive while using the
    // result. The Termo keeps the full range, for quoting the term whole.
    std::vector<std::pair<Termo, std::string_view>> deSentido;
    for (const Termo& termo : termosDe(texto)) {
        const std::string_view palavra = texto.substr(termo.inicio, termo.tamanho);
        if (palavra.size() >= MenorTermoDeSentido && !palavraDeLigacao(palavra))
            deSentido.emplace_back(termo, radical(palavra));
    }
    return deSentido;
}

}

std::vector<Termo> termosDe(std::string_view texto)
{
    std::vector<Termo> termos;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        // The first character fixes the kind of run, so "mp3" gives two terms, "mp" and "3".
        const bool letra = minuscula(texto[inicio]);
        if (!letra && !algarismo(texto[inicio])) {
            ++inicio;
            continue;
        }
        std::size_t fim = inicio;
        // The character at inicio always satisfies this condition, so each term has at least one
        // character and the outer loop always advances.
        while (fim < texto.size() && (letra ? minuscula(texto[fim]) : algarismo(texto[fim])))
            ++fim;
        termos.push_back({inicio, fim - inicio});
        inicio = fim;
    }
    return termos;
}

bool artigoOuPreposicao(std::string_view termo)
{
    // A word added here is also dropped from the key in chaveDaPista, so more clues will count as
    // equal. One added to Outras, below, affects only palavraDeLigacao.
    static constexpr std::string_view Vazias[] = {
        "a",  "o",  "as",  "os",  "um",  "uma",  "uns",  "umas",  "e",    "de",  "do",
        "da", "dos", "das", "em",  "no",  "na",   "nos",  "nas",   "num",  "numa", "ao",
        "aos", "por", "pelo", "pela", "pelos", "pelas", "para", "pra", "com"};
    return std::ranges::find(Vazias, termo) != std::end(Vazias);
}

bool palavraDeLigacao(std::string_view termo)
{
    // Já dobradas ("nao" é "não", "esta" vale para "está" e "esta"), e de três letras ou mais: as
    // mais curtas nunca contam como parente nem como repetição.
    static constexpr std::string_view Outras[] = {
        "sem",    "sob",    "sobre",  "entre", "ate",    "desde",  "dum",   "duma",   "que",    "mas",
        "nem",    "como",   "quando", "onde",  "quem",   "qual",   "porque", "pois",  "ele",    "ela",
        "eles",   "elas",   "dele",   "dela",  "deles",  "delas",  "nele",  "nela",   "neles",  "nelas",
        "lhe",    "seu",    "sua",    "seus",  "suas",   "meu",    "minha", "isso",   "isto",   "esse",
        "essa",   "este",   "esta",   "aquele", "aquela", "cada",  "todo",  "toda",   "todos",  "todas",
        "outro",  "outra",  "muito",  "muita", "muitos", "muitas", "mais",  "menos",  "bem",    "mal",
        "nao",    "sim",    "tao",    "tambem", "sempre", "nunca", "depois", "antes", "ser",    "sao",
        "estao",  "era",    "foi",    "tem",   "ter",    "pode",   "podem", "vai",    "vao"};
    return artigoOuPreposicao(termo) || std::ranges::find(Outras, termo) != std::end(Outras);
}

// For "Tem dois lados" and "Fica do lado", "tem" is too short, "dois" has no match, and "lados"
// and "lado" both reduce to "lad", so the result is "lados".
std::string termoEmComum(const std::string& uma, const std::string& outra)
{
    // Both folded texts need names: the radicals compared below point into them, and a temporary
    // would be gone before the comparison.
    const std::string textoDaUma = dobrado(uma);
    const std::string textoDaOutra = dobrado(outra);
    const auto daOutra = termosDeSentido(textoDaOutra);
    for (const auto& deUma : termosDeSentido(textoDaUma))
        if (std::ranges::any_of(daOutra, [&deUma](const auto& deOutra) { return deOutra.second == deUma.second; }))
            return uma.substr(deUma.first.inicio, deUma.first.tamanho);
    return {};
}

}
