// O relógio da vez com seus estouros, a velocidade e as pistas que o relógio faz aparecer.
#include "mesasemjanela.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/temporizador.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const double Tique = Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0;
// Da contagem inteira ao estouro: um tique por número e mais um.
const double Vez = (Regras::ContagemDaVez + 1) * Tique;

// Um tique por número da contagem até o 0, e o erro no tique seguinte.
TEST(Relogio, quemNaoEscolheLetraVeAContagemDescerEErraNoTiqueDepoisDoZero)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.naVezDe(0);
    for (int esperado = Regras::ContagemDaVez - 1; esperado >= 0; --esperado) {
        mesa.avancar(Tique - 0.001);
        EXPECT_EQ(mesa.e().contagemNaTela, esperado + 1);
        mesa.avancar(0.001);
        EXPECT_EQ(mesa.e().contagemNaTela, esperado);
    }
    EXPECT_EQ(mesa.e().erros[0], 0);
    mesa.avancar(Tique);
    EXPECT_EQ(mesa.e().erros[0], 1);
    EXPECT_EQ(mesa.e().contagemNaTela, 0);  // o relógio fica no 0
    EXPECT_EQ(mesa.e().fase, Fase::Animacao);
    EXPECT_EQ(mesa.vista.falas.last(), "Tempo esgotado.");
}

TEST(Relogio, estouroDuranteADecisaoPassaAVezSemPenalidade)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.decidindo(0);
    mesa.avancar(Vez);
    EXPECT_EQ(mesa.e().erros[0], 0);
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
    EXPECT_EQ(mesa.e().contagemNaTela, Regras::ContagemDaVez);
}

TEST(Relogio, estouroDuranteADigitacaoEhErroELimpaACaixa)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.digitar("CA");
    mesa.avancar(Vez);
    EXPECT_EQ(mesa.e().erros[0], 1);
    EXPECT_EQ(mesa.e().palavraDigitada, "");
    EXPECT_EQ(mesa.e().fase, Fase::Animacao);
}

// A velocidade marca o tique da vez; depois do primeiro jogo a janela não deixa mais mudá-la.
TEST(Relogio, velocidadeMudaOTiqueDaVez)
{
    MesaSemJanela mesa;
    mesa.abrir();
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), Regras::milissegundosPorTique(Regras::VelocidadeInicial));
    mesa.p().mudarVelocidade(Regras::VelocidadeMinima);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), Regras::milissegundosPorTique(Regras::VelocidadeMinima));
    mesa.p().mudarVelocidade(Regras::VelocidadeMaxima);
    EXPECT_EQ(mesa.e().velocidade, Regras::VelocidadeMaxima);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), Regras::milissegundosPorTique(Regras::VelocidadeMaxima));
    mesa.jogar();
    EXPECT_TRUE(mesa.e().primeiroJogoComecou);
}

struct HoraDaPista {
    const char* caso;
    double inicio;      // o relógio no clique em Jogar
    int primeiraPista;  // a hora marcada para a primeira pista, inteira, na velocidade 3
};

void PrintTo(const HoraDaPista& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class PrimeiraPista : public ::testing::TestWithParam<HoraDaPista> {};

// A pista vem no primeiro tique depois da hora marcada; a seguinte, o intervalo entre pistas depois
// desse tique, arredondado ao inteiro mais próximo (meio vai ao par). O relógio segue contando
// depois da meia-noite. Na velocidade 3 as pistas vêm a cada 80 s: a tabela diz as horas que dão.
TEST_P(PrimeiraPista, apareceNoPrimeiroTiqueDepoisDaHoraEReagendaDali)
{
    const double inicio = GetParam().inicio;
    const int entrePistas = Regras::segundosEntrePistas(Regras::VelocidadeInicial);
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA", "Pista A", "Pista B", "Pista C"}},
                       {"Ana", "", "", "", ""});
    mesa.tempo.avancar(inicio - mesa.tempo.agora());
    mesa.naVezDe(0);
    const int primeira = GetParam().primeiraPista;
    EXPECT_EQ(mesa.e().horaPista, primeira);
    EXPECT_FALSE(mesa.e().pistaJaApareceu);
    const QStringList pistas{"Pista A", "Pista B", "Pista C"};
    // Um jogador só: ele deixa cada vez estourar, e o relógio volta a correr depois da animação.
    double antes = mesa.tempo.agora();
    while (mesa.e().pistaMostrada.isEmpty() && mesa.tempo.agora() < inicio + 4 * entrePistas) {
        antes = mesa.tempo.agora();
        mesa.avancar(0.5);
    }
    const double tique = mesa.e().piscarAte - Regras::SegundosPiscando;
    EXPECT_GT(tique, primeira);
    EXPECT_GT(tique, antes);
    EXPECT_TRUE(pistas.contains(mesa.e().pistaMostrada));
    EXPECT_TRUE(mesa.e().pistaJaApareceu);
    EXPECT_EQ(mesa.e().horaPista, static_cast<int>(std::nearbyint(tique + entrePistas)));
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
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA", "Pista A", "Pista B", "Pista C"}},
                       {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    QSet<QString> vistas;
    for (int i = 0; i < 30; ++i) {
        mesa.pistaDevida();
        mesa.avancar(Tique);
        vistas.insert(mesa.e().pistaMostrada);
    }
    EXPECT_EQ(vistas, (QSet<QString>{"Pista A", "Pista B", "Pista C"}));
}

// O tique que cai exatamente na hora marcada ainda não mostra a pista; o seguinte mostra.
TEST(Pistas, tiqueNaHoraExataEsperaOProximo)
{
    MesaSemJanela mesa;
    mesa.naVezDe(0);
    mesa.pistaMarcadaPara(Tique);
    mesa.avancar(Tique);
    EXPECT_EQ(mesa.e().pistaMostrada, "");
    mesa.avancar(Tique);
    EXPECT_NE(mesa.e().pistaMostrada, "");
}

// A palavra nova apaga a pista da anterior, mas a caixa segue habilitada e a hora da próxima
// pista não muda: o agendamento corre de palavra em palavra.
TEST(Pistas, palavraNovaApagaAPistaSemMudarAHoraDaProxima)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"OVO", "OVO"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    mesa.pistaMarcadaPara(0);
    mesa.avancar(Tique);
    ASSERT_NE(mesa.e().pistaMostrada, "");
    const auto horaPista = mesa.e().horaPista;
    mesa.avancar(1);
    mesa.teclar(U'O');
    mesa.continuar();
    mesa.teclar(U'V');
    ASSERT_EQ(mesa.e().fase, Fase::PalavraGanha);
    mesa.continuar();
    EXPECT_EQ(mesa.e().padrao, "---");
    EXPECT_EQ(mesa.e().pistaMostrada, "");
    EXPECT_TRUE(mesa.e().pistaJaApareceu);
    EXPECT_EQ(mesa.e().horaPista, horaPista);
}

// A seta pisca meio segundo em cada quadro, do último ao primeiro, pelo tempo do pisca, e continua de onde parou.
TEST(Pistas, setaPiscaDoUltimoQuadroAoPrimeiroEContinuaDeOndeParou)
{
    MesaSemJanela mesa;
    mesa.abrir();
    mesa.piscando(Regras::SegundosPiscando);
    const double passo = Regras::MilissegundosDoPisca / 1000.0;
    QString ordem;
    for (int i = 0; i < 12; ++i) {
        mesa.avancar(passo);
        if (mesa.e().piscaVisivel)
            ordem += QString::number(mesa.e().quadroPisca);
    }
    EXPECT_EQ(ordem, "2102102102");
    EXPECT_FALSE(mesa.p().relogioDoPisca().isEnabled());
    mesa.piscando(Regras::SegundosPiscando);
    // O tique que encerrou a piscada já avançou o quadro para 1: a próxima começa no 0.
    mesa.avancar(passo);
    EXPECT_TRUE(mesa.e().piscaVisivel);
    EXPECT_EQ(mesa.e().quadroPisca, 0);
}

}
