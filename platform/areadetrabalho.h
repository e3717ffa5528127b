// O que só o sistema de janelas faz: a moldura fixa do jogo e a abertura fora da barra de tarefas.
#pragma once

#include <Qt>
#include <memory>

class QWidget;

class AreaDeTrabalho {
public:
    virtual ~AreaDeTrabalho() = default;

    // Borda simples fixa, título com menu do sistema, minimizar e fechar, sem maximizar e sem
    // redimensionar pelas bordas; mostrada maximizada, ou cobrindo a tela se ninguém maximiza.
    virtual void mostrarFixaMaximizada(QWidget& janela) = 0;
    // Sem borda nem título, sem botão na barra de tarefas nem no alternador; cobre a tela.
    virtual void mostrarSemBordaForaDaBarra(QWidget& janela) = 0;

protected:
    static constexpr Qt::WindowFlags MolduraFixa = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                   | Qt::WindowCloseButtonHint;
    static constexpr Qt::WindowFlags SemMoldura = Qt::Window | Qt::FramelessWindowHint;
};

// A área de trabalho da plataforma em que o Qt abriu: X11 ou Wayland (e qualquer outra, como Wayland).
std::unique_ptr<AreaDeTrabalho> areaDeTrabalhoDoSistema();
