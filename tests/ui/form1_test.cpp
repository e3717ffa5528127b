// A abertura: o OK, o cartão dito ao leitor de tela, o ponto escondido, a janela nativa largada e o leiaute.
#include "mesa.h"

#include "platform/botao.h"
#include "platform/controlesleves.h"
#include "platform/quadro.h"
#include "ui/figuras.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QAccessible>
#include <QApplication>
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

    // A exposição da janela do jogo, e depois a saída da abertura, que espera por ela.
    static void deixarOJogoAparecer()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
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
    // A abertura cobre a tela até o jogo estar pintado nela, e então sai.
    EXPECT_TRUE(abertura.isVisible());
    deixarOJogoAparecer();
    EXPECT_FALSE(abertura.isVisible());
    EXPECT_EQ(lerBytes(pasta.filePath("Nomes.dat").toStdString()), std::string(160, ' '));
    EXPECT_FALSE(jogo->partida().MostrarResposta);
}

// A abertura fechada não segura mais a janela nativa nem o buffer de tela cheia dela.
TEST_F(Abertura, depoisDoOkAAberturaLargaAJanelaNativa)
{
    ASSERT_NE(abertura.windowHandle(), nullptr);
    apertarOk([this] { QTest::keyClick(abertura.Command1(), Qt::Key_Space); });
    deixarOJogoAparecer();
    EXPECT_EQ(abertura.windowHandle(), nullptr);
    EXPECT_FALSE(abertura.testAttribute(Qt::WA_WState_Created));
    EXPECT_TRUE(jogo->isVisible());
}

// O cartão se lê no botão focado, e F2 o repete, sem abrir o jogo.
TEST_F(Abertura, oCartaoEhDitoPeloBotaoEPeloF2)
{
    QAccessibleInterface* botao = QAccessible::queryAccessibleInterface(abertura.Command1());
    ASSERT_NE(botao, nullptr);
    const QString cartao = botao->text(QAccessible::Description);
    EXPECT_TRUE(cartao.contains("Jogo da forca")) << cartao.toStdString();
    EXPECT_TRUE(cartao.endsWith("Enter abre o jogo.")) << cartao.toStdString();
    QTest::keyClick(abertura.Command1(), Qt::Key_F2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(anunciador.falas, QStringList{cartao});
    EXPECT_TRUE(areaDeTrabalho.pedidos.empty());
}

// Dois apertos antes de a abertura sumir (Enter e Espaço juntos) abrem um jogo só.
TEST_F(Abertura, doisApertosNoOkAbremUmJogoSo)
{
    apertarOk([this] {
        abertura.Command1()->click();
        abertura.Command1()->click();
    });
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


// A abertura inteira, foto contra foto, diante de uma referência montada do leiaute: o fundo
// marinho, as três figuras e o OK em negrito; o ponto escondido não se vê.
TEST(LeiauteDaAbertura, aberturaCarregadaEhAReferenciaPixelAPixel)
{
    Mesa mesa;
    Form1 abertura(Ambiente{mesa.tempo, mesa.aleatorio, mesa.bipe, mesa.areaDeTrabalho, mesa.anunciador,
                            mesa.arquivoDeNomes(), mesa.arquivoDePalavras()});
    abertura.Load();
    abertura.resize(680, 480);  // maximizada, a abertura mostra o crédito além do tamanho desenhado
    abertura.show();
    abertura.setFocus();  // sem o realce do foco no OK nas duas fotos
    const auto foto = [](QWidget& janela) {
        QApplication::setActiveWindow(&janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        return janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage daAbertura = foto(abertura);

    Quadro referencia;
    QPalette paleta = referencia.palette();
    paleta.setColor(QPalette::Window, QColor(0, 0, 128));
    referencia.setPalette(paleta);
    referencia.resize(680, 480);
    referencia.criar<Imagem>(QRect(416, 376, 256, 96), Figuras::imagem("credito"));
    referencia.criar<Imagem>(QRect(200, 224, 200, 128), Figuras::imagem("cartao"));
    referencia.criar<Imagem>(QRect(160, 8, 320, 200), Figuras::imagem("titulo"));
    auto* ok = new Botao("&OK", &referencia);
    ok->setGeometry(264, 400, 65, 25);
    QFont negrito = ok->font();
    negrito.setBold(true);
    ok->setFont(negrito);
    ok->setDefault(true);
    referencia.show();

    const QImage doLeiaute = foto(referencia);
    ASSERT_EQ(daAbertura.size(), doLeiaute.size());
    int diferentes = 0;
    for (int y = 0; y < daAbertura.height(); ++y)
        for (int x = 0; x < daAbertura.width(); ++x)
            diferentes += daAbertura.pixel(x, y) != doLeiaute.pixel(x, y);
    EXPECT_EQ(diferentes, 0);
}

}
