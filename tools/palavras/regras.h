// As regras de um registro da fonte: palavra, exibição e pistas, já em bytes de Windows-1252.
#pragma once

#include "data/arquivopalavras.h"

#include <string>
#include <vector>

namespace Palavras {

inline constexpr std::size_t MenorPalavra = 4;
inline constexpr std::size_t MaiorPalavra = 14;

// Os motivos, em português, pelos quais o registro não pode entrar no arquivo; vazio se pode.
std::vector<std::string> problemasDoRegistro(const Arquivos::RegPalavra& registro);

}
