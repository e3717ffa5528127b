// Sob um compositor Wayland de verdade: a abertura pedida à área de trabalho do sistema abre em tela
// cheia, a do jogo maximizada e de volta a esse estado quando sai dele, e teclas e cliques, entregues pelo Qt às janelas Wayland, jogam como no X. Roda no weston
// do wayland.sh, que não aceita entrada sintética pelo compositor.
#include "mesa.h"

#include "platform/areadetrabalho.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/cursordefigura.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

constexpr int EsperaMs = 15000;  // folga para uma máquina de dois núcleos ocupada

Form2* janelaDoJogo()
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* jogo = dynamic_cast<Form2*>(janela); jogo && jogo->isVisible())
            return jogo;
    return nullptr;
}

void esperarEmTelaCheia(QWidget& janela)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela, EsperaMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela.isFullScreen(); }, EsperaMs));
    EXPECT_FALSE(janela.isMaximized());
    EXPECT_EQ(janela.frameGeometry().size(), janela.screen()->geometry().size());
}

void esperarMaximizada(QWidget& janela)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela, EsperaMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela.isMaximized(); }, EsperaMs));
    // A largura é a da saída inteira; no Wayland a moldura desenhada pelo Qt entra na conta.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return janela.frameGeometry().width() == janela.screen()->geometry().width(); }, EsperaMs))
        << janela.frameGeometry().width();
}

// Conta as mudanças de estado da janela: sair de maximizada e voltar são duas.
class MudancasDeEstado : public QObject {
public:
    int quantas = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        quantas += evento->type() == QEvent::WindowStateChange;
        return false;
    }
};

TEST(NoWayland, aberturaEmTelaCheiaJogoSempreMaximizadoEOJogoAndaPorTeclasECliques)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    QTemporaryDir pasta;
    const std::filesystem::path raiz = pasta.path().toStdString();
    gravarPalavras(raiz / "Zelvo", {{"CASA", "CASA"}});
    gravarBytes(raiz / "Nomes.dat", registroDeNomes({"Ana", "", "", "", ""}));
    TempoVirtual tempo;
    Aleatorio aleatorio;
    BipeContado bipe;
    AnunciadorGravado anunciador;
    const auto area = areaDeTrabalhoDoSistema();

    Form1 abertura(Ambiente{tempo, aleatorio, bipe, *area, anunciador, raiz / "Nomes.dat", raiz / "Zelvo"});
    abertura.carregar();
    area->mostrarSemBordaForaDaBarra(abertura);
    esperarEmTelaCheia(abertura);

    QTest::keyClick(abertura.botaoOk(), Qt::Key_Return);
    Form2* jogo = janelaDoJogo();
    ASSERT_NE(jogo, nullptr);
    // A janela morre antes do tempo e do bipe de que depende.
    jogo->setAttribute(Qt::WA_DeleteOnClose, false);
    const std::unique_ptr<Form2> dono(jogo);
    esperarMaximizada(*jogo);
    // A abertura sai quando o jogo já está pintado na tela.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !abertura.isVisible(); }, EsperaMs));

    // Uma tecla só: sem assento, a janela nunca fica ativa, e a caixa sem foco volta o cursor ao começo.
    const Controles& c = jogo->controles();
    QTest::keyClick(c.caixasDeNome[1], 'B');
    EXPECT_EQ(c.caixasDeNome[1]->text(), "B");
    QTest::mouseClick(c.botaoJogar, Qt::LeftButton);
    ASSERT_TRUE(c.faixaDeLetras->isVisible());
    QTest::keyClick(c.faixaDeLetras, Qt::Key_C);
    EXPECT_TRUE(c.palavraRevelada->caption().startsWith('C')) << c.palavraRevelada->caption().toStdString();

    // O que o botão de maximizar desenhado pelo Qt pede: o compositor tira o estado, e a janela pede para
    // voltar a ele, do mesmo tamanho.
    const QSize tamanho = jogo->size();
    MudancasDeEstado mudancas;
    jogo->installEventFilter(&mudancas);
    jogo->windowHandle()->setWindowStates(Qt::WindowNoState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mudancas.quantas >= 2 && jogo->isMaximized() && jogo->size() == tamanho; },
                                EsperaMs))
        << mudancas.quantas << " mudanças, " << jogo->width() << "x" << jogo->height();
    jogo->removeEventFilter(&mudancas);
    jogo->close();
}

// O cursor de figura ampliado pela escala do jogo: o compositor o mostra pela escala da saída (1 neste
// weston), e a figura ampliada vai com essa, não com a do jogo, que o faria sair no tamanho da escala 1.
TEST(NoWayland, cursorDeFiguraAmpliadoVaiComAEscalaDaSaida)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
    QImage figura(16, 16, QImage::Format_ARGB32);
    figura.fill(Qt::black);
    const QCursor cursor = cursorDeFigura(figura, QPoint(3, 5), 2);
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor.pixmap().devicePixelRatio(), 1);
    EXPECT_EQ(cursor.hotSpot(), QPoint(6, 10));
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
