// A abertura: o OK que abre o jogo e o ponto escondido que liga o modo revelar.
#include "mesa.h"

#include "ui/form1.h"
#include "ui/form2.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Abertura : public ::testing::Test {
protected:
    TempoVirtual tempo;
    Aleatorio aleatorio;
    BipeContado bipe;
    AreaDeTrabalhoGravada areaDeTrabalho;
    AnunciadorGravado anunciador;
    QTemporaryDir pasta;
    std::filesystem::path arquivos{pasta.path().toStdString()};
    Form1 abertura{Ambiente{tempo, aleatorio, bipe, areaDeTrabalho, anunciador, arquivos / "Nomes.dat", arquivos / "Zelvo"}};
    Form2* jogo = nullptr;

    // O OK pede à área de trabalho a janela do jogo fixa e maximizada, uma vez só.
    void apertarOk(const std::function<void()>& apertar)
    {
        apertar();
        ASSERT_EQ(areaDeTrabalho.pedidos.size(), 1u);
        EXPECT_EQ(areaDeTrabalho.pedidos[0].pedido, AreaDeTrabalhoGravada::Pedido::FixaMaximizada);
        jogo = dynamic_cast<Form2*>(areaDeTrabalho.pedidos[0].janela);
        ASSERT_NE(jogo, nullptr);
        EXPECT_TRUE(jogo->isVisible());
    }

    void SetUp() override
    {
        abertura.Load();
        abertura.show();
        QApplication::setActiveWindow(&abertura);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&abertura));
    }
    void TearDown() override { delete jogo; }
};

TEST_F(Abertura, okFocadoAbreOJogoQueLeOsNomesEFechaAAbertura)
{
    EXPECT_TRUE(abertura.Command1()->hasFocus());
    EXPECT_TRUE(abertura.Command1()->font().bold());
    apertarOk([this] { QTest::keyClick(abertura.Command1(), Qt::Key_Return); });
    ASSERT_NE(jogo, nullptr);
    EXPECT_FALSE(abertura.isVisible());
    EXPECT_EQ(lerBytes(pasta.filePath("Nomes.dat").toStdString()), std::string(160, ' '));
    EXPECT_FALSE(jogo->partida().MostrarResposta);
}

// Só o quadrado de 25 × 25 sobre o floreio liga o modo revelar; dois cliques valem por um.
TEST_F(Abertura, pontoEscondidoLigaOModoRevelarSoDentroDoQuadrado)
{
    const QRect ponto = abertura.pontoEscondido();
    EXPECT_EQ(ponto, QRect(360, 32, 25, 25));
    for (const QPoint fora : {ponto.topLeft() - QPoint(2, 0), ponto.bottomRight() + QPoint(1, 1)})
        QTest::mouseClick(&abertura, Qt::LeftButton, {}, fora);
    EXPECT_FALSE(abertura.MostrarResposta());
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, ponto.center());
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, ponto.bottomRight());
    EXPECT_TRUE(abertura.MostrarResposta());
    apertarOk([this] { abertura.Command1()->click(); });
    ASSERT_NE(jogo, nullptr);
    EXPECT_TRUE(jogo->partida().MostrarResposta);
}

}
