// O cursor de mão: transparente em volta, com o ponto ativo na ponta do dedo.
#include "figuras_do_jogo.h"

#include <gtest/gtest.h>

using namespace FigurasDoJogo;

TEST(CursorDeMao, GuardaOPontoAtivoNaPontaDoDedo)
{
    const QImage mao = QImage(QString(PASTA_FIGURAS) + "/mao.png");
    ASSERT_EQ(mao.size(), QSize(32, 32));
    EXPECT_EQ(mao.text("PontoAtivo"), "12,1");
    const QImage argb = abrir("mao.png");
    EXPECT_EQ(argb.pixel(12, 1), Preto);
    EXPECT_EQ(areaPintada(argb, [](QRgb cor) { return qAlpha(cor) != 0; }).top(), 1);
}

TEST(CursorDeMao, TransparenteForaDaMaoEDoPunho)
{
    const QImage mao = abrir("mao.png");
    const QRgb cores[] = {Preto, Branco, CinzaClaro, Marinho, Azul};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb cor = mao.pixel(x, y);
            if (qAlpha(cor) == 0)
                continue;
            ASSERT_NE(std::find(std::begin(cores), std::end(cores), cor), std::end(cores)) << x << "," << y;
        }
    for (QPoint canto : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(mao.pixel(canto)), 0);
    // O punho marinho com a faixa azul ocupa x 12–22, y 24–29, e nada passa abaixo dele.
    const QRect punho(12, 24, 11, 6);
    EXPECT_EQ(areaPintada(mao, [](QRgb cor) { return cor == Marinho || cor == Azul; }), punho);
    EXPECT_EQ(areaPintada(mao.copy(0, 24, 32, 8), [](QRgb cor) { return qAlpha(cor) != 0; }), QRect(12, 0, 11, 6));
    EXPECT_TRUE(punho.contains(areaPintada(mao, [](QRgb cor) { return cor == Azul; })));
}
