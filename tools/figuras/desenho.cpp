// Ferramentas de desenho pixel a pixel partilhadas pelas figuras do jogo.
#include "desenho.h"
#include "paleta.h"

#include <algorithm>
#include <cmath>

namespace Desenho {

// Offers pixel painting, character maps, thick strokes and geometric tests for building figures.
// Shapes are predicates over pixel coordinates, which pintarForma evaluates for the whole image,
// and the polygon, ellipse and segment functions supply the arithmetic for such predicates.
// Strokes and maps can instead be returned as ordered pixel lists, leaving the caller to decide
// how much to paint and where.
void pintar(QImage& imagem, int x, int y, QRgb cor)
{
    if (imagem.rect().contains(x, y))
        imagem.setPixel(x, y, cor);
}

void pintarForma(QImage& imagem, const Forma& forma, const Tinta& tinta)
{
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            if (!forma(x, y))
                continue;
            // The neighbours are asked of the shape, not the image, so a shape that continues past
            // the image edge gets no outline there. The predicate must therefore accept
            // coordinates just outside the image, such as -1.
            const bool borda = !forma(x - 1, y) || !forma(x + 1, y) || !forma(x, y - 1) || !forma(x, y + 1);
            imagem.setPixel(x, y, borda ? Paleta::Preto : tinta(x, y));
        }
}

void pintarMapa(QImage& imagem, int x, int y, std::initializer_list<const char*> linhas,
                std::initializer_list<Legenda> legenda)
{
    int linha = 0;
    for (const char* texto : linhas) {
        for (int coluna = 0; texto[coluna] != '\0'; ++coluna)
            for (const Legenda& item : legenda)
                if (item.letra == texto[coluna])
                    pintar(imagem, x + coluna, y + linha, item.cor);
        ++linha;
    }
}

QVector<QPoint> pixelsDoMapa(int x, int y, std::initializer_list<const char*> linhas)
{
    QVector<QPoint> pixels;
    int linha = 0;
    for (const char* texto : linhas) {
        for (int coluna = 0; texto[coluna] != '\0'; ++coluna)
            if (texto[coluna] == '#')
                pixels.append({x + coluna, y + linha});
        ++linha;
    }
    return pixels;
}

QVector<QPoint> tracar(std::initializer_list<QPoint> vertices)
{
    // Um carimbo de 2 × 2 arrastado por Bresenham dá 2 px de largura em qualquer direção.
    QVector<QPoint> pixels;
    // Overlapping stamps share pixels; keeping only the first occurrence makes the list free of
    // duplicates and still in drawing order.
    const auto carimbar = [&pixels](QPoint p) {
        for (QPoint q : {p, p + QPoint(1, 0), p + QPoint(0, 1), p + QPoint(1, 1)})
            if (!pixels.contains(q))
                pixels.append(q);
    };
    const QPoint* anterior = nullptr;
    for (const QPoint& vertice : vertices) {
        if (anterior == nullptr) {
            carimbar(vertice);
            anterior = &vertice;
            continue;
        }
        const int dx = std::abs(vertice.x() - anterior->x()), sx = vertice.x() > anterior->x() ? 1 : -1;
        const int dy = -std::abs(vertice.y() - anterior->y()), sy = vertice.y() > anterior->y() ? 1 : -1;
        int erro = dx + dy;
        QPoint p = *anterior;
        // Both tests use the error from before either step, so one turn can move diagonally. From
        // (0, 0) to (2, 1), erro starts at 1 and the path goes through (1, 1) to (2, 1). Repeated
        // vertices skip the loop.
        while (p != vertice) {
            const int dobro = 2 * erro;
            if (dobro >= dy) {
                erro += dy;
                p.rx() += sx;
            }
            if (dobro <= dx) {
                erro += dx;
                p.ry() += sy;
            }
            carimbar(p);
        }
        anterior = &vertice;
    }
    return pixels;
}

bool dentroDoPoligono(const QVector<QPointF>& poligono, double x, double y)
{
    bool dentro = false;
    for (qsizetype i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
        const QPointF& a = poligono[i];
        const QPointF& b = poligono[j];
        // Each edge crossed to the right of the point flips the answer. The first test rejects
        // horizontal edges, so the division never sees a zero height.
        if ((a.y() > y) != (b.y() > y) && x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
            dentro = !dentro;
    }
    return dentro;
}

bool dentroDaElipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
}

double distanciaAoSegmento(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    // This is the squared length, which is what the projection divides by; when both ends
    // coincide, t stays 0 and the distance is measured to a.
    const double comprimento = QPointF::dotProduct(ab, ab);
    const double t = comprimento == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / comprimento, 0.0, 1.0);
    const QPointF perto = a + t * ab;
    return std::hypot(p.x() - perto.x(), p.y() - perto.y());
}

}
