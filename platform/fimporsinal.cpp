// O tratador do sinal só escreve um byte num par de soquetes; o laço de eventos lê e fecha o jogo.
#include "platform/fimporsinal.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array Sinais{SIGTERM, SIGINT, SIGHUP};
int par[2] = {-1, -1};
std::array<struct sigaction, Sinais.size()> anteriores;

void anotarSinal(int)
{
    const char byte = 1;
    // Só write(), que é seguro num tratador de sinal; cheio o soquete, já há um fim anotado.
    [[maybe_unused]] const auto escrito = ::write(par[0], &byte, 1);
}

}

FimPorSinal::FimPorSinal(std::function<void()> aoPedirFim) : aoPedirFim_(std::move(aoPedirFim)), aviso_(nullptr)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, par) != 0)
        return;
    aviso_ = new QSocketNotifier(par[1], QSocketNotifier::Read, this);
    connect(aviso_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(par[1], bytes, sizeof bytes) > 0) {
        }
        aoPedirFim_();
    });
    struct sigaction acao = {};
    acao.sa_handler = anotarSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Sinais.size(); ++i)
        sigaction(Sinais[i], &acao, &anteriores[i]);
}

FimPorSinal::~FimPorSinal()
{
    if (!aviso_)
        return;
    for (std::size_t i = 0; i < Sinais.size(); ++i)
        sigaction(Sinais[i], &anteriores[i], nullptr);
    delete aviso_;
    ::close(par[0]);
    ::close(par[1]);
    par[0] = par[1] = -1;
}
