// A única fonte de tempo do jogo: o relógio e os temporizadores saem dela.
#pragma once

#include "platform/temporizador.h"

#include <memory>

class FonteDeTempo {
public:
    virtual ~FonteDeTempo() = default;

    // Segundos desde a meia-noite do início, com frações; passa de 86.400 em vez de voltar a zero.
    virtual double agora() const = 0;
    virtual std::unique_ptr<Temporizador> novoTemporizador() = 0;
};
