// A tecla trocada pelo jogo chega à caixa como se tivesse sido digitada assim.
#include "platform/caixadetexto.h"

#include "platform/teclado.h"

#include <QKeyEvent>

CaixaDeTexto::CaixaDeTexto(QWidget* pai) : QLineEdit(pai) {}

void CaixaDeTexto::keyPressEvent(QKeyEvent* evento)
{
    const int original = codigoDaTecla(evento);
    if (original < 0 || !aoTeclar) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    int codigo = original;
    aoTeclar(codigo);
    if (codigo == 0)
        return;
    if (codigo == original) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    QKeyEvent trocada(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(codigo)));
    QLineEdit::keyPressEvent(&trocada);
}

void CaixaDeTexto::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    if (aoPerderFoco)
        aoPerderFoco();
}
