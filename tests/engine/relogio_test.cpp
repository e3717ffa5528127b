// O relógio da vez com seus estouros e as pistas que ele faz aparecer.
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

// Com a velocidade 3, um tique a cada 4 s: 9 … 0 e o erro no tique seguinte, 40 s ao todo.
TEST(Relogio, quemNaoEscolheLetraVeAContagemDescerEErraAosQuarentaSegundos)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.naVezDe(0);
    for (int esperado = 8; esperado >= 0; --esperado) {
        mesa.avancar(3.999);
        EXPECT_EQ(mesa.c().numeroDaContagem->caption(), QString::number(esperado + 1));
        mesa.avancar(0.001);
        EXPECT_EQ(mesa.c().numeroDaContagem->caption(), QString::number(esperado));
    }
    EXPECT_EQ(mesa.p().estado().erros[0], 0);
    mesa.avancar(4);
    EXPECT_EQ(mesa.p().estado().erros[0], 1);
    EXPECT_EQ(mesa.c().numeroDaContagem->caption(), "0");
    EXPECT_TRUE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_FALSE(mesa.c().faixaDeLetras->isEnabled());
}

TEST(Relogio, estouroDuranteADecisaoPassaAVezSemPenalidade)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.decidindo(0);
    mesa.avancar(40);
    EXPECT_EQ(mesa.p().estado().erros[0], 0);
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 1);
    EXPECT_FALSE(mesa.c().botaoDigitar->isEnabled() || mesa.c().botaoContinuar->isEnabled());
    EXPECT_EQ(mesa.c().numeroDaContagem->caption(), "9");
}

TEST(Relogio, estouroDuranteADigitacaoEhErroELimpaACaixa)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    QTest::keyClicks(mesa.c().caixaDaPalavra, "CA");
    mesa.avancar(40);
    EXPECT_EQ(mesa.p().estado().erros[0], 1);
    EXPECT_EQ(mesa.c().caixaDaPalavra->text(), "");
    EXPECT_FALSE(mesa.c().caixaDaPalavra->isEnabled());
}

TEST(Relogio, controleDeslizanteMudaOIntervaloSoAntesDoPrimeiroJogo)
{
    Mesa mesa;
    mesa.abrir();
    mesa.c().velocidade->setFocus();
    QTest::keyClick(mesa.c().velocidade, Qt::Key_Home);
    EXPECT_EQ(mesa.c().velocidade->value(), 0);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), 1000);
    QTest::keyClick(mesa.c().velocidade, Qt::Key_PageUp);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), 6000);
    mesa.jogar();
    EXPECT_FALSE(mesa.c().velocidade->isEnabled());
}

struct HoraDaPista {
    const char* caso;
    double inicio;      // o relógio no clique em Jogar
    int primeiraPista;  // a hora marcada para a primeira pista, inteira
};

void PrintTo(const HoraDaPista& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class PrimeiraPista : public ::testing::TestWithParam<HoraDaPista> {};

// A pista vem no primeiro tique depois da hora marcada; a seguinte, value × 20 + 20 s depois
// desse tique, arredondado ao inteiro mais próximo (meio vai ao par). O relógio segue contando
// depois da meia-noite.
TEST_P(PrimeiraPista, apareceNoPrimeiroTiqueDepoisDaHoraEReagendaDali)
{
    const double inicio = GetParam().inicio;
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA", "Pista A", "Pista B", "Pista C"}}, {"Ana", "", "", "", ""});
    mesa.tempo.avancar(inicio - mesa.tempo.agora());
    mesa.naVezDe(0);
    EXPECT_EQ(mesa.p().estado().horaPista, GetParam().primeiraPista);
    EXPECT_FALSE(mesa.c().caixaDaPista->isEnabled());
    const QStringList pistas{"Pista A", "Pista B", "Pista C"};
    // Um jogador só: ele deixa cada vez estourar, e o relógio volta a correr depois da animação.
    double antes = mesa.tempo.agora();
    while (mesa.c().caixaDaPista->text().isEmpty() && mesa.tempo.agora() < inicio + 300) {
        antes = mesa.tempo.agora();
        mesa.avancar(0.5);
    }
    const double tique = mesa.p().estado().piscarAte - 5;
    EXPECT_GT(tique, GetParam().primeiraPista);
    EXPECT_GT(tique, antes);
    EXPECT_TRUE(pistas.contains(mesa.c().caixaDaPista->text()));
    EXPECT_TRUE(mesa.c().caixaDaPista->isEnabled() && mesa.c().caixaDaPista->isLocked());
    EXPECT_EQ(mesa.p().estado().horaPista, static_cast<int>(std::nearbyint(tique + 80)));
    EXPECT_TRUE(mesa.p().relogioDoPisca().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Relogios, PrimeiraPista,
                         ::testing::Values(HoraDaPista{"inteiro", 36000.0, 36080},
                                           HoraDaPista{"fracaoArredondaParaCima", 36000.6, 36081},
                                           HoraDaPista{"meioVaiAoParDeBaixo", 36000.5, 36080},
                                           HoraDaPista{"meioVaiAoParDeCima", 36001.5, 36082},
                                           HoraDaPista{"pertoDaMeiaNoite", 86400.0 - 50, 86430}),
                         [](const auto& info) { return info.param.caso; });

// Cada pista é sorteada entre as três da palavra: em trinta pistas, as três aparecem.
TEST(Pistas, sorteioMostraAsTresPistasDaPalavra)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA", "Pista A", "Pista B", "Pista C"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    QSet<QString> vistas;
    for (int i = 0; i < 30; ++i) {
        mesa.pistaDevida();
        mesa.avancar(4);
        vistas.insert(mesa.c().caixaDaPista->text());
    }
    EXPECT_EQ(vistas, (QSet<QString>{"Pista A", "Pista B", "Pista C"}));
}

// O tique que cai exatamente na hora marcada ainda não mostra a pista; o seguinte mostra.
TEST(Pistas, tiqueNaHoraExataEsperaOProximo)
{
    Mesa mesa;
    mesa.naVezDe(0);
    mesa.pistaMarcadaPara(4);
    mesa.avancar(4);
    EXPECT_EQ(mesa.c().caixaDaPista->text(), "");
    mesa.avancar(4);
    EXPECT_NE(mesa.c().caixaDaPista->text(), "");
}

// A palavra nova apaga a pista da anterior, mas a caixa segue habilitada e a hora da próxima
// pista não muda: o agendamento corre de palavra em palavra.
TEST(Pistas, palavraNovaApagaAPistaSemMudarAHoraDaProxima)
{
    Mesa mesa(std::vector<Palavra>{{"OVO", "OVO"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    mesa.pistaMarcadaPara(0);
    mesa.avancar(4);
    ASSERT_NE(mesa.c().caixaDaPista->text(), "");
    const auto horaPista = mesa.p().estado().horaPista;
    mesa.avancar(1);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_O);
    mesa.c().botaoContinuar->click();
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_V);
    ASSERT_TRUE((mesa.p().estado().fase == Fase::PalavraGanha));
    mesa.c().botaoContinuar->click();
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "---");
    EXPECT_EQ(mesa.c().caixaDaPista->text(), "");
    EXPECT_TRUE(mesa.c().caixaDaPista->isEnabled());
    EXPECT_EQ(mesa.p().estado().horaPista, horaPista);
}

TEST(Pistas, setaPiscaNaOrdemDoisUmZeroPorCincoSegundosEContinuaDeOndeParou)
{
    Mesa mesa;
    mesa.abrir();
    mesa.piscando(5);
    QString ordem;
    for (int i = 0; i < 12; ++i) {
        mesa.avancar(0.5);
        for (int q = 0; q < 3; ++q)
            if (mesa.c().quadrosDoPisca[q]->isVisible())
                ordem += QString::number(q);
    }
    EXPECT_EQ(ordem, "2102102102");
    EXPECT_FALSE(mesa.p().relogioDoPisca().isEnabled());
    mesa.piscando(5);
    // O tique que encerrou a piscada já avançou o quadro para 1: a próxima começa no 0.
    mesa.avancar(0.5);
    EXPECT_TRUE(mesa.c().quadrosDoPisca[0]->isVisible());
}

}
