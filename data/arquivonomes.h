// O arquivo de nomes: cinco registros de 32 bytes, um por coluna de jogador.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace Arquivos {

inline constexpr std::size_t TamanhoRegNome = 32;
inline constexpr std::size_t QuantosNomes = 5;
inline constexpr std::size_t TamanhoArquivoNomes = TamanhoRegNome * QuantosNomes;
inline constexpr const char* NomeArquivoNomes = "Nomes.dat";

// Bytes de Windows-1252, sem os brancos do fim.
using Nomes = std::array<std::string, QuantosNomes>;

// Lê os cinco nomes. Um arquivo ausente ou de tamanho diferente de 160 bytes recebe cinco
// registros em branco (o que passa de 160 bytes é mantido). Devolve o motivo da falha, ou vazio.
std::string lerNomes(const std::filesystem::path& arquivo, Nomes& nomes);

// Grava os cinco nomes num arquivo novo ao lado e só então o põe no lugar do antigo,
// de modo que uma falha no meio deixa os nomes anteriores intactos.
std::string gravarNomes(const std::filesystem::path& arquivo, const Nomes& nomes);

}
