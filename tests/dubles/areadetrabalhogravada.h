// Área de trabalho de teste: grava cada pedido com a janela e a mostra como ela é, sem maximizar.
#pragma once

#include "platform/areadetrabalho.h"

#include <QWidget>
#include <vector>

class AreaDeTrabalhoGravada : public AreaDeTrabalho {
public:
    enum class Pedido { FixaMaximizada, SemBordaForaDaBarra };
    struct Registro {
        Pedido pedido;
        QWidget* janela;
        bool operator==(const Registro&) const = default;
    };

    void mostrarFixaMaximizada(QWidget& janela) override;
    void mostrarSemBordaForaDaBarra(QWidget& janela) override;
    QMargins molduraPrevista() override { return {}; }

    std::vector<Registro> pedidos;
};
