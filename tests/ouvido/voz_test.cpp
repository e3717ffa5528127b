// A velocidade do Orca em palavras por minuto do espeak-ng, e a duração medida no áudio que ele grava.
#include "voz.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Taxa {
    const char* nome;
    int doOrca;
    int palavrasPorMinuto;
};

class Velocidades : public ::testing::TestWithParam<Taxa> {};

// 50, a padrão do Orca, dá os 175 da linha de comando do espeak-ng; abaixo de 50 vale a escala de 80 a 170.
TEST_P(Velocidades, comoOSpeechDispatcherLeva)
{
    EXPECT_EQ(Ouvido::palavrasPorMinuto(GetParam().doOrca), GetParam().palavrasPorMinuto);
}

INSTANTIATE_TEST_SUITE_P(Voz, Velocidades,
                         ::testing::Values(Taxa{"minima", 0, 82}, Taxa{"lenta", 30, 136}, Taxa{"meio", 49, 170},
                                           Taxa{"padrao", 50, 175}, Taxa{"rapida", 80, 342},
                                           Taxa{"maxima", 99, 449}, Taxa{"acimaDaMaxima", 120, 449}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Mais depressa, a mesma fala dura menos; cada frase acaba depois da anterior e a última, com a fala.
TEST(Voz, duracaoMedidaNoAudio)
{
    if (std::system("command -v espeak-ng >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "sem espeak-ng";
    Ouvido::Voz voz;
    const std::string fala = "notificação Tempo esgotado. Vez de ANA.";
    const Ouvido::Duracao padrao = voz.medir(fala, Ouvido::palavrasPorMinuto(50));
    const Ouvido::Duracao rapida = voz.medir(fala, Ouvido::palavrasPorMinuto(80));
    ASSERT_EQ(padrao.fins.size(), 2U);
    EXPECT_GT(padrao.fins[0], 0.5);
    EXPECT_LT(padrao.fins[0], padrao.fins[1]);
    EXPECT_DOUBLE_EQ(padrao.fins[1], padrao.segundos);
    EXPECT_LT(rapida.segundos, padrao.segundos * 0.7);
    EXPECT_GT(voz.medir("notificação Vez de ANA. Palavra, traço, traço, traço.", 175).segundos,
              voz.medir("notificação Vez de ANA.", 175).segundos);
}

}
