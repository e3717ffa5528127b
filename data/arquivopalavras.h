// O arquivo de palavras: registros de 512 bytes com a palavra, sua forma exibida e três pistas.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Arquivos {

inline constexpr std::size_t TamanhoRegPalavra = 512;
inline constexpr std::size_t TamanhoCampo = 32;
inline constexpr const char* NomeArquivoPalavras = "Zelvo";
// O quadro mostra a palavra até este tamanho, e o zelvo-palavras não grava uma maior.
inline constexpr std::size_t MaiorPalavra = 14;
// 16.384 registros: dezenas de vezes o banco do jogo, e ainda uma varredura de milissegundos.
inline constexpr std::size_t TamanhoMaximoArquivoPalavras = std::size_t{8} * 1024 * 1024;

// Textos em bytes de Windows-1252, já sem os brancos de preenchimento.
struct RegPalavra {
    std::string Palavra;
    std::string Exibicao;
    std::string Pista1;
    std::string Pista2;
    std::string Pista3;
    bool operator==(const RegPalavra&) const = default;
};

// Os 512 bytes do registro; o Resto vai todo em brancos.
std::string codificarRegistro(const RegPalavra& registro);

// A palavra e a exibição perdem os brancos das duas pontas; as pistas, só os do fim.
RegPalavra lerRegistro(std::string_view bytes);

// Só entra em jogo palavra de 1 a MaiorPalavra letras de A a Z, com exibição do mesmo tamanho: um
// registro que o quadro não mostra inteiro fica de fora como um estragado.
bool jogavel(const RegPalavra& registro);

// Sorteia com a mesma chance entre os registros completos e jogáveis do arquivo; a falha diz
// se ele falta, não se lê, não é um arquivo comum, é grande demais ou não tem registro jogável.
// O arquivo passa antes pela regra de caminhoconfiavel.h, e ele mesmo tem de ser do jogador ou do
// root e fechado aos outros: as palavras e as pistas que a família lê não vêm de outro usuário.
Resultado<RegPalavra> sortearPalavra(const std::filesystem::path& arquivo, const std::function<double()>& aleatorio,
                                     SistemaDeArquivos& sistema = sistemaReal());

}
