// A devolução espera o Qt terminar de mudar o foco antes de pedi-lo de novo.
#include "platform/foco.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

void devolverFoco(QWidget* controle)
{
    QMetaObject::invokeMethod(
        controle,
        [alvo = QPointer<QWidget>(controle)] {
            // Checked when the queued call runs, not when it was requested: by then the control
            // may be destroyed, disabled, hidden or already focused.
            if (alvo && alvo->isEnabled() && alvo->isVisible() && !alvo->hasFocus())
                alvo->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

bool guardarFocoNaJanela(QWidget* janela)
{
    QWidget* comFoco = janela->focusWidget();
    // isHidden() is true only for a control hidden itself, so one inside a window not yet shown
    // doesn't count as hidden.
    if (!comFoco || comFoco == janela || (comFoco->isEnabled() && !comFoco->isHidden()))
        return false;
    janela->setFocus(Qt::OtherFocusReason);
    return true;
}

bool guardarFocoDesabilitado(QWidget* controle)
{
    // focusWidget() still names the control while the window is inactive, when hasFocus() would be
    // false.
    return !controle->isEnabled() && controle->isVisible() && controle->window()->focusWidget() == controle;
}

void deixarFocoAJanelaSeDesabilitado(QWidget* controle)
{
    if (!controle->isEnabled() && controle->window()->focusWidget() == controle)
        controle->window()->setFocus(Qt::OtherFocusReason);
}
