// A abertura: o OK, o cartão dito ao leitor de tela, o ponto escondido e a janela nativa largada.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/leiaute.h"

#include <QAccessible>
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
    Form1 abertura{
        Ambiente{tempo, aleatorio, bipe, areaDeTrabalho, anunciador, arquivos / "Nomes.dat", arquivos / "Zelvo"}};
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

    // A exposição da janela do jogo, e depois a saída da abertura, que espera por ela.
    static void deixarOJogoAparecer()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void SetUp() override
    {
        abertura.carregar();
        abertura.show();
        QApplication::setActiveWindow(&abertura);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&abertura));
    }
    void TearDown() override { delete jogo; }
};

TEST_F(Abertura, okFocadoAbreOJogoQueLeOsNomesEFechaAAbertura)
{
    EXPECT_TRUE(abertura.botaoOk()->hasFocus());
    EXPECT_TRUE(abertura.botaoOk()->font().bold());
    apertarOk([this] { QTest::keyClick(abertura.botaoOk(), Qt::Key_Return); });
    ASSERT_NE(jogo, nullptr);
    // A abertura cobre a tela até o jogo estar pintado nela, e então sai.
    EXPECT_TRUE(abertura.isVisible());
    deixarOJogoAparecer();
    EXPECT_FALSE(abertura.isVisible());
    EXPECT_EQ(lerBytes(pasta.filePath("Nomes.dat").toStdString()), std::string(160, ' '));
    EXPECT_FALSE(jogo->partida().estado().mostrarResposta);
}

// A abertura fechada não segura mais a janela nativa nem o buffer de tela cheia dela.
TEST_F(Abertura, depoisDoOkAAberturaLargaAJanelaNativa)
{
    ASSERT_NE(abertura.windowHandle(), nullptr);
    apertarOk([this] { QTest::keyClick(abertura.botaoOk(), Qt::Key_Space); });
    deixarOJogoAparecer();
    EXPECT_EQ(abertura.windowHandle(), nullptr);
    EXPECT_FALSE(abertura.testAttribute(Qt::WA_WState_Created));
    EXPECT_TRUE(jogo->isVisible());
}

// O cartão se lê no botão focado, e F2 o repete, sem abrir o jogo.
TEST_F(Abertura, oCartaoEhDitoPeloBotaoEPeloF2)
{
    QAccessibleInterface* botao = QAccessible::queryAccessibleInterface(abertura.botaoOk());
    ASSERT_NE(botao, nullptr);
    const QString cartao = botao->text(QAccessible::Description);
    EXPECT_TRUE(cartao.contains("Jogo da forca")) << cartao.toStdString();
    EXPECT_TRUE(cartao.endsWith("Enter abre o jogo.")) << cartao.toStdString();
    QTest::keyClick(abertura.botaoOk(), Qt::Key_F2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(anunciador.falas, QStringList{cartao});
    EXPECT_TRUE(areaDeTrabalho.pedidos.empty());
}

// Dois apertos antes de a abertura sumir (Enter e Espaço juntos) abrem um jogo só.
TEST_F(Abertura, doisApertosNoOkAbremUmJogoSo)
{
    apertarOk([this] {
        abertura.botaoOk()->click();
        abertura.botaoOk()->click();
    });
}

// Só o quadrado de 25 × 25 sobre o floreio liga o modo revelar; dois cliques valem por um.
TEST_F(Abertura, pontoEscondidoLigaOModoRevelarSoDentroDoQuadrado)
{
    const QRect ponto = Leiaute::PontoEscondido;
    EXPECT_EQ(ponto, QRect(360, 32, 25, 25));
    for (const QPoint fora : {ponto.topLeft() - QPoint(2, 0), ponto.bottomRight() + QPoint(1, 1)})
        QTest::mouseClick(&abertura, Qt::LeftButton, {}, fora);
    EXPECT_FALSE(abertura.mostrarResposta());
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, ponto.center());
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, ponto.bottomRight());
    EXPECT_TRUE(abertura.mostrarResposta());
    apertarOk([this] { abertura.botaoOk()->click(); });
    ASSERT_NE(jogo, nullptr);
    EXPECT_TRUE(jogo->partida().estado().mostrarResposta);
}

}
