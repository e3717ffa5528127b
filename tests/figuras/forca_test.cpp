// A forca, o enforcado e o urubu: as três figuras que se sobrepõem em cada coluna de jogador.
#include "figuras_do_jogo.h"

#include "tools/figuras/sobreposicao.h"

#include <gtest/gtest.h>

using namespace FigurasDoJogo;
using Sobreposicao::CaixaDoBoneco;

namespace {

const QImage& forca()
{
    static const QImage imagem = abrir("forca.png");
    return imagem;
}

bool ehCorda(QRgb cor)
{
    return cor == Oliva || cor == Amarelo;
}

}

TEST(Forca, PontaDaCordaCentradaEmX48)
{
    ASSERT_EQ(forca().size(), QSize(112, 160));
    const QRect corda = areaPintada(forca().copy(0, 0, 70, 160), ehCorda);
    ASSERT_EQ(corda.bottom(), 30);
    int esquerda = 999, direita = -1;
    for (int x = 0; x < 70; ++x)
        if (ehCorda(forca().pixel(x, 30))) {
            esquerda = std::min(esquerda, x);
            direita = std::max(direita, x);
        }
    EXPECT_EQ(esquerda + direita, 2 * 48);
}

TEST(Forca, FundoBrancoDebaixoDaCaixaDoBoneco)
{
    const QRect caixa(CaixaDoBoneco, QSize(48, 120));
    for (int y = caixa.top(); y <= caixa.bottom(); ++y)
        for (int x = caixa.left(); x <= caixa.right(); ++x)
            ASSERT_EQ(forca().pixel(x, y), Branco) << x << "," << y;
}

// Fora do boneco e do X o enforcado é a forca; o boneco está onde o último quadro da etapa 7 estava.
TEST(Enforcado, EAForcaComOBonecoNoLugarDaCaixaEOX)
{
    const QImage enforcado = abrir("enforcado.png");
    ASSERT_EQ(enforcado.size(), forca().size());
    for (int y = 0; y < forca().height(); ++y)
        for (int x = 0; x < forca().width(); ++x) {
            const QRgb cor = enforcado.pixel(x, y);
            if (cor != forca().pixel(x, y)) {
                ASSERT_TRUE(cor == Vermelho || cor == Preto) << x << "," << y;
            }
        }
    const QImage quadroFinal = celula(abrir("bonecos.png"), 7, 3);
    const QRect rosto(16, 8, 16, 16);  // a cara zangada é a única parte que muda
    int iguais = 0;
    for (int y = 0; y < quadroFinal.height(); ++y)
        for (int x = 0; x < quadroFinal.width(); ++x) {
            if (quadroFinal.pixel(x, y) != Preto || rosto.contains(x, y))
                continue;
            const QRgb la = enforcado.pixel(QPoint(x, y) + CaixaDoBoneco);
            ASSERT_TRUE(la == Preto || la == Vermelho) << x << "," << y;
            iguais += la == Preto;
        }
    EXPECT_GT(iguais, 200);
    // As quatro pontas do X.
    for (QPoint ponta : {QPoint(8, 18), QPoint(88, 117), QPoint(97, 26), QPoint(10, 121)})
        EXPECT_EQ(enforcado.pixel(ponta), Vermelho) << ponta.x() << "," << ponta.y();
    EXPECT_EQ(areaPintada(enforcado, [](QRgb cor) { return cor == Vermelho; }).intersected(QRect(0, 0, 3, 160)),
              QRect());
}

// A trave do urubu cai sobre a trave da forca; só as garras, na borda de cima, a cobrem.
TEST(Urubu, TraveCoincideComADaForcaForaDasGarras)
{
    const QImage urubu = abrir("urubu.png");
    ASSERT_EQ(urubu.size(), QSize(96, 96));
    int garras = 0;
    for (int y = 86; y <= 95; ++y)
        for (int x = 9; x <= 82; ++x) {
            const QRgb cor = urubu.pixel(x, y);
            if (cor == forca().pixel(QPoint(x, y) + Sobreposicao::Urubu))
                continue;
            ASSERT_LE(y, 89) << x << "," << y;
            ASSERT_TRUE(cor == Preto || cor == CinzaEscuro) << x << "," << y;
            ++garras;
        }
    EXPECT_GT(garras, 0);
}

TEST(Urubu, OpacoEComAsOnzeCores)
{
    const QImage urubu = abrir("urubu.png");
    const QRgb cores[] = {Branco,     Preto,      CinzaEscuro, CinzaClaro, 0xFF800000, Oliva,
                          0xFF800080, 0xFF008080, 0xFF00FFFF,  Vermelho,   Amarelo};
    for (int y = 0; y < urubu.height(); ++y)
        for (int x = 0; x < urubu.width(); ++x)
            ASSERT_NE(std::find(std::begin(cores), std::end(cores), urubu.pixel(x, y)), std::end(cores))
                << x << "," << y;
    // A ave, fora da trave, ocupa x 8–91 e y 5–85.
    const QRect ave = areaPintada(urubu.copy(0, 0, 96, 86), [](QRgb cor) { return cor != Branco; });
    EXPECT_EQ(ave.left(), 8);
    EXPECT_LE(ave.right(), 91);
    EXPECT_GE(ave.right(), 86);
    EXPECT_EQ(ave.top(), 5);
}
