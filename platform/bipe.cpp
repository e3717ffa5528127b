// Bipe pelo Qt, que usa o alerta do sistema de janelas.
#include "platform/bipe.h"

#include <QApplication>

void Bipe::tocar()
{
    QApplication::beep();
}
