// Pasta temporária por processo, para que vários fuzzers rodem lado a lado (sai junto com o processo),
// e a falha de sistema que cada entrada provoca.
#include "arquivotemporario.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <unistd.h>

namespace {

struct PastaTemporaria {
    std::filesystem::path caminho;

    PastaTemporaria()
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "zelvo-fuzz-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        caminho = modelo;
    }

    ~PastaTemporaria()
    {
        std::error_code erro;
        std::filesystem::remove_all(caminho, erro);
    }
};

}

std::filesystem::path arquivoTemporario(const char* nome)
{
    static const PastaTemporaria pasta;
    return pasta.caminho / nome;
}

std::pair<int, int> falhaDaEntrada(const std::string& bytes)
{
    static constexpr int Erros[] = {EIO, ENOSPC, EACCES, EROFS, EINTR, EMFILE};
    std::uint32_t soma = 2166136261u;
    for (const char c : bytes)
        soma = (soma ^ static_cast<unsigned char>(c)) * 16777619u;
    return {1 + static_cast<int>(soma % 24), Erros[(soma / 24) % std::size(Erros)]};
}

void exigir(bool vale, const char* propriedade)
{
    if (vale)
        return;
    std::fprintf(stderr, "propriedade violada: %s\n", propriedade);
    std::abort();
}
