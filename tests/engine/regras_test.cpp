// Os números do jogo como os jogadores os conhecem, numa tabela só: o único teste que os diz. Os outros
// testes do jogo os tiram de engine/regras.h; mudar uma regra muda só a linha dela aqui.
#include "engine/regras.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Holds each rule number of the game against a literal written by hand, so that a changed rule
// fails under its own name. A row pairs a value read or worked out from Regras with the number
// expected of it, and the parameterized test runs once per row, comparing the two. Rows share no
// state, so their order is free.
struct Numero {
    // Also becomes the test's name suffix, so it must be unique in the table and use only ASCII
    // letters, digits or underscores.
    const char* regra;
    int valor;
    int comoOsJogadoresConhecem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Numero's namespace;
// without it, a failure would show the struct's raw bytes.
void PrintTo(const Numero& numero, std::ostream* saida)
{
    *saida << numero.regra;
}

class NumeroDoJogo : public ::testing::TestWithParam<Numero> {};

TEST_P(NumeroDoJogo, ehOQueOsJogadoresConhecem)
{
    EXPECT_EQ(GetParam().valor, GetParam().comoOsJogadoresConhecem);
}

// Kept apart from VelocidadeInicial, so a new initial speed fails only its own row while the rows
// about speed three still measure speed three.
constexpr int VelocidadeTres = 3;

// Derived rows multiply before dividing: a turn at speed three is (9 + 1) * 4000 / 1000 = 40
// seconds.
INSTANTIATE_TEST_SUITE_P(
    Regras, NumeroDoJogo,
    ::testing::Values(
        Numero{"deUmACincoJogadores", Regras::Jogadores, 5}, Numero{"asLetrasDeAaZ", Regras::Letras, 26},
        Numero{"tresPistasPorPalavra", Regras::PistasPorPalavra, 3},
        Numero{"oSetimoErroEnforca", Regras::EstagioEnforcado, 7},
        Numero{"oVencedorNoOitavoEstagio", Regras::EstagioVencedor, 8},
        Numero{"aContagemComecaNoNove", Regras::ContagemDaVez, 9},
        Numero{"aVelocidadeVaiDeZero", Regras::VelocidadeMinima, 0},
        Numero{"aVelocidadeVaiAteDez", Regras::VelocidadeMaxima, 10},
        Numero{"aJanelaAbreNaVelocidadeTres", Regras::VelocidadeInicial, 3},
        Numero{"naVelocidadeTresUmTiqueACadaQuatroSegundos", Regras::milissegundosPorTique(VelocidadeTres), 4000},
        Numero{"naVelocidadeZeroUmTiquePorSegundo", Regras::milissegundosPorTique(0), 1000},
        Numero{"naVelocidadeDezOnzeSegundosPorTique", Regras::milissegundosPorTique(10), 11000},
        // Do 9 ao 0 e o estouro no tique seguinte: dez tiques.
        Numero{"naVelocidadeTresAVezDuraQuarentaSegundos",
               (Regras::ContagemDaVez + 1) * Regras::milissegundosPorTique(VelocidadeTres) / 1000, 40},
        Numero{"naVelocidadeTresUmaPistaACadaOitentaSegundos", Regras::segundosEntrePistas(VelocidadeTres), 80},
        Numero{"naVelocidadeZeroUmaPistaACadaVinteSegundos", Regras::segundosEntrePistas(0), 20},
        Numero{"quatroQuadrosPorAnimacao", Regras::QuadrosDaAnimacao, 4},
        Numero{"umQuadroACada600ms", Regras::MilissegundosPorQuadro, 600},
        Numero{"aAnimacaoDura2400ms", Regras::QuadrosDaAnimacao * Regras::MilissegundosPorQuadro, 2400},
        Numero{"aSetaDaPistaTemTresQuadros", Regras::QuadrosDoPisca, 3},
        Numero{"aSetaTrocaDeQuadroACada500ms", Regras::MilissegundosDoPisca, 500},
        Numero{"aSetaPiscaCincoSegundos", static_cast<int>(Regras::SegundosPiscando), 5}),
    [](const ::testing::TestParamInfo<Numero>& info) { return std::string(info.param.regra); });

}
