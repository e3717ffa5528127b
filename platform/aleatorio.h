// A fonte de números aleatórios do jogo, ressemeada a partir do relógio.
#pragma once

#include <cstdint>
#include <random>

class Aleatorio {
public:
    virtual ~Aleatorio() = default;

    // Uniforme em [0, 1).
    virtual double proximo();

    // A mesma semente dá sempre a mesma sequência.
    virtual void semear(double relogio);

private:
    std::mt19937_64 gerador_{0};
};
