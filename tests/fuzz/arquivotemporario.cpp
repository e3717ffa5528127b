// Pasta temporária por processo, para que vários fuzzers rodem lado a lado; sai junto com o processo.
#include "arquivotemporario.h"

#include <cstdio>
#include <cstdlib>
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

void exigir(bool vale, const char* propriedade)
{
    if (vale)
        return;
    std::fprintf(stderr, "propriedade violada: %s\n", propriedade);
    std::abort();
}
