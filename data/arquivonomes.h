// O arquivo de nomes: cinco registros de 32 bytes, um por coluna de jogador.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace Arquivos {

inline constexpr std::size_t TamanhoRegNome = 32;
inline constexpr std::size_t QuantosNomes = 5;
inline constexpr std::size_t TamanhoArquivoNomes = TamanhoRegNome * QuantosNomes;
// O que passa de 160 bytes é guardado, mas só até aqui: mais que isso não é um arquivo de nomes.
inline constexpr std::size_t TamanhoMaximoArquivoNomes = std::size_t{1024} * 1024;
inline constexpr const char* NomeArquivoNomes = "Nomes.dat";

// Bytes de Windows-1252, sem os brancos do fim.
using Nomes = std::array<std::string, QuantosNomes>;

// Lê os cinco nomes. Um arquivo ausente ou de tamanho diferente de 160 bytes recebe cinco
// registros em branco (o que passa de 160 bytes é mantido). Os bytes de controle de um nome
// viram brancos: a caixa de nome não os mostra nem os deixa digitar.
Resultado<Nomes> lerNomes(const std::filesystem::path& arquivo, SistemaDeArquivos& sistema = sistemaReal());

// Grava os cinco nomes sem nunca deixar o arquivo pela metade; nada quando deu certo.
std::optional<Falha> gravarNomes(const std::filesystem::path& arquivo, const Nomes& nomes,
                                 SistemaDeArquivos& sistema = sistemaReal());

// Os nomes de um arquivo antigo, lido pela mesma regra da leitura, num arquivo novo; falso quando o
// antigo falta ou não tem os 160 bytes dos cinco nomes. O antigo não é tocado.
Resultado<bool> trazerNomes(const std::filesystem::path& de, const std::filesystem::path& para,
                            SistemaDeArquivos& sistema = sistemaReal());

}
