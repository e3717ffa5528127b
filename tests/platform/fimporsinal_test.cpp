// Um SIGTERM, SIGINT ou SIGHUP vira uma chamada no laço de eventos, e o tratador antigo volta no fim.
#include "platform/fimporsinal.h"

#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class SinalDeFim : public ::testing::TestWithParam<int> {};

TEST_P(SinalDeFim, chegaAoLacoDeEventosUmaVezSoEDepoisVoltaOTratadorAntigo)
{
    int anotados = 0;
    const auto anterior = std::signal(GetParam(), SIG_IGN);
    {
        FimPorSinal fim([&] { ++anotados; });
        std::raise(GetParam());
        EXPECT_EQ(anotados, 0);  // nada corre dentro do tratador do sinal
        QCoreApplication::processEvents();
        EXPECT_EQ(anotados, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(anotados, 1);
    }
    EXPECT_EQ(std::signal(GetParam(), anterior), SIG_IGN);
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, SinalDeFim, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

}
