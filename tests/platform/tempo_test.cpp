// O tempo virtual: tiques em ordem, ligar recomeça o intervalo, o relógio não volta à meia-noite.
#include "tempovirtual.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Pins down the virtual clock that the speech queue tests run on: avancar moves it by seconds and
// runs the ticks falling due on the way, while timer intervals are in milliseconds.
TEST(TempoVirtual, disparaCadaTiqueVencidoEmOrdemComORelogioNoInstanteDele)
{
    TempoVirtual tempo(100);
    auto rapido = tempo.novoTemporizador();
    auto lento = tempo.novoTemporizador();
    std::string ordem;
    std::vector<double> instantes;
    rapido->aoTique = [&] { ordem += 'r'; instantes.push_back(tempo.agora()); };
    lento->aoTique = [&] { ordem += 'L'; instantes.push_back(tempo.agora()); };
    rapido->setInterval(600);
    lento->setInterval(1500);
    rapido->setEnabled(true);
    lento->setEnabled(true);
    tempo.avancar(3.0);
    // Fast ticks fall at 0.6, 1.2, 1.8, 2.4 and 3.0, slow ones at 1.5 and 3.0: a tick due exactly
    // at the end still runs, and the slow one wins the tie.
    EXPECT_EQ(ordem, "rrLrrLr");
    EXPECT_DOUBLE_EQ(instantes.front(), 100.6);
    EXPECT_DOUBLE_EQ(tempo.agora(), 103.0);
}

TEST(TempoVirtual, ligarOuMudarOIntervaloRecomecaAContagem)
{
    TempoVirtual tempo(0);
    auto t = tempo.novoTemporizador();
    int tiques = 0;
    t->aoTique = [&] { ++tiques; };
    t->setInterval(4000);
    t->setEnabled(true);
    tempo.avancar(3);
    // Enabling again at 3 moves the tick from 4 to 7, so none has come by 6.
    t->setEnabled(true);
    tempo.avancar(3);
    EXPECT_EQ(tiques, 0);
    // Changed at 6, so the tick is now due at 8.
    t->setInterval(2000);
    tempo.avancar(1.9);
    EXPECT_EQ(tiques, 0);
    tempo.avancar(0.1);
    EXPECT_EQ(tiques, 1);
}

TEST(TempoVirtual, umTiqueQueDesligaOTemporizadorEncerraOsTiques)
{
    TempoVirtual tempo(0);
    auto t = tempo.novoTemporizador();
    int tiques = 0;
    t->aoTique = [&] { if (++tiques == 2) t->setEnabled(false); };
    t->setInterval(500);
    t->setEnabled(true);
    // Room for 20 ticks, but the second, at 1.0, is the last.
    tempo.avancar(10);
    EXPECT_EQ(tiques, 2);
    EXPECT_FALSE(t->isEnabled());
}

TEST(TempoVirtual, passaDaMeiaNoiteSemVoltarAZero)
{
    TempoVirtual tempo(86399);
    // A day has 86400 s, so a wrapping clock would read 1.
    tempo.avancar(2);
    EXPECT_DOUBLE_EQ(tempo.agora(), 86401);
}

}
