// Caminhos para as mensagens: o UTF-8 passa, qualquer outro byte vem escapado, nunca some.
#include "data/caminholegivel.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Caso {
    const char* nome;
    // Built from a plain literal, so an embedded zero byte would end the input early unless a
    // length is given.
    std::string bytes;
    std::string texto;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as Caso.
void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class Legivel : public ::testing::TestWithParam<Caso> {};

TEST_P(Legivel, mostraOCaminhoInteiro)
{
    EXPECT_EQ(Arquivos::caminhoLegivel(GetParam().bytes), GetParam().texto);
}

// Each nome becomes a test name suffix, so it must be unique and alphanumeric. In "latin1", E7
// opens a three-byte sequence but "o" cannot continue it, so the four characters \xE7 are
// expected. The "del" literal is split because "b" is a hex digit and would join the \x7F escape.
INSTANTIATE_TEST_SUITE_P(
    Casos, Legivel,
    ::testing::Values(Caso{"ascii", "/home/ana/Zelvo", "/home/ana/Zelvo"},
                      Caso{"utf8", "/jogos/Pa\xC3\xA7oca/Zelvo", "/jogos/Pa\xC3\xA7oca/Zelvo"},
                      Caso{"quatroBytes", "/\xF0\x9F\x8E\xB2", "/\xF0\x9F\x8E\xB2"},
                      Caso{"latin1", "/jogos/Pa\xE7oca/Zelvo", "/jogos/Pa\\xE7oca/Zelvo"},
                      Caso{"sequenciaCortada", "/a\xC3", "/a\\xC3"},
                      Caso{"formaLonga", "/\xC0\xAF", "/\\xC0\\xAF"},
                      Caso{"formaLongaDeTresBytes", "/\xE0\x80\xAF", "/\\xE0\\x80\\xAF"},
                      Caso{"metadeDePar", "/\xED\xA0\x80", "/\\xED\\xA0\\x80"},
                      Caso{"controle", "/a\nb", "/a\\x0Ab"},
                      Caso{"del", "/a\x7F" "b", "/a\\x7Fb"},
                      Caso{"barraInvertida", "/a\\b", "/a\\x5Cb"},
                      Caso{"vazio", "", "."}),
    [](const auto& info) { return info.param.nome; });

}
