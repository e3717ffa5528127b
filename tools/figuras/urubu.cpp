// O marcador do jogador da vez: um urubu pousado na trave da forca, virado para a esquerda.
#include "desenho.h"
#include "figuras.h"
#include "paleta.h"
#include "sobreposicao.h"

#include <QPainter>
#include <cmath>

namespace {

using Desenho::dentroDaElipse;
using Desenho::dentroDoPoligono;

// Silhueta do corpo curvado: ombros altos, asas dobradas descendo até a cauda.
const QVector<QPointF> Corpo = {{31, 14}, {38, 8},  {47, 5},  {57, 5},  {66, 8},  {74, 15}, {81, 26},
                                {86, 40}, {89, 54}, {91, 66}, {91, 71}, {86, 73}, {78, 71}, {70, 66},
                                {60, 64}, {50, 65}, {42, 62}, {35, 54}, {31, 42}, {29, 28}};

// A asa dobrada cobre o corpo do ombro até a ponta das penas grandes, junto à cauda.
const QVector<QPointF> Asa = {{44, 12}, {55, 9},  {65, 11}, {73, 17}, {80, 28}, {85, 42},
                              {88, 56}, {90, 70}, {82, 70}, {72, 60}, {60, 48}, {50, 34}, {45, 22}};

// A borda de cada pena é um arco em U, aberto para cima, onde a pena de baixo a cobre.
bool bordaDePena(int x, int y)
{
    const int fileira = y / 4;
    const int dentroX = (x + (fileira % 2) * 3) % 6, dentroY = y % 4;
    return std::abs(std::hypot(dentroX - 2.5, dentroY + 0.5) - 3.0) < 0.6;
}

// Penas de cobertura em escamas miúdas: avermelhadas no ombro, oliva e cinza mais abaixo, umas poucas roxas.
QRgb penaDeCobertura(int x, int y)
{
    const int fileira = y / 4;
    const int deslocado = x + (fileira % 2) * 3;
    const int coluna = deslocado / 6, dentroY = y % 4;
    if (bordaDePena(x, y))
        return Paleta::Preto;
    // Mistura fixa de fileira e coluna, para as cores não formarem faixas.
    unsigned mistura = unsigned(fileira) * 2654435761u ^ unsigned(coluna) * 40503u;
    mistura ^= mistura >> 13;
    const int sorteio = int((mistura * 2246822519u >> 16) % 24);
    if (sorteio == 0)
        return Paleta::Roxo;
    const int faixa = y + (sorteio % 5) - 2;  // as regiões de cor se misturam nas divisas
    if (faixa < 26)
        return dentroY == 0 && sorteio % 3 == 0 ? Paleta::Oliva : Paleta::VermelhoEscuro;
    if (faixa < 40)
        return sorteio % 3 == 0 ? Paleta::VermelhoEscuro : Paleta::Oliva;
    return sorteio % 2 == 0 ? Paleta::Oliva : Paleta::CinzaEscuro;
}

// As penas grandes da ponta da asa: faixas compridas que descem para a direita.
QRgb penaGrande(int x, int y)
{
    const int faixa = (x * 2 - y + 200) % 8;
    if (faixa < 2)
        return Paleta::Preto;
    return faixa == 7 ? Paleta::VermelhoEscuro : Paleta::CinzaEscuro;
}

void desenharCorpo(QImage& urubu)
{
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDoPoligono(Corpo, x, y); },
        [](int x, int y) { return (x * 3 + y * 5) % 11 == 0 ? Paleta::CinzaEscuro : Paleta::Preto; });
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDoPoligono(Asa, x, y); },
        [](int x, int y) { return y - 0.45 * x > 16 ? penaGrande(x, y) : penaDeCobertura(x, y); });
}

// Peito claro na frente do corpo.
void desenharPeito(QImage& urubu)
{
    const auto peito = [](int x, int y) {
        return dentroDoPoligono(Corpo, x, y) && !dentroDoPoligono(Asa, x, y) && dentroDaElipse(x, y, 37, 40, 6, 19);
    };
    Desenho::pintarForma(urubu, peito, [](int x, int y) {
        return bordaDePena(x, y) || (x > 39 && (x + y) % 2 == 0) ? Paleta::CinzaClaro : Paleta::Branco;
    });
}

// A gola de penugem em volta da base do pescoço, na frente dele.
void desenharGola(QImage& urubu)
{
    const auto gola = [](int x, int y) {
        const double franja = (x * 7 + y * 3) % 3 * 0.7;  // a borda da gola é desfiada
        return dentroDaElipse(x, y, 37, 17, 6.5 - franja, 8 - franja);
    };
    Desenho::pintarForma(urubu, gola, [](int x, int y) { return bordaDePena(x, y) ? Paleta::CinzaClaro : Paleta::Branco; });
}

void desenharPernas(QImage& urubu)
{
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDaElipse(x, y, 48, 64, 8, 4 + (x % 3 == 0) * 2); },
        [](int x, int y) { return (x + y) % 3 == 0 || y > 65 ? Paleta::CinzaClaro : Paleta::Branco; });
    // Canelas escamosas.
    for (int perna : {42, 51})
        Desenho::pintarForma(
            urubu, [perna](int x, int y) { return x >= perna && x <= perna + 4 && y >= 69 && y <= 83; },
            [perna](int x, int y) { return x == perna + 3 || y % 3 == 0 ? Paleta::CinzaEscuro : Paleta::CinzaClaro; });
}

// Os dedos agarram a borda de cima da trave, com as unhas pretas dobradas sobre ela.
void desenharGarras(QImage& urubu)
{
    for (int perna : {42, 51})
        Desenho::pintarMapa(urubu, perna - 4, 83,
                            {"....#eeee#..", "...##eeee##.", "..#eeeeeeee#", ".#ee#ee#eeee#", "#ee##ee#.#ee#",
                             "kk..kk....kk", "k...k......k"},
                            {{'#', Paleta::Preto}, {'e', Paleta::CinzaEscuro}, {'k', Paleta::Preto}});
}

// Cabeça pelada cinzenta com o anel no alto, olho ciano, bico curvo e o pescoço vermelho enrugado.
void desenharCabeca(QImage& urubu)
{
    Desenho::pintarMapa(urubu, 8, 5,
                        {
                            ".........yyyyyy",
                            "........yooooooy",
                            "......kkyyyyyyyyk",
                            ".....kggggggggggdk",
                            "....kkkkkgggggggddk",
                            "...kkcctkggggggdddkkkkkkkk",
                            ".kkkkkkkdgggggddddrrRrrrRr",
                            "kkkkkkkkddgggggdddrRrrRrrr",
                            "kk..kkkdgggdggggddrrrRrrRr",
                            ".k....kggggggdgdddRrrrrRrr",
                            "......kgggdgggdddkrRrrRrrr",
                            ".......kgggggddddkRRRRRRRR",
                            "........kkdddddkkkkkkkkkkk",
                            "..........kkkkk",
                        },
                        {{'k', Paleta::Preto},
                         {'g', Paleta::CinzaClaro},
                         {'d', Paleta::CinzaEscuro},
                         {'y', Paleta::Amarelo},
                         {'o', Paleta::Oliva},
                         {'c', Paleta::Ciano},
                         {'t', Paleta::Petroleo},
                         {'r', Paleta::Vermelho},
                         {'R', Paleta::VermelhoEscuro}});
}

}

QImage desenharUrubu()
{
    QImage urubu = Paleta::novaImagem(96, 96, Paleta::Branco);
    {
        // A parte da forca que o marcador cobre, para a trave coincidir com a de baixo.
        QPainter pintor(&urubu);
        pintor.drawImage(-Sobreposicao::Urubu, desenharForca());
    }
    desenharCorpo(urubu);
    desenharPeito(urubu);
    desenharPernas(urubu);
    desenharGarras(urubu);
    desenharCabeca(urubu);
    desenharGola(urubu);
    return urubu;
}
