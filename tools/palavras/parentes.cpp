// As três regras da família olham cada termo da pista; os falsos parentes desligam qualquer uma delas.
#include "tools/palavras/parentes.h"

#include "tools/palavras/letras.h"
#include "tools/palavras/listas.h"
#include "tools/palavras/raiz.h"
#include "tools/palavras/termos.h"

#include <algorithm>

namespace Palavras {

namespace {

// Por que o termo é da família da palavra, os dois dobrados; vazio se não é.
std::string motivoDoParente(std::string_view palavra, std::string_view termo)
{
    if (mesmaRaiz(palavra, termo))
        return "da mesma raiz da palavra";
    if (dentroDaPalavra(palavra, termo))
        return "que está dentro da palavra";
    if (const Familia* familia = familiaDeAmbos(palavra, termo))
        return "da família da palavra (" + familia->motivo + ")";
    return {};
}

}

std::optional<Parente> parenteNaPista(const std::string& pista, const std::string& palavra)
{
    const std::string texto = dobrado(pista);
    const std::string raiz = dobrado(palavra);
    const auto [primeiro, ultimo] = falsosParentes().equal_range(palavra);
    for (const Termo& termo : termosDe(texto)) {
        const std::string_view candidato = std::string_view(texto).substr(termo.inicio, termo.tamanho);
        const auto falso = [&](const auto& par) { return candidato.starts_with(par.second); };
        if (palavraDeLigacao(candidato) || std::find_if(primeiro, ultimo, falso) != ultimo)
            continue;
        if (std::string motivo = motivoDoParente(raiz, candidato); !motivo.empty())
            return Parente{pista.substr(termo.inicio, termo.tamanho), std::move(motivo)};
    }
    return std::nullopt;
}

}
