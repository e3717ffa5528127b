// Grava cada fala em vez de mostrá-la ao leitor de tela.
#pragma once

#include "platform/anunciador.h"

#include <QString>
#include <QStringList>

class AnunciadorGravado : public Anunciador {
public:
    QStringList falas;
    void falar(const QString& fala) override { falas << fala; }
};
