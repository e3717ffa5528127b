// readlink devolve bytes sem terminador nem codificação; o tamanho dobra até caber.
#include "platform/pastadoprograma.h"

#include <string>
#include <unistd.h>

std::filesystem::path pastaDoPrograma(const char* argv0)
{
    std::string alvo(256, '\0');
    for (;;) {
        const ssize_t lidos = ::readlink("/proc/self/exe", alvo.data(), alvo.size());
        if (lidos < 0)
            break;
        if (static_cast<std::size_t>(lidos) < alvo.size()) {
            alvo.resize(static_cast<std::size_t>(lidos));
            return std::filesystem::path(alvo).parent_path();
        }
        alvo.resize(alvo.size() * 2);
    }
    std::error_code erro;
    const std::filesystem::path programa = std::filesystem::absolute(argv0 ? argv0 : "", erro);
    return erro ? std::filesystem::path() : programa.parent_path();
}
