// Radicais em vez de dicionário: a ferramenta confere bancos de qualquer assunto; a lista de famílias só
// junta as que as letras não mostram.
#include "tools/palavras/raiz.h"

#include <array>
#include <string>

namespace Palavras {

namespace {

constexpr std::size_t RadicalLongo = 5;
constexpr std::size_t RadicalCurto = 3;
constexpr std::size_t TermoDentro = 3;
constexpr std::size_t RadicalDentro = 4;

bool vogal(char c)
{
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// "dentes" é "dente"; palavras de até quatro letras ("mes", "gas") ficam inteiras.
std::string_view semPlural(std::string_view termo)
{
    if (termo.size() > 4 && termo.ends_with('s'))
        termo.remove_suffix(1);
    return termo;
}

// O plural em -es das palavras em R e Z: "mares" é "mar", "luzes" é "luz".
std::string_view semPluralEmEs(std::string_view termo)
{
    if (termo.size() > 4 && (termo.ends_with("res") || termo.ends_with("zes")))
        termo.remove_suffix(2);
    return termo;
}

}

std::string_view radical(std::string_view termo)
{
    termo = semPlural(termo);
    for (std::string_view nasal : {"ao", "oe", "ae"})
        if (termo.size() > nasal.size() && termo.ends_with(nasal)) {
            termo.remove_suffix(nasal.size());
            return termo;
        }
    if (termo.size() > 1 && vogal(termo.back()))
        termo.remove_suffix(1);
    return termo;
}

bool mesmaRaiz(std::string_view um, std::string_view outro)
{
    const std::string_view curto = um.size() <= outro.size() ? um : outro;
    const std::string_view longo = um.size() <= outro.size() ? outro : um;
    const std::string_view raiz = radical(curto);
    if (raiz.size() >= RadicalLongo) {
        // O M final vira N no derivado: "jardim" e JARDINEIRO.
        std::string comN(raiz);
        if (comN.ends_with('m'))
            comN.back() = 'n';
        return longo.starts_with(raiz) || longo.starts_with(comN);
    }
    const std::string_view base = semPlural(curto);
    // "lá" não é radical de LISTA: de uma ou duas letras, qualquer final faz outra palavra.
    if (raiz.size() < RadicalCurto)
        return false;
    const std::string r(raiz);
    const char vogalFinal = base.back();
    // -ada só de palavra em -o (coco e COCADA): de -a sairia "sala" em SALADA e "cama" em CAMADA.
    // O diminutivo segue o gênero: CAMA dá "caminha", e "caminho" é outra palavra.
    const std::array<std::string, 3> derivados = {r + "ista", vogalFinal == 'o' ? r + "ada" : "",
                                                  vogalFinal == 'a' || vogalFinal == 'o' ? r + "inh" + vogalFinal : ""};
    const std::string_view candidato = semPlural(longo);
    for (const auto& derivado : derivados)
        if (!derivado.empty() && candidato == derivado)
            return true;
    return false;
}

bool dentroDaPalavra(std::string_view palavra, std::string_view termo)
{
    const auto dentro = [palavra](std::string_view parte, std::size_t minimo) {
        return parte.size() >= minimo && palavra.find(parte) != std::string_view::npos;
    };
    return dentro(termo, TermoDentro) || dentro(semPlural(termo), TermoDentro)
           || dentro(semPluralEmEs(termo), TermoDentro) || dentro(radical(termo), RadicalDentro);
}

}
