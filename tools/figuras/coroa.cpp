// A coroa de ouro que o vencedor põe na cabeça.
#include "coroa.h"
#include "desenho.h"
#include "paleta.h"

#include <cmath>

namespace {

// Draws a crown by answering two questions for a pixel relative to its corner: does it belong to
// the shape, and which colour does it take. pintarForma asks them across the whole image and lays
// the black outline itself, so tinta only decides inner pixels.
constexpr int TopoDaFaixa = 13;
constexpr double CentrosDasPontas[] = {1.5, 11.5, 21.5};

bool naCoroa(int x, int y)
{
    // Sides at half pixels keep whole coordinates off the edges: columns 0 to 23 and row 19 fall
    // inside.
    static const QVector<QPointF> pontas = {{-0.5, 19.5}, {-0.5, 8.5}, {1.5, 5.5},  {6.5, 11.0}, {11.5, 4.5},
                                             {16.5, 11.0}, {21.5, 5.5}, {23.5, 8.5}, {23.5, 19.5}};
    if (Desenho::dentroDoPoligono(pontas, x, y))
        return true;
    // As bolinhas no alto das três pontas.
    return Desenho::dentroDaElipse(x, y, 1.5, 4.0, 2.1, 2.1) || Desenho::dentroDaElipse(x, y, 11.5, 2.6, 2.3, 2.3) ||
           Desenho::dentroDaElipse(x, y, 21.5, 4.0, 2.1, 2.1);
}

QRgb tinta(int x, int y)
{
    if (y == TopoDaFaixa)
        return Paleta::Preto;
    if (y > TopoDaFaixa) {
        // The integer division gives 0 at both x = 11 and x = 12, so the middle stone is one
        // column wider than the other two.
        const bool pedra = std::abs(y - 16) + std::min({std::abs(x - 5), std::abs(x - 18), std::abs(2 * x - 23) / 2}) <= 1;
        if (pedra || y >= 18)
            return Paleta::Oliva;
        return Paleta::Amarelo;
    }
    // Cada ponta tem o lado direito na sombra.
    for (double centro : CentrosDasPontas)
        if (x - centro >= 1.0 && x - centro < 4.0 && y > 1)
            return Paleta::Oliva;
    return Paleta::Amarelo;
}

}

void desenharCoroa(QImage& imagem, QPoint canto)
{
    Desenho::pintarForma(
        imagem, [canto](int x, int y) { return naCoroa(x - canto.x(), y - canto.y()); },
        [canto](int x, int y) { return tinta(x - canto.x(), y - canto.y()); });
}
