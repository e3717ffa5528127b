// Cronômetro de janelas no X: do exec de um programa até sua janela mapeada, e de um clique
// até a janela seguinte mapeada. Escuta o MapNotify da raiz, sem sondar e sem gancho no jogo.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Relogio = std::chrono::steady_clock;

[[noreturn]] void falhar(const char* motivo)
{
    std::fprintf(stderr, "vigia: %s\n", motivo);
    std::exit(2);
}

std::string nomeDaJanela(Display* tela, Window janela)
{
    Atom tipo;
    int formato;
    unsigned long quantos, restam;
    unsigned char* dados = nullptr;
    const Atom nome = XInternAtom(tela, "_NET_WM_NAME", False);
    std::string texto;
    if (XGetWindowProperty(tela, janela, nome, 0, 256, False, AnyPropertyType, &tipo, &formato, &quantos, &restam,
                           &dados) == Success && dados) {
        texto.assign(reinterpret_cast<char*>(dados), quantos);
        XFree(dados);
    }
    return texto;
}

// Espera o mapeamento de uma janela de topo cujo nome começa pelo prefixo, diferente de 'exceto'.
std::optional<Window> esperarMapa(Display* tela, const std::string& prefixo, Window exceto, Relogio::time_point limite)
{
    const int conexao = ConnectionNumber(tela);
    while (Relogio::now() < limite) {
        while (XPending(tela)) {
            XEvent evento;
            XNextEvent(tela, &evento);
            if (evento.type != MapNotify || evento.xmap.window == exceto)
                continue;
            if (nomeDaJanela(tela, evento.xmap.window).rfind(prefixo, 0) == 0)
                return evento.xmap.window;
        }
        fd_set leitura;
        FD_ZERO(&leitura);
        FD_SET(conexao, &leitura);
        timeval espera{0, 20000};
        select(conexao + 1, &leitura, nullptr, nullptr, &espera);
    }
    return std::nullopt;
}

pid_t lancar(char** argumentos)
{
    const pid_t filho = fork();
    if (filho == 0) {
        execvp(argumentos[0], argumentos);
        std::perror("vigia: exec");
        _exit(127);
    }
    return filho;
}

void encerrar(pid_t filho)
{
    kill(filho, SIGTERM);
    waitpid(filho, nullptr, 0);
}

void clicar(Display* tela, Window janela, int x, int y)
{
    Window filha;
    int raizX, raizY;
    XTranslateCoordinates(tela, janela, DefaultRootWindow(tela), x, y, &raizX, &raizY, &filha);
    XTestFakeMotionEvent(tela, -1, raizX, raizY, CurrentTime);
    XTestFakeButtonEvent(tela, 1, True, CurrentTime);
    XTestFakeButtonEvent(tela, 1, False, CurrentTime);
    XFlush(tela);
}

double microssegundos(Relogio::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

}

// vigia inicio PREFIXO -- programa...       microssegundos do exec à primeira janela mapeada
// vigia clique PREFIXO X Y -- programa...   microssegundos do clique em (X, Y) da primeira
//                                           janela até a próxima janela mapeada com o prefixo
int main(int argc, char** argv)
{
    int separador = 1;
    while (separador < argc && std::strcmp(argv[separador], "--") != 0)
        ++separador;
    const bool clique = argc > 1 && std::strcmp(argv[1], "clique") == 0;
    if (separador + 1 >= argc || separador != (clique ? 5 : 3))
        falhar("uso: vigia inicio PREFIXO -- programa... | vigia clique PREFIXO X Y -- programa...");
    const std::string prefixo = argv[2];

    Display* tela = XOpenDisplay(nullptr);
    if (!tela)
        falhar("não abre a tela do X");
    XSelectInput(tela, DefaultRootWindow(tela), SubstructureNotifyMask);
    XSync(tela, False);

    const auto inicio = Relogio::now();
    const pid_t filho = lancar(argv + separador + 1);
    const auto primeira = esperarMapa(tela, prefixo, None, inicio + std::chrono::seconds(20));
    if (!primeira) {
        encerrar(filho);
        falhar("a janela não apareceu");
    }
    double resultado = microssegundos(Relogio::now() - inicio);
    if (clique) {
        // O clique só depois que a primeira janela se pintou e o programa sossegou.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        clicar(tela, *primeira, std::atoi(argv[3]), std::atoi(argv[4]));
        const auto clicado = Relogio::now();
        const auto segunda = esperarMapa(tela, prefixo, *primeira, clicado + std::chrono::seconds(20));
        if (!segunda) {
            encerrar(filho);
            falhar("a janela seguinte não apareceu");
        }
        resultado = microssegundos(Relogio::now() - clicado);
    }
    encerrar(filho);
    std::printf("%.0f\n", resultado);
    XCloseDisplay(tela);
}
