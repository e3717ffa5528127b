// Conta os sorteios: cada um ressemeia a fonte pelo relógio.
#pragma once

#include "platform/aleatorio.h"

class AleatorioContado : public Aleatorio {
public:
    int sementes = 0;
    void semear(double relogio) override
    {
        ++sementes;
        Aleatorio::semear(relogio);
    }
};
