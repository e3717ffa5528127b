// A palavra inteira digitada, o relógio da vez com seus estouros e as pistas.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Partida de dois jogadores com a vez no jogador 0, já na decisão depois do A de CASA.
void decidir(Mesa& mesa)
{
    mesa.abrir();
    mesa.p().JogadorAtual = 4;
    mesa.jogar();
    QTest::keyClick(mesa.c().Picture1, Qt::Key_A);
    ASSERT_TRUE(mesa.c().Command1->isEnabled());
}

void digitar(Mesa& mesa)
{
    decidir(mesa);
    mesa.c().Command1->click();
    mesa.processar();
}

TEST(PalavraInteira, digitarDaNovaContagemEFocaACaixa)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    decidir(mesa);
    mesa.avancar(8);
    EXPECT_EQ(mesa.c().Label3->Caption(), "7");
    mesa.c().Command1->click();
    mesa.processar();
    EXPECT_EQ(mesa.p().Contagem, 9);
    EXPECT_EQ(mesa.c().Label3->Caption(), "9");
    EXPECT_TRUE(mesa.c().Text2->isEnabled() && mesa.c().Text2->hasFocus());
    EXPECT_FALSE(mesa.c().Command1->isEnabled() || mesa.c().Command2->isEnabled());
    EXPECT_TRUE(mesa.c().Timer1->Enabled());
}

TEST(PalavraInteira, caixaAceitaSoLetrasEmMaiusculasAteOTamanhoDaPalavra)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    digitar(mesa);
    CaixaDeTexto* caixa = mesa.c().Text2;
    QTest::keyClicks(caixa, "c1a ");
    QKeyEvent agudo(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(caixa, &agudo);
    EXPECT_EQ(caixa->text(), "CA");
    EXPECT_EQ(mesa.bipe.toques, 3);
    QTest::keyClicks(caixa, "sax");
    EXPECT_EQ(caixa->text(), "CASA");
    EXPECT_EQ(mesa.bipe.toques, 4);
    QTest::keyClick(caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa->text(), "CAS");
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);  // colar também é recusado
    EXPECT_EQ(caixa->text(), "CAS");
}

TEST(PalavraInteira, enterComACaixaVaziaEhPalavraErrada)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    digitar(mesa);
    QTest::keyClick(mesa.c().Text2, Qt::Key_Return);
    EXPECT_EQ(mesa.p().Erros[0], 1);
    EXPECT_FALSE(mesa.c().Text2->isEnabled());
    EXPECT_TRUE(mesa.c().Timer2->Enabled());
    EXPECT_FALSE(mesa.c().Label5->Visible());
}

TEST(PalavraInteira, palavraCertaVoltaAoEstagioZeroComONomeEmMaiusculas)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"ana", "Bia", "", "", ""});
    digitar(mesa);
    mesa.p().Erros[0] = 6;
    QTest::keyClicks(mesa.c().Text2, "casa");
    QTest::keyClick(mesa.c().Text2, Qt::Key_Return);
    EXPECT_EQ(mesa.p().Erros[0], 0);
    EXPECT_EQ(mesa.c().Text2->text(), "");
    EXPECT_FALSE(mesa.c().Timer1->Enabled());
    EXPECT_EQ(mesa.c().Label5->Caption(), "Você acertou, ANA, a palavra é CASA.");
    EXPECT_TRUE(mesa.c().Label5->Visible());
    mesa.avancar(2.4);
    EXPECT_TRUE(mesa.p().FimDaRodada);
}

TEST(PalavraInteira, caixaDeDigitacaoGuardaOFocoEnquantoHabilitada)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    digitar(mesa);
    mesa.c().Text1[1]->setFocus();
    mesa.processar();
    EXPECT_TRUE(mesa.c().Text2->hasFocus());
}

// Com a velocidade 3, um tique a cada 4 s: 9 … 0 e o erro no tique seguinte, 40 s ao todo.
TEST(Relogio, quemNaoEscolheLetraVeAContagemDescerEErraAosQuarentaSegundos)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.abrir();
    mesa.p().JogadorAtual = 4;
    mesa.jogar();
    for (int esperado = 8; esperado >= 0; --esperado) {
        mesa.avancar(3.999);
        EXPECT_EQ(mesa.c().Label3->Caption(), QString::number(esperado + 1));
        mesa.avancar(0.001);
        EXPECT_EQ(mesa.c().Label3->Caption(), QString::number(esperado));
    }
    EXPECT_EQ(mesa.p().Erros[0], 0);
    mesa.avancar(4);
    EXPECT_EQ(mesa.p().Erros[0], 1);
    EXPECT_EQ(mesa.c().Label3->Caption(), "0");
    EXPECT_TRUE(mesa.c().Timer2->Enabled());
    EXPECT_FALSE(mesa.c().Picture1->isEnabled());
}

TEST(Relogio, estouroDuranteADecisaoPassaAVezSemPenalidade)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    decidir(mesa);
    mesa.avancar(40);
    EXPECT_EQ(mesa.p().Erros[0], 0);
    EXPECT_EQ(mesa.p().JogadorAtual, 1);
    EXPECT_FALSE(mesa.c().Command1->isEnabled() || mesa.c().Command2->isEnabled());
    EXPECT_EQ(mesa.c().Label3->Caption(), "9");
}

TEST(Relogio, estouroDuranteADigitacaoEhErroELimpaACaixa)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    digitar(mesa);
    QTest::keyClicks(mesa.c().Text2, "CA");
    mesa.avancar(40);
    EXPECT_EQ(mesa.p().Erros[0], 1);
    EXPECT_EQ(mesa.c().Text2->text(), "");
    EXPECT_FALSE(mesa.c().Text2->isEnabled());
}

TEST(Relogio, controleDeslizanteMudaOIntervaloSoAntesDoPrimeiroJogo)
{
    Mesa mesa;
    mesa.abrir();
    mesa.c().Slider1->setFocus();
    QTest::keyClick(mesa.c().Slider1, Qt::Key_Home);
    EXPECT_EQ(mesa.c().Slider1->value(), 0);
    EXPECT_EQ(mesa.c().Timer1->Interval(), 1000);
    QTest::keyClick(mesa.c().Slider1, Qt::Key_PageUp);
    EXPECT_EQ(mesa.c().Timer1->Interval(), 6000);
    mesa.jogar();
    EXPECT_FALSE(mesa.c().Slider1->isEnabled());
}

// A pista vem no primeiro tique depois da hora marcada; a seguinte, value × 20 + 20 s depois
// desse tique. O relógio segue contando depois da meia-noite.
TEST(Pistas, aparecemNoPrimeiroTiqueDepoisDaHoraEReagendamDali)
{
    for (const double inicio : {36000.0, 86400.0 - 50}) {
        Mesa mesa(std::vector<Palavra>{{"CASA", "CASA", "Pista A", "Pista B", "Pista C"}}, {"Ana", "", "", "", ""});
        mesa.tempo.avancar(inicio - mesa.tempo.agora());
        mesa.abrir();
        mesa.jogar();
        EXPECT_EQ(mesa.p().HoraPista, static_cast<int>(inicio) + 80);
        EXPECT_FALSE(mesa.c().Text3->isEnabled());
        const QStringList pistas{"Pista A", "Pista B", "Pista C"};
        // Um jogador só: ele deixa cada vez estourar, e o relógio volta a correr depois da animação.
        double antes = mesa.tempo.agora();
        while (mesa.c().Text3->text().isEmpty() && mesa.tempo.agora() < inicio + 300) {
            antes = mesa.tempo.agora();
            mesa.avancar(0.5);
        }
        const double tique = mesa.p().PiscarAte - 5;
        EXPECT_GT(tique, inicio + 80);
        EXPECT_GT(tique, antes);
        EXPECT_TRUE(pistas.contains(mesa.c().Text3->text()));
        EXPECT_TRUE(mesa.c().Text3->isEnabled() && mesa.c().Text3->Locked());
        EXPECT_EQ(mesa.p().HoraPista, static_cast<int>(std::nearbyint(tique + 80)));
        EXPECT_TRUE(mesa.c().Timer3->Enabled());
    }
}

TEST(Pistas, setaPiscaNaOrdemDoisUmZeroPorCincoSegundosEContinuaDeOndeParou)
{
    Mesa mesa;
    mesa.abrir();
    mesa.p().PiscarAte = mesa.tempo.agora() + 5;
    mesa.c().Timer3->setEnabled(true);
    QString ordem;
    for (int i = 0; i < 12; ++i) {
        mesa.avancar(0.5);
        for (int q = 0; q < 3; ++q)
            if (mesa.c().Image3[q]->Visible())
                ordem += QString::number(q);
    }
    EXPECT_EQ(ordem, "2102102102");
    EXPECT_FALSE(mesa.c().Timer3->Enabled());
    mesa.p().PiscarAte = mesa.tempo.agora() + 5;
    mesa.c().Timer3->setEnabled(true);
    // O tique que encerrou a piscada já avançou o quadro para 1: a próxima começa no 0.
    mesa.avancar(0.5);
    EXPECT_TRUE(mesa.c().Image3[0]->Visible());
}

}
