// Desenho das molduras de um pixel.
#include "moldura.h"

// Draws the frame just inside the box, horizontal edges first, so the vertical ones decide the
// corners.
void moldura(QImage& figura, QRect caixa, QRgb cimaEsquerda, QRgb baixoDireita)
{
    for (int x = caixa.left(); x <= caixa.right(); ++x) {
        figura.setPixel(x, caixa.top(), cimaEsquerda);
        figura.setPixel(x, caixa.bottom(), baixoDireita);
    }
    for (int y = caixa.top(); y <= caixa.bottom(); ++y) {
        figura.setPixel(caixa.left(), y, cimaEsquerda);
        figura.setPixel(caixa.right(), y, baixoDireita);
    }
    // The left edge has just painted this corner with cimaEsquerda; it belongs to the bottom edge.
    figura.setPixel(caixa.left(), caixa.bottom(), baixoDireita);
}
