// O filho só escreve o resultado num pipe e sai com _exit: nada do gtest nem do Qt roda duas vezes.
#include "processo.h"

#include <sys/wait.h>
#include <unistd.h>

// Runs funcao in a forked child and carries its text back through a pipe. The parent reads to the
// end before waiting, since a child with more text than the pipe holds would block in write and
// never exit. Failures come back as text in the same string.
std::string emOutroProcesso(const std::function<std::string()>& funcao)
{
    int canal[2];
    if (::pipe(canal) != 0)
        return "o pipe para o processo à parte falhou";
    const pid_t filho = ::fork();
    if (filho < 0)
        return "o fork falhou";
    if (filho == 0) {
        ::close(canal[0]);
        const std::string resultado = funcao();
        std::size_t feito = 0;
        // write may take just part of the data; feito marks where the next call resumes.
        while (feito < resultado.size()) {
            const ssize_t n = ::write(canal[1], resultado.data() + feito, resultado.size() - feito);
            if (n <= 0)
                ::_exit(1);
            feito += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    std::string resultado;
    char parte[512];
    ssize_t lidos;
    // The end of the data arrives once no process holds the write end, hence the parent's own
    // close of canal[1] before this loop.
    while ((lidos = ::read(canal[0], parte, sizeof parte)) > 0)
        resultado.append(parte, static_cast<std::size_t>(lidos));
    ::close(canal[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return "o processo à parte terminou mal: " + resultado;
    return resultado;
}
