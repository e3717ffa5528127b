// Ferramentas de desenho pixel a pixel partilhadas pelas figuras do jogo.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QVector>
#include <functional>
#include <initializer_list>

namespace Desenho {

// Uma forma diz se o pixel (x, y) lhe pertence; a tinta dá a cor de cada pixel dela.
using Forma = std::function<bool(int x, int y)>;
using Tinta = std::function<QRgb(int x, int y)>;

// Cor de uma letra dos mapas de pixels.
struct Legenda {
    char letra;
    QRgb cor;
};

// Pinta um pixel; fora da imagem não faz nada, para as formas que saem da moldura.
void pintar(QImage& imagem, int x, int y, QRgb cor);

// Pinta a forma com a tinta e contorna de preto os pixels dela que tocam o lado de fora.
void pintarForma(QImage& imagem, const Forma& forma, const Tinta& tinta);

// Desenha um mapa de caracteres a partir de (x, y); letras fora da legenda ficam como estão.
void pintarMapa(QImage& imagem, int x, int y, std::initializer_list<const char*> linhas,
                std::initializer_list<Legenda> legenda);

// Posições dos '#' de um mapa de caracteres posto em (x, y), linha a linha.
QVector<QPoint> pixelsDoMapa(int x, int y, std::initializer_list<const char*> linhas);

// Pixels de um traço de 2 px pelos vértices dados, na ordem em que a mão o faria.
QVector<QPoint> tracar(std::initializer_list<QPoint> vertices);

bool dentroDoPoligono(const QVector<QPointF>& poligono, double x, double y);
bool dentroDaElipse(double x, double y, double cx, double cy, double rx, double ry);
double distanciaAoSegmento(QPointF p, QPointF a, QPointF b);

}
