// Um bipe só por tecla apertada: a repetição de uma tecla segurada não toca o sino de novo.
#pragma once

#include "platform/bipe.h"

#include <QObject>

class UmBipePorTecla : public QObject, public Bipe {
public:
    // Olha as teclas e os cliques da aplicação inteira; os bipes vão ao sino dado.
    explicit UmBipePorTecla(Bipe& sino);

    // Com uma tecla segurada, só o primeiro pedido toca; sem tecla, cada pedido toca.
    void tocar() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct Aperto {
        quint64 quando = 0;
        int tecla = 0;
        bool operator==(const Aperto&) const = default;
    };

    Bipe& sino_;
    Aperto ultimoAperto_;
    Aperto soltura_;
    bool segurada_ = false;
    bool tocouNaTecla_ = false;
};
