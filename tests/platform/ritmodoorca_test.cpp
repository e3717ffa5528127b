// A velocidade do Orca lida das preferências dele, e a razão que a fila de falas segue.
#include "platform/ritmodoorca.h"

#include <gtest/gtest.h>

namespace {

// Checks two functions: one turns an Orca speed into a ratio to the pace at speed 50, the other
// digs the speed out of the preferences text and falls back to 50.
TEST(RitmoDoOrca, velocidadePadraoERazoesDasOutras)
{
    EXPECT_DOUBLE_EQ(ritmoDaVelocidadeDoOrca(50), 1.0);
    // 30 e 80: 136 e 342 palavras por minuto do espeak-ng, contra 175 na padrão.
    EXPECT_DOUBLE_EQ(ritmoDaVelocidadeDoOrca(30), 136.0 / 175.0);
    EXPECT_DOUBLE_EQ(ritmoDaVelocidadeDoOrca(80), 342.0 / 175.0);
    // The ratio stops growing at the top: 150 counts as 99.
    EXPECT_DOUBLE_EQ(ritmoDaVelocidadeDoOrca(150), ritmoDaVelocidadeDoOrca(99));
}

struct Preferencias {
    const char* nome;
    const char* texto;
    int velocidade;
};

class LidaDasPreferencias : public ::testing::TestWithParam<Preferencias> {};

TEST_P(LidaDasPreferencias, davelocidadeDoPerfilAtivo)
{
    EXPECT_EQ(velocidadeDasPreferencias(GetParam().texto), GetParam().velocidade);
}

// In the second text the last item of activeProfile, rapido, is the key into profiles, which gives
// 95 although default has 80. Without general, the default profile is read. A missing rate, text
// that is not JSON and a rate given as a string all end in 50.
INSTANTIATE_TEST_SUITE_P(
    Orca, LidaDasPreferencias,
    ::testing::Values(
        Preferencias{"doPerfilPadrao", R"({"profiles": {"default": {"voices": {"default": {"rate": 80}}}}})", 80},
        Preferencias{"doPerfilAtivo",
                     R"({"general": {"activeProfile": ["Rápido", "rapido"]},
                         "profiles": {"default": {"voices": {"default": {"rate": 80}}},
                                      "rapido": {"voices": {"default": {"rate": 95}}}}})",
                     95},
        Preferencias{"semVelocidadeEAPadrao", R"({"profiles": {"default": {"voices": {"default": {}}}}})", 50},
        Preferencias{"arquivoQueNaoEJson", "rate: 80", 50},
        Preferencias{"velocidadeQueNaoENumero", R"({"profiles": {"default": {"voices": {"default": {"rate": "80"}}}}})",
                     50}),
    [](const ::testing::TestParamInfo<Preferencias>& info) { return std::string(info.param.nome); });

}
