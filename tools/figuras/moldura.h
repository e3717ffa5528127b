// Molduras de um pixel: a funda das caixas de texto e a borda alta do cartão.
#pragma once

#include "paleta.h"

#include <QImage>
#include <QRect>

// Linhas de cima e da esquerda numa cor, de baixo e da direita (cantos inclusive) noutra.
void moldura(QImage& figura, QRect caixa, QRgb cimaEsquerda, QRgb baixoDireita);

inline void molduraFunda(QImage& figura, QRect caixa)
{
    moldura(figura, caixa, Paleta::Preto, Paleta::Branco);
}
