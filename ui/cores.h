// As dezesseis cores padrão (os números de QBColor, de 0 a 15): as janelas, a faixa de letras e toda
// figura do jogo usam só estas.
#pragma once

#include <QColor>

namespace Cores {

constexpr QRgb Preto = 0xFF000000;           // 0: a tinta da faixa de letras
constexpr QRgb VermelhoEscuro = 0xFF800000;  // 1
constexpr QRgb VerdeEscuro = 0xFF008000;     // 2
constexpr QRgb Oliva = 0xFF808000;           // 3
constexpr QRgb Marinho = 0xFF000080;         // 4: o fundo da abertura e o número da contagem
constexpr QRgb Roxo = 0xFF800080;            // 5
constexpr QRgb Petroleo = 0xFF008080;        // 6
constexpr QRgb CinzaClaro = 0xFFC0C0C0;      // 7: o painel e as letras já usadas
constexpr QRgb CinzaEscuro = 0xFF808080;     // 8
constexpr QRgb Vermelho = 0xFFFF0000;        // 9
constexpr QRgb Verde = 0xFF00FF00;           // 10
constexpr QRgb Amarelo = 0xFFFFFF00;         // 11
constexpr QRgb Azul = 0xFF0000FF;            // 12
constexpr QRgb Magenta = 0xFFFF00FF;         // 13
constexpr QRgb Ciano = 0xFF00FFFF;           // 14
constexpr QRgb Branco = 0xFFFFFFFF;          // 15

constexpr QRgb Todas[] = {Preto,      VermelhoEscuro, VerdeEscuro, Oliva,    Marinho, Roxo,
                          Petroleo,   CinzaClaro,     CinzaEscuro, Vermelho, Verde,   Amarelo,
                          Azul,       Magenta,        Ciano,       Branco};

// Um pixel transparente (só os cursores têm) ou uma das dezesseis.
inline bool pertence(QRgb cor)
{
    if (qAlpha(cor) == 0)
        return true;
    for (QRgb c : Todas)
        if (c == cor)
            return true;
    return false;
}

}
