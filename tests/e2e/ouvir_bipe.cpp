// Escuta o alerta do servidor X: uma linha "bipe" a cada toque da campainha, de qualquer cliente da tela.
// O dublê dos testes de janela só conta chamadas; aqui se vê o alerta que o jogo de fato pede ao sistema.
#include <X11/XKBlib.h>

#include <cstdio>

int main()
{
    int evento = 0, erro = 0, maior = XkbMajorVersion, menor = XkbMinorVersion;
    Display* tela = XkbOpenDisplay(nullptr, &evento, &erro, &maior, &menor, nullptr);
    if (!tela) {
        std::fprintf(stderr, "ouvir_bipe: sem tela ou sem a extensão XKB\n");
        return 1;
    }
    XkbSelectEvents(tela, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    std::puts("ouvindo");
    std::fflush(stdout);
    for (;;) {
        XEvent x;
        XNextEvent(tela, &x);
        if (x.type == evento && reinterpret_cast<XkbAnyEvent*>(&x)->xkb_type == XkbBellNotify) {
            std::puts("bipe");
            std::fflush(stdout);
        }
    }
}
