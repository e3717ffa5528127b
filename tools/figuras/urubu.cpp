// O marcador do jogador da vez: um urubu pousado na trave da forca, virado para a esquerda.
#include "desenho.h"
#include "figuras.h"
#include "paleta.h"

#include <QPainter>

namespace {

using Desenho::dentroDaElipse;
using Desenho::dentroDoPoligono;

// O marcador cobre as 17 linhas de cima da forca a partir de x 28 dela: y 79 daqui é y 0 de lá.
constexpr QPoint SobreAForca(-28, 79);

// Penas em escamas: fileiras de penas arredondadas, com a borda de baixo escura.
QRgb pena(int x, int y, int altura, const QRgb (&cores)[5])
{
    const int fileira = y / altura;
    const int coluna = (x + (fileira % 2) * 3) / 6;
    const int dentroX = (x + (fileira % 2) * 3) % 6, dentroY = y % altura;
    const bool borda = dentroY == altura - 1 || (dentroY == altura - 2 && (dentroX == 0 || dentroX == 5));
    if (borda)
        return Paleta::Preto;
    const int sorteio = (fileira * 7 + coluna * 13) % 11;
    return cores[sorteio % 5];
}

void desenharCauda(QImage& urubu)
{
    const QVector<QPointF> cauda = {{66, 48}, {91, 64}, {90, 70}, {85, 73}, {60, 64}};
    Desenho::pintarForma(
        urubu, [&](int x, int y) { return dentroDoPoligono(cauda, x, y); },
        [](int x, int y) { return (x - y / 2) % 4 == 0 ? Paleta::Preto : Paleta::CinzaEscuro; });
}

bool noCorpo(int x, int y)
{
    return dentroDaElipse(x, y, 56, 42, 24, 27) || dentroDaElipse(x, y, 58, 28, 21, 19);
}

void desenharCorpo(QImage& urubu)
{
    static constexpr QRgb costas[5] = {Paleta::CinzaEscuro, Paleta::Preto, Paleta::VermelhoEscuro, Paleta::CinzaEscuro,
                                       Paleta::Oliva};
    Desenho::pintarForma(urubu, noCorpo, [](int x, int y) { return pena(x, y, 5, costas); });
    // A asa dobrada, de penas mais longas, com umas poucas roxas entre elas.
    static constexpr QRgb asa[5] = {Paleta::VermelhoEscuro, Paleta::CinzaEscuro, Paleta::Roxo, Paleta::Oliva,
                                    Paleta::Preto};
    const QVector<QPointF> contorno = {{50, 22}, {70, 16}, {80, 28}, {86, 50}, {84, 66}, {74, 64}, {56, 50}};
    Desenho::pintarForma(
        urubu, [&](int x, int y) { return dentroDoPoligono(contorno, x, y); },
        [](int x, int y) { return pena(x, y, 7, asa); });
}

void desenharPeito(QImage& urubu)
{
    // Peito claro na frente do corpo e a gola de penugem branca na base do pescoço.
    const auto peito = [](int x, int y) {
        return (dentroDaElipse(x, y, 40, 44, 10, 22) && noCorpo(x, y)) || dentroDaElipse(x, y, 37, 20, 7, 6);
    };
    Desenho::pintarForma(urubu, peito, [](int x, int y) {
        return (x * 3 + y) % 7 == 0 || (y > 50 && (x + y) % 3 == 0) ? Paleta::CinzaClaro : Paleta::Branco;
    });
}

void desenharPernas(QImage& urubu)
{
    const auto coxas = [](int x, int y) { return dentroDaElipse(x, y, 45, 65, 9, 7); };
    Desenho::pintarForma(urubu, coxas, [](int x, int y) { return (x + y) % 4 == 0 ? Paleta::CinzaClaro : Paleta::Branco; });
    for (int pe : {41, 49})
        Desenho::pintarForma(
            urubu, [pe](int x, int y) { return x >= pe && x <= pe + 3 && y >= 70 && y <= 84; },
            [pe](int x, int) { return x == pe + 2 ? Paleta::CinzaEscuro : Paleta::CinzaClaro; });
}

// Os dedos agarram a borda de cima da trave, com as unhas pretas dobradas sobre ela.
void desenharGarras(QImage& urubu)
{
    for (int pe : {41, 49})
        Desenho::pintarMapa(urubu, pe - 4, 83, {"..####..##", ".eeeeeeeee#", "eeeeeeeeeee", "k.k..k..k.k", "k.k..k..k.k"},
                            {{'#', Paleta::Preto}, {'e', Paleta::CinzaEscuro}, {'k', Paleta::Preto}});
}

void desenharCabeca(QImage& urubu)
{
    // Pescoço vermelho pelado, x 26–33, y 10–17.
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDaElipse(x, y, 29.5, 13.5, 4.5, 4.5); },
        [](int, int y) { return y >= 16 ? Paleta::VermelhoEscuro : Paleta::Vermelho; });
    // Cabeça pelada cinzenta, mais escura na nuca e embaixo.
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDaElipse(x, y, 19, 12, 7.5, 7); },
        [](int x, int y) { return x + y > 34 ? Paleta::CinzaEscuro : Paleta::CinzaClaro; });
    // O anel amarelo e oliva no alto da cabeça.
    Desenho::pintarMapa(urubu, 16, 5, {".yyyy.", "yo..oy", ".oooo."}, {{'y', Paleta::Amarelo}, {'o', Paleta::Oliva}});
    // Olho ciano com a pupila petróleo.
    Desenho::pintarMapa(urubu, 14, 9, {"cc", "ct"}, {{'c', Paleta::Ciano}, {'t', Paleta::Petroleo}});
    // Bico preto e curvo, com a ponta para baixo.
    Desenho::pintarMapa(urubu, 8, 10, {"..####", ".#####", "######", "##...."}, {{'#', Paleta::Preto}});
}

}

QImage desenharUrubu()
{
    QImage urubu = Paleta::novaImagem(96, 96, Paleta::Branco);
    {
        // A parte da forca que o marcador cobre, para a trave coincidir com a de baixo.
        QPainter pintor(&urubu);
        pintor.drawImage(SobreAForca, desenharForca());
    }
    desenharCauda(urubu);
    desenharCorpo(urubu);
    desenharPeito(urubu);
    desenharPernas(urubu);
    desenharGarras(urubu);
    desenharCabeca(urubu);
    return urubu;
}
