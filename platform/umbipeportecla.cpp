// Segurada, a tecla chega de novo a cada repetição, e cada uma seria recusada com o seu bipe: 35 em 2 s.
// A repetição é do mesmo aperto; um aperto novo, a tecla solta ou um clique começam outro.
#include "platform/umbipeportecla.h"

#include <QCoreApplication>
#include <QKeyEvent>

UmBipePorTecla::UmBipePorTecla(Bipe& sino) : sino_(sino)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void UmBipePorTecla::tocar()
{
    if (segurada_) {
        if (tocouNaTecla_)
            return;
        tocouNaTecla_ = true;
    }
    sino_.tocar();
}

bool UmBipePorTecla::eventFilter(QObject*, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress: {
        // A tecla que um controle não quer sobe ao pai como o mesmo evento, e ainda é o mesmo aperto.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const Aperto aperto{tecla->timestamp(), tecla->key()};
        if (!tecla->isAutoRepeat() && aperto != ultimoAperto_) {
            ultimoAperto_ = aperto;
            segurada_ = true;
            tocouNaTecla_ = false;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(evento)->isAutoRepeat())
            segurada_ = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        segurada_ = false;
        break;
    default:
        break;
    }
    return false;
}
