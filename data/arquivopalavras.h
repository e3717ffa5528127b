// O arquivo de palavras: registros de 512 bytes com a palavra, sua forma exibida e três pistas.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Arquivos {

inline constexpr std::size_t TamanhoRegPalavra = 512;
inline constexpr std::size_t TamanhoCampo = 32;
inline constexpr const char* NomeArquivoPalavras = "Zelvo";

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

// Só entra em jogo palavra não vazia, de A a Z, com exibição do mesmo tamanho.
bool jogavel(const RegPalavra& registro);

// Sorteia com a mesma chance entre os registros completos e jogáveis do arquivo;
// nada quando o arquivo falta, não abre ou não tem registro jogável.
std::optional<RegPalavra> sortearPalavra(const std::filesystem::path& arquivo,
                                         const std::function<double()>& aleatorio);

}
