// O fator inteiro do jogo em cada tela, e o Qt posto nele sem multiplicar a escala que já havia.
#include "platform/escala.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <gtest/gtest.h>

namespace {

const QSize Leiaute(638, 460);
// O openbox do Debian: borda de um pixel e título de 20 linhas; o mutter: título de 37.
const QMargins Openbox(1, 20, 1, 1);
const QMargins Mutter(0, 37, 0, 0);

struct Tela {
    const char* nome;
    QSize areaUtil;
    QMargins moldura;
    qreal escalaPosta;
    int fator;
};

void PrintTo(const Tela& tela, std::ostream* saida)
{
    *saida << tela.nome;
}

class FatorQueCabe : public ::testing::TestWithParam<Tela> {};

TEST_P(FatorQueCabe, eOMaiorInteiroEmQueAJanelaCabeComAMoldura)
{
    const Tela& tela = GetParam();
    EXPECT_EQ(fatorQueCabe(Leiaute, tela.areaUtil, tela.moldura, tela.escalaPosta), tela.fator);
}

INSTANTIATE_TEST_SUITE_P(
    Telas, FatorQueCabe,
    ::testing::Values(
        Tela{"sxgaComOpenboxEBarra", QSize(1280, 994), Openbox, 1, 2},
        Tela{"sxgaSemGerenciador", QSize(1280, 1024), {}, 1, 2},
        Tela{"fullHdComOpenbox", QSize(1920, 1080), Openbox, 1, 2},
        Tela{"quadHdComOpenbox", QSize(2560, 1440), Openbox, 1, 3},
        // O painel de cima do GNOME (32 linhas) e o título de 37: faltam 9 linhas para o 3.
        Tela{"quadHdNoGnome", QSize(2560, 1408), Mutter, 1, 2},
        Tela{"uhdComOpenbox", QSize(3840, 2160), Openbox, 1, 4},
        // Exatamente do tamanho do leiaute três vezes, com a moldura: cabe; um pixel a menos, não.
        Tela{"justoParaOTres", QSize(1916, 1401), Openbox, 1, 3},
        Tela{"umPixelAMenos", QSize(1915, 1401), Openbox, 1, 2},
        Tela{"xga", QSize(1024, 768), Openbox, 1, 1},
        Tela{"menorQueOLeiaute", QSize(800, 600), {}, 1, 1},
        Tela{"semArea", QSize(0, 0), Openbox, 1, 1},
        // A escala posta pelo usuário entra na conta: nunca se multiplica, e nunca se desfaz a parte inteira.
        Tela{"doisDoUsuarioNoUhd", QSize(3840, 2160), Openbox, 2, 4},
        Tela{"doisDoUsuarioNaXga", QSize(1024, 768), Openbox, 2, 2},
        Tela{"umEMeioDoDesktopNaSxga", QSize(1280, 994), Openbox, 1.5, 2},
        Tela{"umEMeioDoDesktopNaXga", QSize(1024, 768), Openbox, 1.5, 1},
        Tela{"doisQuaseExato", QSize(1024, 768), Openbox, 1.9999999, 2}),
    [](const ::testing::TestParamInfo<Tela>& info) { return std::string(info.param.nome); });

// A tela fora da tela do teste mede 800 × 800; cada caso volta o Qt à escala 1 no fim.
class EscalaDaTela : public ::testing::Test {
protected:
    QScreen& tela = *QGuiApplication::primaryScreen();
    void TearDown() override { QHighDpiScaling::setGlobalFactor(1); }
};

TEST_F(EscalaDaTela, poeOQtNoFatorQueCabe)
{
    EXPECT_EQ(escalarParaATela(QSize(300, 300), {}), 2);
    EXPECT_EQ(tela.devicePixelRatio(), 2);
    EXPECT_EQ(tela.geometry().size(), QSize(400, 400));
}

// A moldura entra em pixels da tela: com 2 + 2 de bordas, 4 × 200 já não cabe em 800.
TEST_F(EscalaDaTela, contaAMolduraDaJanela)
{
    EXPECT_EQ(escalarParaATela(QSize(200, 150), QMargins(2, 0, 2, 0)), 3);
    EXPECT_EQ(tela.devicePixelRatio(), 3);
}

// Chamada de novo, ou com uma escala já posta, como a do QT_SCALE_FACTOR: o fator é o total, não o produto.
TEST_F(EscalaDaTela, naoMultiplicaAEscalaQueJaHavia)
{
    QHighDpiScaling::setGlobalFactor(2);
    EXPECT_EQ(escalarParaATela(QSize(200, 200), {}), 4);
    EXPECT_EQ(escalarParaATela(QSize(200, 200), {}), 4);
    EXPECT_EQ(tela.devicePixelRatio(), 4);
}

// Uma escala posta maior que a que cabe fica: quem a pediu quer o jogo grande.
TEST_F(EscalaDaTela, ficaComAEscalaPostaMaiorQueAQueCabe)
{
    QHighDpiScaling::setGlobalFactor(3);
    EXPECT_EQ(escalarParaATela(QSize(300, 300), {}), 3);
    EXPECT_EQ(tela.devicePixelRatio(), 3);
}

// QT_ENABLE_HIGHDPI_SCALING=0 recusa a escala pela tela: fica a que o Qt deu.
TEST_F(EscalaDaTela, semEscalaPelaTelaQuandoORecusam)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const int fator = escalarParaATela(QSize(200, 200), {});
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    EXPECT_EQ(fator, 1);
    EXPECT_EQ(tela.devicePixelRatio(), 1);
}

}
