// Controles da plataforma: desenho mantido, janela travada sem cinza e foco devolvido.
#include "platform/botao.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/foco.h"
#include "platform/travadeentrada.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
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
    caixa.PaintPicture(quadrado(0xFFFF0000), QRect(0, 0, 4, 4), 2, 2);
    QCoreApplication::processEvents();  // a pintura pedida pelo próprio desenho mostra o quadro
    EXPECT_EQ(caixa.desenhoNaTela().pixel(3, 3), 0xFFFF0000);
    EXPECT_EQ(caixa.Point(3, 3), 0xFFFFFFFFu);
    caixa.repaint();  // outra repintura volta ao desenho mantido
    EXPECT_EQ(caixa.grab().toImage().pixel(3, 3), 0xFFFFFFFF);

    caixa.setAutoRedraw(true);
    caixa.PaintPicture(quadrado(0xFF0000FF), QRect(0, 0, 4, 4), 2, 2);
    caixa.repaint();
    EXPECT_EQ(caixa.grab().toImage().pixel(3, 3), 0xFF0000FF);
    EXPECT_EQ(caixa.Point(3, 3), 0xFF0000FFu);
}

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

TEST(CaixaDeTexto, aTeclaTrocadaEntraNaCaixaEAZeradaEhDescartada)
{
    CaixaDeTexto caixa;
    caixa.aoTeclar = [](int& codigo) { codigo = codigo == 'x' ? 0 : QChar(codigo).toUpper().unicode(); };
    QTest::keyClicks(&caixa, "axb");
    EXPECT_EQ(caixa.text(), "AB");
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa.text(), "A");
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
    QCoreApplication::processEvents();
    EXPECT_TRUE(faixa->hasFocus());

    faixa->setEnabled(false);
    nome->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(nome->hasFocus());
}

}
