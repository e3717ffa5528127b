// As letras do Windows-1252 com que a ferramenta confere exibições e pistas: a de base e a caixa de cada uma.
#include "tools/palavras/letras.h"

#include <gtest/gtest.h>

namespace {

// Também as da faixa 0x80–0x9F (Š, Ž, Ÿ), que o Latin-1 não tem.
TEST(Letras, cadaLetraComMarcaTemSuaBase)
{
    EXPECT_EQ(Palavras::dobrado("\xC1\xC7\xC9\xD1\xD5\xDC\x8A\x8E\x9F"), "acenousz" "y");
    EXPECT_EQ(Palavras::dobrado("\xE1\xE7\xE9\xF1\xF5\xFC\x9A\x9E\xFF"), "acenousz" "y");
    EXPECT_EQ(Palavras::semMarca('\x9F'), 'Y');
    // Æ, ß e os sinais ficam como estão.
    EXPECT_EQ(Palavras::semMarca('\xC6'), '\xC6');
    EXPECT_EQ(Palavras::semMarca('\xDF'), '\xDF');
}

// × e ÷ estão no meio das letras do Latin-1, e não são letra de caixa nenhuma.
TEST(Letras, sinaisDeContaNoMeioDasLetrasNaoTemCaixa)
{
    EXPECT_FALSE(Palavras::maiuscula('\xD7'));
    EXPECT_FALSE(Palavras::minuscula('\xF7'));
    EXPECT_TRUE(Palavras::maiuscula('\xD6'));
    EXPECT_TRUE(Palavras::maiuscula('\xD8'));
    EXPECT_TRUE(Palavras::minuscula('\xF6'));
    EXPECT_TRUE(Palavras::minuscula('\xF8'));
}

}
