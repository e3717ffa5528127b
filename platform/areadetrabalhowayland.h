// Wayland: só o que o protocolo deixa um cliente pedir (tela cheia, maximizada); tamanho, posição,
// barra de tarefas e moldura são do compositor.
#pragma once

#include "platform/areadetrabalho.h"

class AreaDeTrabalhoWayland : public AreaDeTrabalho {
public:
    void mostrarFixaMaximizada(QWidget& janela) override;
    void mostrarSemBordaForaDaBarra(QWidget& janela) override;
    QMargins molduraPrevista() override;
};
