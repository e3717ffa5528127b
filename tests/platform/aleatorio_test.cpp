// O sorteio: uniforme em [0, 1), a mesma sequência para a mesma semente, outra para outra fração de segundo.
#include "platform/aleatorio.h"

#include <gtest/gtest.h>

namespace {

// Duas palavras sorteadas no mesmo segundo (dois jogos abertos juntos numa sala) não saem iguais só por isso.
TEST(Aleatorio, semeadoPeloRelogioComAsFracoesDoSegundo)
{
    Aleatorio um, igual, outro;
    um.semear(1234.25);
    igual.semear(1234.25);
    outro.semear(1234.75);
    const double primeiro = um.proximo();
    EXPECT_EQ(primeiro, igual.proximo());
    EXPECT_NE(primeiro, outro.proximo());
    for (int i = 0; i < 1000; ++i) {
        const double x = um.proximo();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

}
