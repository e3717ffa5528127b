// Gerador de Mersenne com semente tirada dos bits do relógio.
#include "platform/aleatorio.h"

#include <bit>

double Aleatorio::proximo()
{
    // 53 bits: o maior valor possível ainda fica abaixo de 1.
    return static_cast<double>(gerador_() >> 11) * 0x1.0p-53;
}

void Aleatorio::semear(double relogio)
{
    gerador_.seed(std::bit_cast<std::uint64_t>(relogio));
}
