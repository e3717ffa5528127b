// A palavra inteira digitada: a caixa que só aceita o que cabe, o erro da palavra errada e o acerto.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A letra que revela posições não mexe na contagem, e o tique seguinte vem um intervalo inteiro
// depois dela; o botão de digitar recomeça a contagem em 9.
TEST(PalavraInteira, letraQueRevelaSegueAContagemEDigitarDaNovaContagem)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.naVezDe(0);
    mesa.avancar(10);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A);
    ASSERT_TRUE(mesa.c().botaoDigitar->isEnabled());
    EXPECT_EQ(mesa.p().estado().contagem, 7);
    mesa.avancar(3.9);
    EXPECT_EQ(mesa.c().numeroDaContagem->caption(), "7");
    mesa.avancar(0.1);
    EXPECT_EQ(mesa.c().numeroDaContagem->caption(), "6");
    mesa.c().botaoDigitar->click();
    mesa.processar();
    EXPECT_EQ(mesa.p().estado().contagem, 9);
    EXPECT_EQ(mesa.c().numeroDaContagem->caption(), "9");
    EXPECT_TRUE(mesa.c().caixaDaPalavra->isEnabled() && mesa.c().caixaDaPalavra->hasFocus());
    EXPECT_FALSE(mesa.c().botaoDigitar->isEnabled() || mesa.c().botaoContinuar->isEnabled());
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
}

TEST(PalavraInteira, caixaAceitaSoLetrasEmMaiusculasAteOTamanhoDaPalavra)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    CaixaDeTexto* caixa = mesa.c().caixaDaPalavra;
    QTest::keyClicks(caixa, "c1a ");
    QKeyEvent agudo(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(caixa, &agudo);
    EXPECT_EQ(caixa->text(), "CA");
    EXPECT_EQ(mesa.bipe.toques, 3);
    // Os vizinhos de A a Z na tabela ASCII, dos dois lados.
    const QString vizinhos = "@[\\]^_`{";
    QTest::keyClicks(caixa, vizinhos);
    EXPECT_EQ(caixa->text(), "CA");
    EXPECT_EQ(mesa.bipe.toques, 3 + vizinhos.size());
    QTest::keyClicks(caixa, "sax");
    EXPECT_EQ(caixa->text(), "CASA");
    EXPECT_EQ(mesa.bipe.toques, 4 + vizinhos.size());
    QTest::keyClick(caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa->text(), "CAS");
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);  // colar também é recusado
    EXPECT_EQ(caixa->text(), "CAS");
}

// Uma palavra errada, vazia ou não, é um erro, e a caixa fica vazia para a próxima vez.
class PalavraErrada : public ::testing::TestWithParam<const char*> {};

TEST_P(PalavraErrada, contaUmErroELimpaACaixa)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    QTest::keyClicks(mesa.c().caixaDaPalavra, GetParam());
    QTest::keyClick(mesa.c().caixaDaPalavra, Qt::Key_Return);
    EXPECT_EQ(mesa.p().estado().erros[0], 1);
    EXPECT_EQ(mesa.c().caixaDaPalavra->text(), "");
    EXPECT_FALSE(mesa.c().caixaDaPalavra->isEnabled());
    EXPECT_TRUE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_FALSE(mesa.c().mensagem->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Casos, PalavraErrada, ::testing::Values("", "CAS", "CAMA"));

// A mensagem mostra a palavra como se escreve, com acentos, e não a forma simples.
TEST(PalavraInteira, palavraCertaVoltaAoEstagioZeroComONomeEmMaiusculas)
{
    Mesa mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}}, {"ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.comErros(0, 6);
    QTest::keyClicks(mesa.c().caixaDaPalavra, "acao");
    QTest::keyClick(mesa.c().caixaDaPalavra, Qt::Key_Return);
    EXPECT_EQ(mesa.p().estado().erros[0], 0);
    EXPECT_EQ(mesa.c().caixaDaPalavra->text(), "");
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_EQ(mesa.c().mensagem->caption(), "Você acertou, ANA, a palavra é AÇÃO.");
    EXPECT_TRUE(mesa.c().mensagem->isVisible());
    mesa.avancar(2.4);
    EXPECT_TRUE((mesa.p().estado().fase == Fase::PalavraGanha));
    mesa.c().botaoContinuar->click();
    EXPECT_FALSE(mesa.c().mensagem->isVisible());  // a mensagem não fica para a palavra seguinte
}

TEST(PalavraInteira, caixaDeDigitacaoGuardaOFocoEnquantoHabilitada)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.c().caixasDeNome[1]->setFocus();
    mesa.processar();
    EXPECT_TRUE(mesa.c().caixaDaPalavra->hasFocus());
}

}
