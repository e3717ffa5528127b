// As listas são lidas uma vez; cada linha tem a quantidade de campos que os testes cobram.
#include "tools/palavras/listas.h"

#include <algorithm>

namespace Palavras {

// Reads the embedded lists into memory and answers whether a word and a term belong to the same
// family. linhasDaLista cuts a text into lines and tab-separated fields, and the three list
// functions build their containers from it. Each container is built on the first call and kept
// until the program ends, so the references handed out stay valid. familiaDeAmbos searches the
// families and points into that same container.
std::vector<std::vector<std::string>> linhasDaLista(std::string_view texto)
{
    std::vector<std::vector<std::string>> linhas;
    while (!texto.empty()) {
        const auto fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        // The text advances before the test below, so a skipped line cannot be seen again and hang
        // the loop.
        texto = fim == std::string_view::npos ? std::string_view{} : texto.substr(fim + 1);
        if (linha.empty() || linha.front() == '#')
            continue;
        std::vector<std::string> campos;
        for (;;) {
            const auto tab = linha.find('\t');
            campos.emplace_back(linha.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            linha.remove_prefix(tab + 1);
        }
        linhas.push_back(std::move(campos));
    }
    return linhas;
}

namespace {

// Da primeira coluna para a segunda, nas linhas com a quantidade certa de campos.
template <typename Mapa>
Mapa mapaDaLista(std::string_view texto, std::size_t campos)
{
    Mapa mapa;
    // Lines with another number of fields are left out without notice. For a repeated key, a map
    // keeps the first line, while a multimap keeps them all.
    for (const auto& linha : linhasDaLista(texto))
        if (linha.size() == campos)
            mapa.emplace(linha[0], linha[1]);
    return mapa;
}

}

const std::map<std::string, std::string>& palavrasDeDuploSentido()
{
    static const auto lista = mapaDaLista<std::map<std::string, std::string>>(TextoDuploSentido, 2);
    return lista;
}

const std::multimap<std::string, std::string>& falsosParentes()
{
    // The third field must be there for the line to count, but it is not stored.
    static const auto lista = mapaDaLista<std::multimap<std::string, std::string>>(TextoFalsosParentes, 3);
    return lista;
}

// Os começos vêm separados por espaço no primeiro campo.
const std::vector<Familia>& familias()
{
    static const auto lista = [] {
        std::vector<Familia> lidas;
        for (const auto& linha : linhasDaLista(TextoFamilias)) {
            if (linha.size() != 2)
                continue;
            Familia familia{{}, linha[1]};
            std::string_view comecos = linha[0];
            while (!comecos.empty()) {
                const auto espaco = comecos.find(' ');
                // Two spaces in a row would give an empty beginning, and every text starts with an
                // empty one, so that family would match anything.
                if (espaco != 0)
                    familia.comecos.emplace_back(comecos.substr(0, espaco));
                comecos = espaco == std::string_view::npos ? std::string_view{} : comecos.substr(espaco + 1);
            }
            lidas.push_back(std::move(familia));
        }
        return lidas;
    }();
    return lista;
}

const Familia* familiaDeAmbos(std::string_view palavra, std::string_view termo)
{
    const auto daFamilia = [](const Familia& familia, std::string_view texto) {
        return std::ranges::any_of(familia.comecos,
                                   [texto](const std::string& comeco) { return texto.starts_with(comeco); });
    };
    // Word and term may match through different beginnings of one family: with "pao" and "padar"
    // listed, "padaria" and "pao" are found together. When several families fit, the first in the
    // list wins.
    const auto achada = std::ranges::find_if(familias(), [&](const Familia& familia) {
        return daFamilia(familia, palavra) && daFamilia(familia, termo);
    });
    return achada == familias().end() ? nullptr : &*achada;
}

}
