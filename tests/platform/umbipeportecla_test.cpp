// Uma tecla segurada toca o sino uma vez só, por mais que se repita; cada aperto novo toca de novo.
#include "platform/umbipeportecla.h"

#include "bipecontado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Um controle que recusa toda tecla com um bipe, como a faixa recusa um algarismo.
class Recusador : public QWidget {
public:
    explicit Recusador(Bipe& bipe) : bipe_(bipe) {}

protected:
    void keyPressEvent(QKeyEvent*) override { bipe_.tocar(); }
    void mousePressEvent(QMouseEvent*) override { bipe_.tocar(); }

private:
    Bipe& bipe_;
};

class UmBipe : public ::testing::Test {
protected:
    BipeContado sino;
    UmBipePorTecla bipe{sino};
    Recusador controle{bipe};
    quint64 agora = 1000;

    void tecla(QEvent::Type tipo, bool repeticao, Qt::Key qual = Qt::Key_5)
    {
        QKeyEvent evento(tipo, qual, Qt::NoModifier, "5", repeticao);
        evento.setTimestamp(agora += 30);
        QApplication::sendEvent(&controle, &evento);
    }
    void segurar(int repeticoes, Qt::Key qual = Qt::Key_5)
    {
        tecla(QEvent::KeyPress, false, qual);
        for (int i = 0; i < repeticoes; ++i)
            tecla(QEvent::KeyPress, true, qual);
    }
};

TEST_F(UmBipe, aTeclaSeguradaTocaUmaVez)
{
    segurar(35);
    EXPECT_EQ(sino.toques, 1);
    tecla(QEvent::KeyRelease, false);
    EXPECT_EQ(sino.toques, 1);
}

TEST_F(UmBipe, cadaApertoTocaDeNovo)
{
    segurar(3);
    tecla(QEvent::KeyRelease, false);
    segurar(3);
    tecla(QEvent::KeyRelease, false);
    EXPECT_EQ(sino.toques, 2);
}

// A repetição que o Qt não marcou: a soltura e o novo aperto na mesma hora, como o X os manda.
TEST_F(UmBipe, solturaEApertoNaMesmaHoraSaoRepeticao)
{
    tecla(QEvent::KeyPress, false);
    for (int i = 0; i < 10; ++i) {
        QKeyEvent soltura(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5");
        soltura.setTimestamp(agora += 30);
        QApplication::sendEvent(&controle, &soltura);
        QKeyEvent aperto(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        aperto.setTimestamp(agora);
        QApplication::sendEvent(&controle, &aperto);
    }
    EXPECT_EQ(sino.toques, 1);
}

// Outra tecla apertada com a primeira ainda embaixo é outro aperto.
TEST_F(UmBipe, outraTeclaEOutroAperto)
{
    segurar(3);
    segurar(3, Qt::Key_6);
    EXPECT_EQ(sino.toques, 2);
}

// O mesmo evento entregue ao pai, porque o controle não o quis, não é um aperto novo.
TEST_F(UmBipe, oMesmoEventoNoPaiNaoEApertoNovo)
{
    QWidget pai;
    QKeyEvent evento(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    evento.setTimestamp(agora += 30);
    QApplication::sendEvent(&controle, &evento);
    QApplication::sendEvent(&pai, &evento);
    tecla(QEvent::KeyPress, true);
    EXPECT_EQ(sino.toques, 1);
}

// Sem tecla segurada (um duplo clique numa letra já usada), cada recusa toca.
TEST_F(UmBipe, semTeclaCadaRecusaToca)
{
    segurar(2);
    for (int i = 0; i < 3; ++i) {
        QMouseEvent clique(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&controle, &clique);
    }
    EXPECT_EQ(sino.toques, 4);
}

}
