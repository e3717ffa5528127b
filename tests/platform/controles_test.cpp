// Controles da plataforma: desenho mantido, linhas, janela travada sem cinza, cursores e foco devolvido.
#include "platform/botao.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/foco.h"
#include "platform/quadro.h"
#include "platform/travadeentrada.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QImage quadrado(QRgb cor)
{
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

TEST(CaixaDeFiguras, desenhoSoNaTelaSomeNaRepinturaEDesenhoMantidoFica)
{
    QWidget janela;
    CaixaDeFiguras caixa(&janela, Qt::white);
    caixa.setGeometry(0, 0, 10, 10);
    caixa.limpar();
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    caixa.setAutoRedraw(false);
    caixa.copiar(quadrado(0xFFFF0000), QRect(0, 0, 4, 4), 2, 2);
    QCoreApplication::processEvents();  // a pintura pedida pelo próprio desenho mostra o quadro
    EXPECT_EQ(caixa.desenhoNaTela().pixel(3, 3), 0xFFFF0000);
    EXPECT_EQ(caixa.pixel(3, 3), 0xFFFFFFFFu);
    caixa.repaint();  // outra repintura volta ao desenho mantido
    EXPECT_EQ(caixa.grab().toImage().pixel(3, 3), 0xFFFFFFFF);

    caixa.setAutoRedraw(true);
    caixa.copiar(quadrado(0xFF0000FF), QRect(0, 0, 4, 4), 2, 2);
    caixa.repaint();
    EXPECT_EQ(caixa.grab().toImage().pixel(3, 3), 0xFF0000FF);
    EXPECT_EQ(caixa.pixel(3, 3), 0xFF0000FFu);
}

// A cópia é simples: o pixel da origem toma o lugar do destino, transparente ou não, sem misturar.
TEST(CaixaDeFiguras, copiaSubstituiOsPixelsSemMisturar)
{
    CaixaDeFiguras caixa(nullptr, Qt::white);
    caixa.resize(10, 10);
    caixa.limpar();
    QImage transparente(4, 4, QImage::Format_ARGB32);
    transparente.fill(Qt::transparent);
    caixa.copiar(transparente, QRect(0, 0, 4, 4), 2, 2);
    EXPECT_EQ(caixa.pixel(3, 3), 0xFF000000u);
    EXPECT_EQ(caixa.pixel(1, 1), 0xFFFFFFFFu);
}

// Uma linha pinta as duas pontas e nada além delas, dada de cima para baixo ou de baixo para cima.
TEST(Linha, pintaAsDuasPontasEmQualquerSentido)
{
    const std::pair<QPoint, QPoint> linhas[] = {
        {{3, 2}, {3, 7}}, {{3, 7}, {3, 2}}, {{2, 3}, {7, 3}}, {{7, 3}, {2, 3}}};
    for (const auto& [de, ate] : linhas) {
        Quadro quadro;
        quadro.resize(10, 10);
        quadro.criar<Forma>(QRect(0, 0, 10, 10), Qt::black, Qt::black);
        quadro.criar<Linha>(de, ate, Qt::white);
        const QImage tela = quadro.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint passo = (ate - de) / (ate - de).manhattanLength();
        EXPECT_EQ(tela.pixel(de), 0xFFFFFFFF) << de.y() << " " << ate.y();
        EXPECT_EQ(tela.pixel(ate), 0xFFFFFFFF) << de.y() << " " << ate.y();
        EXPECT_EQ(tela.pixel(de - passo), 0xFF000000) << de.y() << " " << ate.y();
        EXPECT_EQ(tela.pixel(ate + passo), 0xFF000000) << de.y() << " " << ate.y();
    }
}

// O cursor sobre um controle com janela própria não depende da imagem de onde o mouse veio.
TEST(Quadro, controleSemCursorProprioMostraASetaMesmoVindoDeUmaImagemComCursor)
{
    Quadro quadro;
    quadro.resize(40, 20);
    auto* imagem = quadro.criar<Imagem>(QRect(0, 0, 20, 20));
    imagem->setCursor(QCursor(Qt::CrossCursor));
    auto* caixa = new CaixaDeFiguras(&quadro, Qt::white);
    caixa->setGeometry(20, 0, 20, 20);
    auto* comCursor = new CaixaDeFiguras(&quadro, Qt::white);
    comCursor->setCursor(Qt::PointingHandCursor);
    quadro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&quadro));
    QMouseEvent movimento(QEvent::MouseMove, QPointF(10, 10), quadro.mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&quadro, &movimento);
    ASSERT_EQ(quadro.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(caixa->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(comCursor->cursor().shape(), Qt::PointingHandCursor);
}

// Descoberta ou restaurada, a janela é reposta pelo Qt da cópia que guarda da tela, sem pintar de novo:
// o quadro só da tela não pode voltar com ela. O que a tela mostra é a cópia do Qt (grabWindow).
class CaixaExposta : public ::testing::TestWithParam<const char*> {};

TEST_P(CaixaExposta, quadroSoDaTelaNaoVoltaQuandoAJanelaReaparece)
{
    // Duas caixas, como as dos jogadores: cada uma larga o seu quadro, e não só a primeira que desenhou.
    QWidget janela;
    janela.resize(20, 20);
    CaixaDeFiguras primeira(&janela, Qt::white), segunda(&janela, Qt::white);
    primeira.setGeometry(0, 0, 10, 10);
    segunda.setGeometry(10, 0, 10, 10);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const auto naTela = [&](int x) { return janela.screen()->grabWindow(janela.winId()).toImage().pixel(x, 3); };

    for (CaixaDeFiguras* caixa : {&primeira, &segunda}) {
        caixa->limpar();
        caixa->setAutoRedraw(false);
        caixa->copiar(quadrado(0xFFFF0000), QRect(0, 0, 4, 4), 2, 2);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(naTela(3), 0xFFFF0000);
    ASSERT_EQ(naTela(13), 0xFFFF0000);

    if (std::string(GetParam()) == "descoberta") {
        QExposeEvent exposicao(QRegion(janela.rect()));
        QCoreApplication::sendEvent(janela.windowHandle(), &exposicao);
    } else {
        janela.showMinimized();
        QCoreApplication::processEvents();
        janela.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela(3), 0xFFFFFFFF);
    EXPECT_EQ(naTela(13), 0xFFFFFFFF);
    EXPECT_EQ(primeira.desenhoNaTela().pixel(3, 3), 0xFFFFFFFF);
    EXPECT_EQ(segunda.desenhoNaTela().pixel(3, 3), 0xFFFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(CaixaDeFiguras, CaixaExposta, ::testing::Values("descoberta", "restaurada"));

TEST(TravaDeEntrada, janelaTravadaNaoRecebeCliqueTeclaNemAtalhoENaoFicaCinza)
{
    QWidget janela;
    auto* botao = new Botao("&Continuar", &janela);
    auto* caixa = new CaixaDeTexto(&janela);
    caixa->move(0, 40);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    TravaDeEntrada trava(&janela);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const QImage antes = janela.grab().toImage();

    trava.setEnabled(false);
    caixa->setFocus();
    QTest::mouseClick(botao, Qt::LeftButton);
    QTest::keyClick(&janela, Qt::Key_C, Qt::AltModifier);
    QTest::keyClicks(caixa, "abc");
    EXPECT_EQ(cliques, 0);
    EXPECT_FALSE(botao->isDown());
    EXPECT_EQ(caixa->text(), "");
    EXPECT_EQ(janela.grab().toImage(), antes);

    // Destravada, a tecla de acesso clica na hora.
    trava.setEnabled(true);
    QTest::keyClick(&janela, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(cliques, 1);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 2);
}

// Com maiúsculas, o que chega ao jogo e entra na caixa é a maiúscula; o que o jogo toma não entra.
TEST(CaixaDeTexto, emMaiusculasATeclaEntraMaiusculaEATomadaPeloJogoNaoEntra)
{
    CaixaDeTexto caixa;
    caixa.setMaiusculas(true);
    QString vistas;
    caixa.aoTeclar = [&vistas](char32_t caractere) {
        vistas += QChar(caractere);
        return caractere == U'X';
    };
    caixa.show();
    QApplication::setActiveWindow(&caixa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
    QTest::keyClicks(&caixa, "axB");
    EXPECT_EQ(vistas, "AXB");
    EXPECT_EQ(caixa.text(), "AB");
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa.text(), "A");
}

// Um nome comprido aparece pelo começo na caixa sem foco, posto pelo jogo ou deixado pelo jogador.
TEST(CaixaDeTexto, semOFocoMostraOComecoDoTexto)
{
    QWidget janela;
    auto* nome = new CaixaDeTexto(&janela);
    auto* outra = new CaixaDeTexto(&janela);
    outra->move(0, 30);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    outra->setFocus();
    nome->setText("Maria Eduarda Fernandes da Silva");
    EXPECT_EQ(nome->cursorPosition(), 0);
    nome->setFocus();
    nome->end(false);
    QTest::keyClicks(nome, " Lima");
    EXPECT_TRUE(nome->text().endsWith("Silva Lima"));
    outra->setFocus();
    EXPECT_EQ(nome->cursorPosition(), 0);
}

// Sem gerenciador de janelas a janela do jogo recebe teclas sem ficar ativa: o nome sai na ordem.
TEST(CaixaDeTexto, naJanelaInativaODigitadoSegueEmOrdem)
{
    QWidget janela, ativa;
    auto* nome = new CaixaDeTexto(&janela);
    janela.show();
    nome->setFocus();
    ativa.show();
    QApplication::setActiveWindow(&ativa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ativa));
    ASSERT_FALSE(nome->hasFocus());
    QTest::keyClicks(nome, "Ana");
    EXPECT_EQ(nome->text(), "Ana");
}

TEST(Foco, controleQueQuerOFocoOTemDeVoltaSoSeAindaEstiverHabilitado)
{
    QWidget janela;
    auto* faixa = new CaixaDeFiguras(&janela, Qt::white);
    faixa->setFocusPolicy(Qt::StrongFocus);
    faixa->resize(10, 10);
    auto* nome = new CaixaDeTexto(&janela);
    nome->move(0, 20);
    faixa->aoPerderFoco = [faixa] { devolverFoco(faixa); };
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    faixa->setFocus();
    nome->setFocus();
    // Pedido de dentro da perda de foco, o foco voltaria no meio da mudança que o Qt ainda está fazendo.
    EXPECT_TRUE(nome->hasFocus()) << "o foco voltou antes de o Qt terminar de mudá-lo";
    QCoreApplication::processEvents();
    EXPECT_TRUE(faixa->hasFocus());

    faixa->setEnabled(false);
    nome->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(nome->hasFocus());

    // Escondida e ainda habilitada, como os controles da janela que se fecha, também não o pede.
    faixa->setEnabled(true);
    faixa->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(faixa->hasFocus());
    faixa->hide();
    QCoreApplication::processEvents();
    nome->setFocus();
    faixa->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(nome->hasFocus());
}

}
