// O cursor acompanha o controle sob o mouse parado: quando uma imagem ou um controle aparece, some ou muda
// de estado ali, sem que o mouse se mova.
#include "platform/controlesleves.h"
#include "platform/quadro.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class CursorSobOMouse : public ::testing::Test {
protected:
    Quadro janela;
    Imagem* forca = nullptr;
    Imagem* enforcado = nullptr;
    QWidget* faixa = nullptr;

    void SetUp() override
    {
        janela.resize(300, 200);
        forca = janela.criar<Imagem>(QRect(0, 0, 100, 100));
        forca->setCursor(Qt::CrossCursor);
        enforcado = janela.criar<Imagem>(QRect(0, 0, 100, 100));
        enforcado->setVisible(false);
        faixa = new QWidget(&janela);
        faixa->setGeometry(150, 0, 100, 100);
        faixa->setCursor(Qt::PointingHandCursor);
        faixa->setVisible(false);
        faixa->setEnabled(false);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }

    // O mouse vai até o ponto e fica parado ali.
    void mouseEm(QPoint ponto)
    {
        QTest::mouseMove(&janela, ponto);
        QCoreApplication::processEvents();
    }
    Qt::CursorShape cursorDaJanela()
    {
        QCoreApplication::processEvents();
        return janela.windowHandle()->cursor().shape();
    }
};

TEST_F(CursorSobOMouse, umaImagemQueCobreAOutraTrocaOCursor)
{
    mouseEm(QPoint(50, 50));
    ASSERT_EQ(cursorDaJanela(), Qt::CrossCursor);
    enforcado->setVisible(true);
    EXPECT_EQ(cursorDaJanela(), Qt::ArrowCursor);
    enforcado->setVisible(false);
    EXPECT_EQ(cursorDaJanela(), Qt::CrossCursor);
}

TEST_F(CursorSobOMouse, umaImagemQueAndaParaBaixoDoMouseTrocaOCursor)
{
    mouseEm(QPoint(120, 50));
    ASSERT_EQ(cursorDaJanela(), Qt::ArrowCursor);
    forca->setLeft(100);
    EXPECT_EQ(cursorDaJanela(), Qt::CrossCursor);
}

// A faixa aparece desabilitada sob o mouse e só depois fica habilitada: a mão vem com ela.
TEST_F(CursorSobOMouse, aMaoVemComAFaixaQueApareceEFicaHabilitada)
{
    mouseEm(QPoint(200, 50));
    faixa->setVisible(true);
    EXPECT_NE(cursorDaJanela(), Qt::PointingHandCursor);
    faixa->setEnabled(true);
    EXPECT_EQ(cursorDaJanela(), Qt::PointingHandCursor);
    faixa->setVisible(false);
    EXPECT_EQ(cursorDaJanela(), Qt::ArrowCursor);
}

}
