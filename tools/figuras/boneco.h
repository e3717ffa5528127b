// O boneco de palitos da forca, parte a parte, como o lápis o desenha.
#pragma once

#include <QImage>
#include <QPoint>
#include <QVector>

enum class Parte { Cabeca, Rosto, Corpo, BracoEsquerdo, BracoDireito, PernaEsquerda, PernaDireita };
constexpr int TotalDePartes = 7;

enum class Humor { Contente, Zangado };

// Pixels da parte na ordem do traço, em coordenadas da célula de 48 × 96 das etapas 1 a 7.
QVector<QPoint> pixelsDaParte(Parte parte, Humor humor);

// Pinta de preto os pixels, com a célula posta em origem.
void desenharTraco(QImage& imagem, QPoint origem, const QVector<QPoint>& pixels);

// Pinta de preto as primeiras partes inteiras, a etapa de mesmo número.
void desenharPartes(QImage& imagem, QPoint origem, int partes, Humor humor);

// Pinta de preto a fração inicial do traço e devolve onde a ponta do lápis está.
QPoint desenharParcial(QImage& imagem, QPoint origem, Parte parte, double fracao);
