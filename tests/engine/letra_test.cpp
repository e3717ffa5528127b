// O palpite de uma letra: a tecla que vira letra, a letra usada, as posições reveladas e o erro.
#include "mesasemjanela.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/temporizador.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// caso becomes part of the test name, so it must be unique in the table and hold only ASCII
// letters and digits. letra is both the expected number (A is 1, Z is 26) and the choice between
// the two halves of the test body.
struct Tecla {
    const char* caso;
    char32_t tecla;
    int letra;  // 0: recusada com bipe
};

// GoogleTest finds this by the argument's namespace when it prints a parameter, so it must stay
// beside Tecla; without it a failure would show the raw bytes of the struct.
void PrintTo(const Tecla& tecla, std::ostream* saida)
{
    *saida << tecla.caso;
}

class TeclaNaFaixa : public ::testing::TestWithParam<Tecla> {};

// A tecla escolhe a sua letra, maiúscula ou não; o que não é de A a Z bipa e não muda nada.
TEST_P(TeclaNaFaixa, escolheASuaLetraOuBipa)
{
    // On this word A is a miss and Z completes everything, so the checks for an accepted key are
    // the ones that hold after either outcome.
    MesaSemJanela mesa(std::vector<Palavra>{{"ZZZZ", "ZZZZ"}});
    mesa.naVezDe(0);
    mesa.teclar(GetParam().tecla);
    if (GetParam().letra) {
        EXPECT_EQ(mesa.e().letraEscolhida, GetParam().letra);
        EXPECT_FALSE(mesa.e().letraLivre[GetParam().letra]);
        EXPECT_EQ(mesa.vista.riscadas, std::vector<int>{GetParam().letra});
        EXPECT_EQ(mesa.vista.bipes, 0);
        return;
    }
    EXPECT_EQ(mesa.vista.bipes, 1);
    EXPECT_EQ(mesa.vista.falas.last(), "Só letras de A a Z.");
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
    EXPECT_TRUE(mesa.vista.riscadas.empty());
    for (int letra = 1; letra <= Regras::Letras; ++letra)
        EXPECT_TRUE(mesa.e().letraLivre[letra]);
}

// '@' and '[' sit right next to A and Z in the character codes, and '`' and '{' right next to a
// and z: a range off by one fails here. é and ç are refused, not folded into E and C. The emoji
// does not fit in 16 bits, hence char32_t in the table.
INSTANTIATE_TEST_SUITE_P(
    Bordas, TeclaNaFaixa,
    ::testing::Values(Tecla{"maiusculaA", U'A', 1}, Tecla{"minusculaA", U'a', 1}, Tecla{"maiusculaZ", U'Z', 26},
                      Tecla{"minusculaZ", U'z', 26}, Tecla{"arrobaAntesDoA", U'@', 0},
                      Tecla{"colcheteDepoisDoZ", U'[', 0}, Tecla{"crase", U'`', 0}, Tecla{"chave", U'{', 0},
                      Tecla{"algarismo", U'1', 0}, Tecla{"enter", U'\r', 0}, Tecla{"backspace", U'\b', 0},
                      Tecla{"espaco", U' ', 0}, Tecla{"eAgudo", U'é', 0}, Tecla{"cCedilha", U'ç', 0},
                      Tecla{"emoji", U'😀', 0}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(FaixaDeLetras, letraJaUsadaBipaEAEscolhaContinuaComORelogioCorrendo)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    mesa.teclar(U'C');
    mesa.continuar();  // passa a vez: com um só jogador, volta para ele
    mesa.vista.focos.clear();
    mesa.teclar(U'C');
    EXPECT_EQ(mesa.vista.bipes, 1);
    EXPECT_EQ(mesa.vista.falas.last(), "Letra C já foi usada.");
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
    // The list was emptied just before the repeated C, so this single entry comes from the
    // refusal.
    EXPECT_EQ(mesa.vista.focos, std::vector<Fase>{Fase::Escolha});  // o foco volta à faixa
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    // C is letter 3, and appears once: the repeated key did not strike it out again.
    EXPECT_EQ(mesa.vista.riscadas, std::vector<int>{3});
}

TEST(FaixaDeLetras, letrasUsadasVoltamALivresNaPalavraSeguinte)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.naVezDe(0);
    for (char32_t letra : {U'C', U'A', U'S'}) {
        mesa.teclar(letra);
        // C gives "C---", A gives "CA-A", and both wait for a decision. S completes the word, and
        // pressing Continuar for it here would already bring the next word, before the checks
        // below.
        if (mesa.e().fase == Fase::Decisao)
            mesa.continuar();
    }
    ASSERT_EQ(mesa.e().fase, Fase::PalavraGanha);
    mesa.vista.restauracoes = 0;
    mesa.continuar();
    EXPECT_EQ(mesa.vista.restauracoes, 1);
    // The numbers of A, C and S, the three letters spent on the word before.
    for (int letra : {1, 3, 19})
        EXPECT_TRUE(mesa.e().letraLivre[letra]) << letra;
    mesa.teclar(U'C');
    EXPECT_EQ(mesa.e().padrao, "C---");
}

TEST(PalpiteDeLetra, letraCertaMostraTodasAsPosicoesELevaADecisao)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.naVezDe(0);
    mesa.teclar(U'A');
    EXPECT_EQ(mesa.e().padrao, "-A-A");
    // Counts positions, not letters: A is the 2nd and 4th letter of CASA.
    EXPECT_EQ(mesa.e().acertos, 2);
    EXPECT_EQ(mesa.e().fase, Fase::Decisao);
    EXPECT_EQ(mesa.vista.focos.back(), Fase::Decisao);  // o foco no Digitar
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_EQ(mesa.e().erros[0], 0);
    mesa.continuar();
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
}

TEST(PalpiteDeLetra, posicoesReveladasVemDaFormaExibida)
{
    // The guess is matched against the plain form and shown from the other: C is found at position
    // 2 and appears as Ç, A at positions 1 and 3 and appears as A and Ã.
    MesaSemJanela mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}});
    mesa.naVezDe(0);
    mesa.teclar(U'C');
    EXPECT_EQ(mesa.e().padrao, "-Ç--");
    mesa.continuar();
    mesa.teclar(U'A');
    EXPECT_EQ(mesa.e().padrao, "AÇÃ-");
}

TEST(PalpiteDeLetra, letraQueCompletaAPalavraGanhaAPalavraSemMudarOEstagio)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"OVO", "OVO"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    // Starting from 3 rather than 0 lets the last check catch a win that clears the errors as well
    // as one that adds to them.
    mesa.comErros(0, 3);
    mesa.teclar(U'O');
    mesa.continuar();
    mesa.teclar(U'V');
    EXPECT_EQ(mesa.e().padrao, "OVO");
    EXPECT_EQ(mesa.e().fase, Fase::PalavraGanha);
    EXPECT_EQ(mesa.vista.focos.back(), Fase::PalavraGanha);  // o foco no Continuar
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_EQ(mesa.e().erros[0], 3);
}

// Uma exibição com "-" onde a palavra tem letra: essa letra não muda o que se vê, e a vez passa
// sem decisão e sem erro.
TEST(PalpiteDeLetra, letraCertaQueNaoMudaOPadraoPassaAVez)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"AB", "A-"}});
    mesa.naVezDe(0);
    mesa.teclar(U'B');
    EXPECT_EQ(mesa.e().padrao, "--");
    EXPECT_EQ(mesa.e().erros[0], 0);
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
}

TEST(PalpiteDeLetra, letraErradaSobeUmEstagioEComecaAAnimacao)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.naVezDe(0);
    mesa.teclar(U'Z');
    EXPECT_EQ(mesa.e().erros[0], 1);
    EXPECT_EQ(mesa.e().fase, Fase::Animacao);
    EXPECT_TRUE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_TRUE(mesa.e().bonecoVisivel[0]);
    // The two clocks take turns: the player's time stops while the animation runs.
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
}

}
