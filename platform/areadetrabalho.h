// O que só o sistema de janelas faz: a moldura fixa do jogo e a abertura fora da barra de tarefas.
#pragma once

#include <QMargins>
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
    // A moldura que a janela fixa vai ganhar, em pixels da tela, antes de ela existir: a escala do jogo
    // é a maior em que a janela cabe com ela na área útil.
    virtual QMargins molduraPrevista() = 0;

protected:
    static constexpr Qt::WindowFlags MolduraFixa = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                   | Qt::WindowCloseButtonHint;
    static constexpr Qt::WindowFlags SemMoldura = Qt::Window | Qt::FramelessWindowHint;
    // A moldura quando ninguém a diz antes, em pixels da plataforma: o título de 37 linhas do mutter, o maior dos medidos, e as bordas.
    static constexpr QMargins MolduraProvavel{2, 37, 2, 2};
};

// A área de trabalho da plataforma em que o Qt abriu: X11 ou Wayland (e qualquer outra, como Wayland).
std::unique_ptr<AreaDeTrabalho> areaDeTrabalhoDoSistema();
