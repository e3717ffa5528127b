// Filtro da aplicação inteira: o Qt cinzentaria os controles se a janela fosse desabilitada.
#include "platform/travadeentrada.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TravaDeEntrada::TravaDeEntrada(QWidget* janela) : QObject(janela), janela_(janela)
{
    qApp->installEventFilter(this);
}

void TravaDeEntrada::setEnabled(bool habilitada)
{
    habilitada_ = habilitada;
}

bool TravaDeEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    if (habilitada_ || !alvo->isWidgetType())
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return static_cast<QWidget*>(alvo)->window() == janela_;
    default:
        return false;
    }
}
