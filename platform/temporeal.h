// O relógio do sistema e temporizadores do Qt, para o jogo de verdade.
#pragma once

#include "platform/fontedetempo.h"

#include <QElapsedTimer>

class TempoReal : public FonteDeTempo {
public:
    TempoReal();
    double agora() const override;
    std::unique_ptr<Temporizador> novoTemporizador() override;

private:
    double meiaNoiteAteInicio_;
    QElapsedTimer decorrido_;
};
