// Carimba tinta nas figuras numa cor, com ou sem o relevo de luz e sombra.
#pragma once

#include <QImage>
#include <QMargins>

// Pinta com a cor cada pixel de tinta, posto com o canto da tinta na origem.
void carimbar(QImage& figura, const QImage& tinta, QPoint origem, QRgb cor);

// Letra em relevo: frente, luz a um pixel à esquerda (e acima) e sombra escorrida para baixo e à direita.
struct Relevo {
    QRgb frente;
    QRgb luz;
    bool luzEmCima;
    QRgb sombra;
    int alcanceSombra;  // 0: sem sombra
};

// Quanto o relevo passa da tinta de cada lado.
QMargins margensDoRelevo(const Relevo& relevo);

// Tamanho que a tinta deve ter para que, com o relevo, ocupe exatamente a caixa.
QSize tamanhoDaTinta(QRect caixa, const Relevo& relevo);

// A tinta em relevo ocupando exatamente a caixa dada (tinta mais margens).
void carimbarEmRelevo(QImage& figura, const QImage& tinta, QRect caixa, const Relevo& relevo);
