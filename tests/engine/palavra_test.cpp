// A palavra inteira digitada: a contagem nova, o que a caixa aceita, o erro da palavra errada e o acerto.
#include "mesasemjanela.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/temporizador.h"

#include <gtest/gtest.h>

namespace {

const double Tique = Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0;

// A letra que revela posições não mexe na contagem, e o tique seguinte vem um intervalo inteiro
// depois dela; o botão de digitar recomeça a contagem.
TEST(PalavraInteira, letraQueRevelaSegueAContagemEDigitarDaNovaContagem)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.naVezDe(0);
    mesa.avancar(2.5 * Tique);
    mesa.teclar(U'A');
    ASSERT_EQ(mesa.e().fase, Fase::Decisao);
    EXPECT_EQ(mesa.e().contagem, Regras::ContagemDaVez - 2);
    mesa.avancar(Tique - 0.1);
    EXPECT_EQ(mesa.e().contagemNaTela, Regras::ContagemDaVez - 2);
    mesa.avancar(0.1);
    EXPECT_EQ(mesa.e().contagemNaTela, Regras::ContagemDaVez - 3);
    mesa.digitarPalavra();
    EXPECT_EQ(mesa.e().contagem, Regras::ContagemDaVez);
    EXPECT_EQ(mesa.e().contagemNaTela, Regras::ContagemDaVez);
    EXPECT_EQ(mesa.e().fase, Fase::Digitacao);
    EXPECT_EQ(mesa.vista.focos.back(), Fase::Digitacao);  // o foco na caixa da palavra
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
}

// Só maiúsculas de A a Z, até o tamanho da palavra; a caixa as entrega já em maiúscula. Backspace passa.
TEST(PalavraInteira, caixaAceitaSoLetrasDeAaZAteOTamanhoDaPalavra)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.digitar("c1a é");
    EXPECT_EQ(mesa.e().palavraDigitada, "CA");
    EXPECT_EQ(mesa.vista.bipes, 3);
    EXPECT_EQ(mesa.vista.falas.last(), "Só letras de A a Z.");
    // Os vizinhos de A a Z na tabela ASCII, dos dois lados.
    const QString vizinhos = "@[\\]^_`{";
    mesa.digitar(vizinhos);
    EXPECT_EQ(mesa.e().palavraDigitada, "CA");
    EXPECT_EQ(mesa.vista.bipes, 3 + vizinhos.size());
    mesa.digitar("sax");
    EXPECT_EQ(mesa.e().palavraDigitada, "CASA");
    EXPECT_EQ(mesa.vista.bipes, 4 + vizinhos.size());
    EXPECT_EQ(mesa.vista.falas.last(), "A palavra tem 4 letras.");
    EXPECT_FALSE(mesa.p().teclaNaPalavra(U'\b'));
    EXPECT_TRUE(mesa.p().cabeNaCaixaDaPalavra("CAS"));
    EXPECT_FALSE(mesa.p().cabeNaCaixaDaPalavra("CASAS"));
}

// Uma palavra errada, vazia ou não, é um erro, e a caixa fica vazia para a próxima vez.
class PalavraErrada : public ::testing::TestWithParam<const char*> {};

TEST_P(PalavraErrada, contaUmErroELimpaACaixa)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.digitar(GetParam());
    mesa.enter();
    EXPECT_EQ(mesa.e().erros[0], 1);
    EXPECT_EQ(mesa.e().palavraDigitada, "");
    EXPECT_EQ(mesa.e().fase, Fase::Animacao);
    EXPECT_TRUE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_FALSE(mesa.e().mensagemVisivel);
}

INSTANTIATE_TEST_SUITE_P(Casos, PalavraErrada, ::testing::Values("", "CAS", "CAMA"));

// A mensagem mostra a palavra como se escreve, com acentos, e não a forma simples.
TEST(PalavraInteira, palavraCertaVoltaAoEstagioZeroComONomeEmMaiusculas)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}}, {"ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.comErros(0, Regras::EstagioEnforcado - 1);
    mesa.digitar("acao");
    mesa.enter();
    EXPECT_EQ(mesa.e().erros[0], 0);
    EXPECT_EQ(mesa.e().palavraDigitada, "");
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_EQ(mesa.e().mensagem, "Você acertou, ANA, a palavra é AÇÃO.");
    EXPECT_TRUE(mesa.e().mensagemVisivel);
    mesa.animar();
    EXPECT_EQ(mesa.e().fase, Fase::PalavraGanha);
    mesa.continuar();
    EXPECT_FALSE(mesa.e().mensagemVisivel);  // a mensagem não fica para a palavra seguinte
}

}
