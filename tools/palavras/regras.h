// As regras da fonte, em bytes de Windows-1252: as de cada registro e a das pistas entre registros.
#pragma once

#include "data/arquivopalavras.h"

#include <map>
#include <string>
#include <vector>

namespace Palavras {

inline constexpr std::size_t MenorPalavra = 4;
inline constexpr std::size_t MaiorPalavra = Arquivos::MaiorPalavra;

// Os motivos, em português, pelos quais o registro não pode entrar no arquivo; vazio se pode.
std::vector<std::string> problemasDoRegistro(const Arquivos::RegPalavra& registro);

// As pistas das linhas já lidas, para recusar uma que já é de outra palavra: cada pista só diz
// algo de uma palavra. Duas pistas são a mesma quando o jogador as lê igual (sem contar caixa,
// acentos, pontuação, artigos, preposições e o S do plural).
class PistasUsadas {
public:
    // Os motivos das pistas do registro que outra palavra já tem; depois as guarda como da `linha`.
    std::vector<std::string> conferir(const Arquivos::RegPalavra& registro, std::size_t linha);

private:
    std::map<std::string, std::size_t> linhaDaPista;
};

}
