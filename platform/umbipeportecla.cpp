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
        if (tecla->isAutoRepeat() || aperto == ultimoAperto_) {
            break;
        } else if (aperto == soltura_) {
            // O X solta e aperta de novo, na mesma hora, a cada repetição; o Qt só as marca quando o
            // aperto já chegou junto com a soltura, e num sistema ocupado ele chega depois.
            segurada_ = true;
        } else {
            segurada_ = true;
            tocouNaTecla_ = false;
        }
        ultimoAperto_ = aperto;
        break;
    }
    case QEvent::KeyRelease: {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->isAutoRepeat()) {
            soltura_ = {tecla->timestamp(), tecla->key()};
            segurada_ = false;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        segurada_ = false;
        break;
    default:
        break;
    }
    return false;
}
