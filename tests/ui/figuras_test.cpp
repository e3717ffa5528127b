// As figuras que o programa embute são as de assets/.
#include "ui/figuras.h"
#include "ui/figurasembutidas.h"

#include <QImage>
#include <QString>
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

}
