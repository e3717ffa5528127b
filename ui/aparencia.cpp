// O leiaute em pixels pede uma fonte de controle pequena e de métricas conhecidas.
#include "ui/aparencia.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void aplicarAparencia(QApplication& app)
{
    app.setStyle(QStyleFactory::create("Fusion"));
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(11);
    app.setFont(fonte);
}
