// O marcador do jogador da vez: um urubu pousado na trave da forca, virado para a esquerda.
#include "desenho.h"
#include "figuras.h"
#include "paleta.h"

#include <QPainter>

namespace {

using Desenho::dentroDaElipse;
using Desenho::dentroDoPoligono;

// O pixel (x, y) do marcador cobre o (x + 28, y − 79) da forca, onde a janela põe os dois.
constexpr QPoint SobreAForca(-28, 79);

// Silhueta do corpo curvado: ombros altos, asas dobradas descendo até a cauda.
const QVector<QPointF> Corpo = {{31, 14}, {38, 8},  {47, 5},  {57, 5},  {66, 8},  {74, 15}, {81, 26},
                                {86, 40}, {89, 54}, {91, 66}, {91, 71}, {86, 73}, {78, 71}, {70, 66},
                                {60, 64}, {50, 65}, {42, 62}, {35, 54}, {31, 42}, {29, 28}};

// A asa dobrada cobre o corpo do ombro até a ponta das penas grandes, junto à cauda.
const QVector<QPointF> Asa = {{44, 12}, {55, 9},  {65, 11}, {73, 17}, {80, 28}, {85, 42},
                              {88, 56}, {90, 70}, {82, 70}, {72, 60}, {60, 48}, {50, 34}, {45, 22}};

// Penas de cobertura em escamas, quase todas escuras, umas avermelhadas ou oliva e umas poucas roxas.
QRgb penaDeCobertura(int x, int y)
{
    const int fileira = y / 4;
    const int deslocado = x + (fileira % 2) * 3;
    const int coluna = deslocado / 6, dentroX = deslocado % 6, dentroY = y % 4;
    if (dentroY == 3 || (dentroY == 2 && (dentroX == 0 || dentroX == 5)))
        return Paleta::Preto;
    // Mistura fixa de fileira e coluna, para as cores não formarem faixas.
    unsigned mistura = unsigned(fileira) * 2654435761u ^ unsigned(coluna) * 40503u;
    mistura ^= mistura >> 13;
    const unsigned sorteio = mistura * 2246822519u >> 16 & 0xFFFF;
    const int pena = int(sorteio % 20);
    if (pena == 0)
        return Paleta::Roxo;
    if (pena < 5 || (y < 22 && pena < 10))
        return Paleta::VermelhoEscuro;
    if (pena < 8)
        return Paleta::Oliva;
    return pena < 14 ? Paleta::CinzaEscuro : Paleta::Preto;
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

// Peito claro na frente do corpo e a gola de penugem em volta da base do pescoço.
void desenharPeito(QImage& urubu)
{
    const auto peito = [](int x, int y) {
        return dentroDoPoligono(Corpo, x, y) && !dentroDoPoligono(Asa, x, y) && dentroDaElipse(x, y, 37, 40, 6, 19);
    };
    Desenho::pintarForma(urubu, peito, [](int x, int y) {
        return (x + 2 * y) % 4 == 0 || x > 38 || y > 52 ? Paleta::CinzaClaro : Paleta::Branco;
    });
    const auto gola = [](int x, int y) {
        const double franja = (x * 7 + y * 3) % 3 * 0.8;  // a borda da gola é desfiada
        return dentroDaElipse(x, y, 36, 17, 7 - franja, 8 - franja);
    };
    Desenho::pintarForma(urubu, gola, [](int x, int y) { return (x * 3 + y * 2) % 7 == 0 ? Paleta::CinzaClaro : Paleta::Branco; });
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

// Pescoço vermelho pelado, com as dobras em vermelho escuro, entre a cabeça e a gola.
void desenharPescoco(QImage& urubu)
{
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDaElipse(x, y, 29, 13.5, 6, 4.5); },
        [](int x, int y) { return (x + y) % 4 == 0 || y == 16 ? Paleta::VermelhoEscuro : Paleta::Vermelho; });
}

void desenharCabeca(QImage& urubu)
{
    // Cabeça pelada cinzenta, mais escura na nuca e embaixo, com rugas.
    Desenho::pintarForma(
        urubu, [](int x, int y) { return dentroDaElipse(x, y, 18.5, 12.5, 8, 7); },
        [](int x, int y) {
            if (x + y > 35 || (y == 16 && x % 3 == 0) || (x == 23 && y % 2 == 0))
                return Paleta::CinzaEscuro;
            return Paleta::CinzaClaro;
        });
    // O anel amarelo e oliva no alto da cabeça.
    Desenho::pintarMapa(urubu, 16, 5, {"..yyyy", ".yoooy", "yo..o"}, {{'y', Paleta::Amarelo}, {'o', Paleta::Oliva}});
    // Olho ciano com a pupila petróleo, sob a testa escura.
    Desenho::pintarMapa(urubu, 14, 8, {"####", ".cc", ".ct"},
                        {{'#', Paleta::Preto}, {'c', Paleta::Ciano}, {'t', Paleta::Petroleo}});
    // Bico preto e curvo, com a ponta virada para baixo, saindo da cera escura e com a comissura até o rosto.
    Desenho::pintarMapa(urubu, 8, 10, {"...eee", ".######", "#######e", "#..##"},
                        {{'#', Paleta::Preto}, {'e', Paleta::CinzaEscuro}});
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
    desenharCorpo(urubu);
    desenharPescoco(urubu);
    desenharPeito(urubu);
    desenharPernas(urubu);
    desenharGarras(urubu);
    desenharCabeca(urubu);
    return urubu;
}
