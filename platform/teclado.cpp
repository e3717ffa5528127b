// Teclas com Alt são atalhos das teclas de acesso, não caracteres.
#include "platform/teclado.h"

#include <QKeyEvent>

int codigoDaTecla(const QKeyEvent* evento)
{
    if (evento->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return -1;
    // Ctrl com uma letra digita o código de controle da letra, que o jogo recusa como qualquer outro.
    if (evento->modifiers() & Qt::ControlModifier)
        return evento->key() >= Qt::Key_A && evento->key() <= Qt::Key_Z ? evento->key() - Qt::Key_A + 1 : -1;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    // Um caractere fora do plano básico (um emoji) vem em dois códigos UTF-16 e é um caractere só.
    const QList<uint> texto = evento->text().toUcs4();
    if (texto.size() != 1 || texto.front() < 32 || texto.front() == 127)
        return -1;
    return static_cast<int>(texto.front());
}
