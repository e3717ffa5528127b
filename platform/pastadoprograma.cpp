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
            return std::filesystem::path(alvo).parent_path();
        }
        alvo.resize(alvo.size() * 2);
    }
}

// Um caminho relativo aqui seria relativo à pasta atual: não serve.
std::optional<std::filesystem::path> peloExec()
{
    const auto* executado = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (!executado || executado[0] != '/')
        return std::nullopt;
    char resolvido[PATH_MAX];
    if (!::realpath(executado, resolvido))
        return std::nullopt;
    return std::filesystem::path(resolvido).parent_path();
}

}

std::optional<std::filesystem::path> pastaDoPrograma()
{
    if (auto pasta = peloProc())
        return pasta;
    return peloExec();
}
