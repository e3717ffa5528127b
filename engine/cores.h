// As duas cores padrão com que o jogo lê e pinta a faixa de letras (QBColor 0 e 7).
#pragma once

#include <QColor>

namespace Cores {

constexpr QRgb Preto = 0xFF000000;
constexpr QRgb CinzaClaro = 0xFFC0C0C0;

}
