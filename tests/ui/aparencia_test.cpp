// A aparência do programa: os botões das duas janelas no mesmo cinza.
#include "mesa.h"

#include "ui/form1.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// O OK da abertura e o Jogar têm o mesmo tamanho: com o foco, cada um na sua janela, pintam-se iguais
// fora da legenda, no cinza do painel e não no quase-branco do Fusion. Só os cantos arredondados,
// misturados ao fundo de cada janela (marinho ou cinza), diferem.
TEST(Botoes, oOkDaAberturaTemOVisualDosBotoesDoJogo)
{
    Mesa mesa;
    QImage ok;
    mesa.abrirPelaAbertura([&ok](Form1& abertura) {
        ASSERT_TRUE(abertura.botaoOk()->hasFocus());
        ok = abertura.botaoOk()->grab().toImage();
        abertura.botaoOk()->click();
    });
    QPushButton* jogar = mesa.c().botaoJogar;
    jogar->setFocus();
    mesa.processar();
    const QImage doJogo = jogar->grab().toImage();
    ASSERT_EQ(ok.size(), doJogo.size());
    int diferentes = 0;
    for (int y = 3; y < ok.height() - 3; ++y)
        for (int x = 0; x < 10; ++x)
            diferentes += ok.pixel(x, y) != doJogo.pixel(x, y);
    EXPECT_EQ(diferentes, 0);
    const QColor face = ok.pixelColor(5, ok.height() / 2);
    EXPECT_LT(face.red(), 220) << face.name().toStdString();
}

}
