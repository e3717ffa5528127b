// Filtro da aplicação inteira: o Qt cinzentaria os controles se a janela fosse desabilitada.
#include "platform/travadeentrada.h"

#include "platform/atalhoscomoteclas.h"
#include "platform/teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A letra (ou o caractere) de uma combinação com Alt, em maiúscula; nula se a tecla não tem Alt ou não digita nada.
QChar letraComAlt(const QKeyEvent& tecla)
{
    if (!(tecla.modifiers() & Qt::AltModifier))
        return {};
    if (tecla.key() >= Qt::Key_A && tecla.key() <= Qt::Key_Z)
        return QChar(u'A' + (tecla.key() - Qt::Key_A));
    const QString texto = tecla.text();
    return texto.size() == 1 && texto[0].isPrint() ? texto[0].toUpper() : QChar();
}

}

TravaDeEntrada::TravaDeEntrada(QWidget* janela) : QObject(janela), janela_(janela)
{
    qApp->installEventFilter(this);
}

void TravaDeEntrada::setEnabled(bool habilitada)
{
    habilitada_ = habilitada;
}

// Um KeyPress com Alt só chega aos controles quando nenhuma tecla de acesso habilitada o tomou.
// Uma tecla segurada repete a recusa só no primeiro toque.
bool TravaDeEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    if (!alvo->isWidgetType() || static_cast<QWidget*>(alvo)->window() != janela_)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QChar atalho = letraComAlt(*tecla);
        // O atalho que vem como tecla: o F2 vale sempre; a tecla de acesso, só com a janela habilitada.
        if (QObject* alvoDoAtalho = AtalhosComoTeclas::atalhoDe(janela_, *tecla)) {
            if (habilitada_ || !qobject_cast<QWidget*>(alvoDoAtalho))
                return false;
            if (!tecla->isAutoRepeat() && aoRecusar)
                aoRecusar(atalho);
            return true;
        }
        const bool recusada = !atalho.isNull() || (!habilitada_ && codigoDaTecla(tecla) >= 0);
        if (recusada && !tecla->isAutoRepeat() && aoRecusar)
            aoRecusar(atalho);
        return recusada || !habilitada_;
    }
    case QEvent::Shortcut:
        if (!habilitada_ && aoRecusar) {
            const Qt::Key tecla = static_cast<QShortcutEvent*>(evento)->key()[0].key();
            aoRecusar(tecla >= Qt::Key_A && tecla <= Qt::Key_Z ? QChar(u'A' + (tecla - Qt::Key_A)) : QChar());
        }
        return !habilitada_;
    case QEvent::ShortcutOverride:
        if (AtalhosComoTeclas::atalhoDe(janela_, *static_cast<QKeyEvent*>(evento)))
            return false;
        return !habilitada_;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return !habilitada_;
    default:
        return false;
    }
}
