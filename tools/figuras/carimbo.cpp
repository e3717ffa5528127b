// Carimbo de tinta, simples ou em relevo; a sombra vem antes e a frente por último, por cima de tudo.
#include "carimbo.h"

#include "tinta.h"

// Stamps an ink mask onto a figure in one colour, and builds relief by repeating that stamp at
// shifted origins. Ink that falls outside the figure is skipped.
void carimbar(QImage& figura, const QImage& tinta, QPoint origem, QRgb cor)
{
    for (int y = 0; y < tinta.height(); ++y)
        for (int x = 0; x < tinta.width(); ++x)
            if (temTinta(tinta, x, y) && figura.valid(origem.x() + x, origem.y() + y))
                figura.setPixel(origem.x() + x, origem.y() + y, cor);
}

QMargins margensDoRelevo(const Relevo& relevo)
{
    return QMargins(1, relevo.luzEmCima ? 1 : 0, relevo.alcanceSombra, relevo.alcanceSombra);
}

QSize tamanhoDaTinta(QRect caixa, const Relevo& relevo)
{
    // A 34 × 20 box with a shadow reach of 1 and no light above loses two columns and one row,
    // leaving 32 × 19 for the ink.
    return caixa.marginsRemoved(margensDoRelevo(relevo)).size();
}

void carimbarEmRelevo(QImage& figura, const QImage& tinta, QRect caixa, const Relevo& relevo)
{
    const QMargins margens = margensDoRelevo(relevo);
    const QPoint origem = caixa.topLeft() + QPoint(margens.left(), margens.top());
    for (int passo = relevo.alcanceSombra; passo >= 1; --passo)
        carimbar(figura, tinta, origem + QPoint(passo, passo), relevo.sombra);
    carimbar(figura, tinta, origem + QPoint(-1, 0), relevo.luz);
    if (relevo.luzEmCima) {
        carimbar(figura, tinta, origem + QPoint(0, -1), relevo.luz);
        carimbar(figura, tinta, origem + QPoint(-1, -1), relevo.luz);
    }
    // The shifted copies overlap the letter's own pixels, so the front has to come last to cover
    // them.
    carimbar(figura, tinta, origem, relevo.frente);
}
