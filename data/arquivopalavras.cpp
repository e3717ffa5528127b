// Leitura, gravação e sorteio dos registros do arquivo de palavras.
#include "data/arquivopalavras.h"

#include "data/campos.h"

#include <fstream>
#include <vector>

namespace Arquivos {

namespace {

constexpr std::size_t TentativasDiretas = 8;

std::optional<RegPalavra> lerRegistroNumero(std::ifstream& arquivo, std::size_t indice)
{
    std::string bytes(TamanhoRegPalavra, ' ');
    arquivo.seekg(static_cast<std::streamoff>(indice * TamanhoRegPalavra));
    if (!arquivo.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return lerRegistro(bytes);
}

std::size_t indiceSorteado(std::size_t quantos, const std::function<double()>& aleatorio)
{
    const auto indice = static_cast<std::size_t>(static_cast<double>(quantos) * aleatorio());
    return indice < quantos ? indice : quantos - 1;
}

}

std::string codificarRegistro(const RegPalavra& registro)
{
    std::string bytes;
    bytes.reserve(TamanhoRegPalavra);
    for (const std::string* campo :
         {&registro.Palavra, &registro.Exibicao, &registro.Pista1, &registro.Pista2, &registro.Pista3})
        bytes += ajustarCampo(*campo, TamanhoCampo);
    bytes.resize(TamanhoRegPalavra, ' ');
    return bytes;
}

RegPalavra lerRegistro(std::string_view bytes)
{
    const auto campo = [bytes](std::size_t n) {
        return n * TamanhoCampo < bytes.size() ? bytes.substr(n * TamanhoCampo, TamanhoCampo)
                                               : std::string_view{};
    };
    return {std::string(semBrancosNasPontas(campo(0))), std::string(semBrancosNasPontas(campo(1))),
            std::string(semBrancosNoFim(campo(2))), std::string(semBrancosNoFim(campo(3))),
            std::string(semBrancosNoFim(campo(4)))};
}

bool jogavel(const RegPalavra& registro)
{
    if (registro.Palavra.empty() || registro.Exibicao.size() != registro.Palavra.size())
        return false;
    for (char c : registro.Palavra)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

// Sorteio por rejeição: cada tentativa é uniforme, então a aceita também é; se muitas
// caírem em registros estragados, a varredura escolhe uniformemente entre os bons.
std::optional<RegPalavra> sortearPalavra(const std::filesystem::path& caminho,
                                         const std::function<double()>& aleatorio)
{
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    if (erro)
        return std::nullopt;
    const std::size_t quantos = tamanho / TamanhoRegPalavra;
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo || quantos == 0)
        return std::nullopt;

    for (std::size_t tentativa = 0; tentativa < TentativasDiretas; ++tentativa) {
        auto registro = lerRegistroNumero(arquivo, indiceSorteado(quantos, aleatorio));
        if (!registro)
            return std::nullopt;
        if (jogavel(*registro))
            return registro;
    }

    std::vector<RegPalavra> bons;
    for (std::size_t i = 0; i < quantos; ++i) {
        auto registro = lerRegistroNumero(arquivo, i);
        if (!registro)
            return std::nullopt;
        if (jogavel(*registro))
            bons.push_back(std::move(*registro));
    }
    if (bons.empty())
        return std::nullopt;
    return bons[indiceSorteado(bons.size(), aleatorio)];
}

}
