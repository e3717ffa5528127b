// readlink devolve bytes sem terminador nem codificação; o tamanho dobra até caber.
#include "platform/pastadoprograma.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/auxv.h>
#include <unistd.h>

namespace {

std::optional<std::filesystem::path> peloProc()
{
    std::string alvo(256, '\0');
    for (;;) {
        const ssize_t lidos = ::readlink("/proc/self/exe", alvo.data(), alvo.size());
        if (lidos < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(lidos) < alvo.size()) {
            alvo.resize(static_cast<std::size_t>(lidos));
            return std::filesystem::path(alvo);
        }
        alvo.resize(alvo.size() * 2);
    }
}

// Um caminho relativo aqui seria relativo à pasta atual: não serve.
std::optional<std::filesystem::path> peloExec()
{
    // O getauxval devolve o endereço do caminho como inteiro: a conversão é a do próprio contrato dele.
    const auto* executado = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));  // NOLINT(performance-no-int-to-ptr)
    if (!executado || executado[0] != '/')
        return std::nullopt;
    char resolvido[PATH_MAX];
    if (!::realpath(executado, resolvido))
        return std::nullopt;
    return std::filesystem::path(resolvido);
}

}

std::optional<std::filesystem::path> caminhoDoPrograma()
{
    if (auto programa = peloProc())
        return programa;
    return peloExec();
}

std::optional<std::filesystem::path> pastaDoPrograma()
{
    const auto programa = caminhoDoPrograma();
    if (!programa)
        return std::nullopt;
    return programa->parent_path();
}
