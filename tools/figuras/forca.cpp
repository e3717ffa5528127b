// A forca de madeira com a corda, sobre fundo branco.
#include "desenho.h"
#include "figuras.h"
#include "paleta.h"

namespace {

// Veios curtos ao comprido da tábua, sempre nos mesmos pixels.
QRgb madeira(int x, int y, bool deitada)
{
    const int aoLongo = deitada ? x : y, deLado = deitada ? y : x;
    const bool veio = deLado % 3 == 1 && (aoLongo + deLado * 17) % 23 < 4;
    return veio ? Paleta::Preto : Paleta::VermelhoEscuro;
}

void desenharMadeira(QImage& forca)
{
    const QVector<QPointF> escora = {{72.5, 15.5}, {79.5, 15.5}, {99.5, 35.5}, {99.5, 42.5}};
    Desenho::pintarForma(
        forca, [&escora](int x, int y) { return Desenho::dentroDoPoligono(escora, x, y); },
        [](int x, int y) { return madeira(x, y, false); });
    // O poste são duas tábuas lado a lado, x 99–104 e 104–109, que dividem a junta do meio.
    for (int esquerda : {99, 104})
        Desenho::pintarForma(
            forca, [esquerda](int x, int y) { return x >= esquerda && x <= esquerda + 5 && y >= 7 && y <= 151; },
            [](int x, int y) { return madeira(x, y, false); });
    Desenho::pintarForma(
        forca, [](int x, int y) { return x >= 37 && x <= 110 && y >= 7 && y <= 16; },
        [](int x, int y) { return madeira(x, y, true); });
}

// Corda de elos oliva e amarelos, x 47–49, que passa por cima da trave e tem o nó em y 16–20.
void desenharCorda(QImage& forca)
{
    for (int y = 6; y <= 30; ++y)
        for (int coluna = 0; coluna < 3; ++coluna)
            forca.setPixel(47 + coluna, y, (y + coluna) % 3 == 0 ? Paleta::Oliva : Paleta::Amarelo);
    Desenho::pintarMapa(forca, 45, 16, {".ooooo.", "yyyyyyo", "ooooooo", "yyyyyyo", ".ooooo."},
                        {{'o', Paleta::Oliva}, {'y', Paleta::Amarelo}});
}

}

QImage desenharForca()
{
    QImage forca = Paleta::novaImagem(112, 160, Paleta::Branco);
    desenharMadeira(forca);
    desenharCorda(forca);
    return forca;
}
