// Atalho de tecla de acesso tratado como clique imediato.
#include "platform/botao.h"

#include <QEvent>

Botao::Botao(const QString& legenda, QWidget* pai) : QPushButton(legenda, pai) {}

bool Botao::event(QEvent* evento)
{
    if (evento->type() != QEvent::Shortcut)
        return QPushButton::event(evento);
    if (isEnabled())
        click();
    return true;
}
