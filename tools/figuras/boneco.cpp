// O boneco de palitos da forca, parte a parte, como o lápis o desenha.
#include "boneco.h"
#include "desenho.h"
#include "paleta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Anel de 2 px que preenche x 10–37, y 0–28, traçado do alto no sentido anti-horário: assim a ponta
// do lápis, que se inclina para cima e à direita, fica dentro da célula nos três quadros.
QVector<QPoint> cabeca()
{
    // The centre is the middle of the scanned box: (10 + 37) / 2 and (0 + 28) / 2.
    constexpr double cx = 23.5, cy = 14.0;
    QVector<QPoint> anel;
    for (int y = 0; y <= 28; ++y)
        for (int x = 10; x <= 37; ++x)
            if (Desenho::dentroDaElipse(x, y, cx, cy, 14.0, 14.5) && !Desenho::dentroDaElipse(x, y, cx, cy, 12.0, 12.5))
                anel.append({x, y});
    // Swapping and negating the arguments puts zero at the top and makes the angle grow towards
    // the left: the pixel (10, 14) gives π/2. The right side comes out negative, so (37, 14) goes
    // from -π/2 to 3π/2 and is drawn after the bottom.
    const auto angulo = [](QPoint p) {
        const double a = std::atan2(-(p.x() - cx), -(p.y() - cy));
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    // Pixels of equal angle keep their row order, so the stroke is the same on every run. The
    // order matters because desenharParcial draws a prefix of this list.
    std::stable_sort(anel.begin(), anel.end(), [&](QPoint a, QPoint b) { return angulo(a) < angulo(b); });
    return anel;
}

// Olhos com sobrancelhas, nariz e boca, na ordem em que o lápis os faz.
QVector<QPoint> rosto(Humor humor)
{
    // Zangado: sobrancelhas descendo para o nariz e boca virada para baixo.
    const bool zangado = humor == Humor::Zangado;
    // The indices are mood (0 for content), side and row. Both moods fill the same three rows, so
    // the eyes start at the same height in either case.
    const char* const sobrancelhas[2][2][3] = {
        {{"...................###", "..................#...#", ""},
         {"..........................###", ".........................#...#", ""}},
        {{"..................##", "....................###", "......................#"},
         {"............................##", ".........................###", ".........................#"}}};
    const char* const olhos[2][3] = {
        {"...................###", "...................###", "....................#"},
        {"..........................###", "..........................###", "...........................#"}};
    QVector<QPoint> pixels;
    // y is a copy that advances with each row: a call with 10 covers rows 10 to 12, just above the
    // eyes at 13.
    const auto juntar = [&pixels](int y, const char* const (&linhas)[3]) {
        for (const char* linha : linhas)
            pixels += Desenho::pixelsDoMapa(0, y++, {linha});
    };
    for (int lado = 0; lado < 2; ++lado) {
        juntar(10, sobrancelhas[zangado][lado]);
        juntar(13, olhos[lado]);
    }
    pixels += Desenho::pixelsDoMapa(0, 15, {".......................##", ".......................##",
                                            "......................####", "......................####"});
    // Both mouths use the same two rows in opposite order, which turns the curve over.
    if (zangado)
        pixels += Desenho::pixelsDoMapa(0, 20, {"....................########", "..................##........##"});
    else
        pixels += Desenho::pixelsDoMapa(0, 20, {"..................##........##", "....................########"});
    return pixels;
}

}

// Points are relative to the figure's origin and listed in stroke order. Limbs run outwards from
// beside the body's column, x 23, and the legs start at y 63, one row below its end. Only the face
// depends on the mood.
QVector<QPoint> pixelsDaParte(Parte parte, Humor humor)
{
    switch (parte) {
    case Parte::Cabeca:
        return cabeca();
    case Parte::Rosto:
        return rosto(humor);
    case Parte::Corpo:
        return Desenho::tracar({{23, 29}, {23, 62}});
    case Parte::BracoEsquerdo:
        return Desenho::tracar({{22, 35}, {6, 51}});
    case Parte::BracoDireito:
        return Desenho::tracar({{24, 35}, {40, 49}});
    case Parte::PernaEsquerda:
        return Desenho::tracar({{22, 63}, {5, 82}, {3, 83}});
    case Parte::PernaDireita:
        return Desenho::tracar({{24, 63}, {40, 80}, {43, 81}});
    }
    return {};
}

void desenharTraco(QImage& imagem, QPoint origem, const QVector<QPoint>& pixels)
{
    for (QPoint p : pixels)
        Desenho::pintar(imagem, origem.x() + p.x(), origem.y() + p.y(), Paleta::Preto);
}

// Counts parts from the first enumerator, so the order of Parte is the drawing order and its
// values must run from 0 without gaps. Zero parts draws nothing.
void desenharPartes(QImage& imagem, QPoint origem, int partes, Humor humor)
{
    for (int i = 0; i < partes; ++i)
        desenharTraco(imagem, origem, pixelsDaParte(static_cast<Parte>(i), humor));
}

// Draws the start of one part and returns the last pixel painted, in image coordinates, which is
// where the stroke has arrived. The face is taken in its content form.
QPoint desenharParcial(QImage& imagem, QPoint origem, Parte parte, double fracao)
{
    const QVector<QPoint> pixels = pixelsDaParte(parte, Humor::Contente);
    // At least one pixel is drawn so that there is a tip to return: of 34 pixels, 0.5 gives 17 and
    // 0.01 rounds to 0 and is raised to 1. The fraction must not exceed 1, since first() cannot
    // take more than the list holds.
    const qsizetype quantos = std::max<qsizetype>(1, std::lround(fracao * pixels.size()));
    desenharTraco(imagem, origem, pixels.first(quantos));
    return origem + pixels[quantos - 1];
}
