// As figuras embutidas no programa e os cursores feitos delas, em qualquer escala da tela.
#include "ui/figuras.h"
#include "ui/figurasembutidas.h"

#include <utility>
#include <gtest/gtest.h>

namespace {

// Cada figura embutida no programa é, pixel a pixel e com seus textos, o PNG de assets/ do seu nome.
TEST(FigurasEmbutidas, saoOsPngDeAssets)
{
    ASSERT_GT(QuantasFigurasEmbutidas, 0);
    for (int i = 0; i < QuantasFigurasEmbutidas; ++i) {
        const char* nome = FigurasEmbutidas[i].nome;
        const QImage png = QImage(QString(PASTA_FIGURAS "/") + nome + ".png").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(png.isNull()) << nome;
        EXPECT_EQ(Figuras::imagem(nome), png) << nome;
        EXPECT_EQ(Figuras::imagem(nome).text("PontoAtivo"), png.text("PontoAtivo")) << nome;
    }
    EXPECT_TRUE(Figuras::imagem("nenhuma").isNull());
}

// Numa tela de escala e, o cursor é a figura ampliada pelo inteiro mais próximo de e, cada pixel dela num
// quadrado, com o ponto ativo ampliado junto (fora do Wayland): nítido e do tamanho do resto da janela.
TEST(FigurasEmbutidas, cursorAmpliadoPelaEscalaDaTela)
{
    const QImage& mao = Figuras::imagem("mao");
    for (const auto& [escala, fator] : {std::pair{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}, {3.0, 3}}) {
        const QCursor cursor = Figuras::cursor("mao", escala);
        const QImage ampliada = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ampliada.size(), mao.size() * fator) << escala;
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), fator) << escala;
        EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1) * fator) << escala;
        for (int y = 0; y < ampliada.height(); ++y)
            for (int x = 0; x < ampliada.width(); ++x)
                ASSERT_EQ(ampliada.pixel(x, y), mao.pixel(x / fator, y / fator)) << escala << ": " << x << "," << y;
    }
}

// O cursor de mão aponta com a ponta do dedo, o ponto ativo gravado na figura ("12,1": x, depois y).
TEST(FigurasEmbutidas, cursorDeMaoApontaComAPontaDoDedo)
{
    EXPECT_EQ(Figuras::cursor("mao", 1.0).hotSpot(), QPoint(12, 1));
}

}
