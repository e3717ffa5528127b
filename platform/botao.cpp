// Atalho de tecla de acesso tratado como clique imediato.
#include "platform/botao.h"

#include "platform/teclado.h"

#include <QKeyEvent>

// A shortcut event becomes an immediate click, and a key that types something goes to aoTeclar
// instead of QPushButton.
Botao::Botao(const QString& legenda, QWidget* pai) : QPushButton(legenda, pai) {}

bool Botao::event(QEvent* evento)
{
    if (evento->type() != QEvent::Shortcut)
        return QPushButton::event(evento);
    if (isEnabled())
        click();
    return true;
}

void Botao::keyPressEvent(QKeyEvent* evento)
{
    const int codigo = codigoDaTecla(evento);
    // Testing against ' ' first keeps Space and negative codes with QPushButton and out of the
    // cast.
    if (!aoTeclar || codigo <= ' ' || !QChar::isPrint(static_cast<char32_t>(codigo))) {
        QPushButton::keyPressEvent(evento);
        return;
    }
    if (!evento->isAutoRepeat())
        aoTeclar(static_cast<char32_t>(codigo));
}
