// O que cada caixa de texto aceita, pela regra de engine/caixas.h, caso a caso nas bordas.
#include "engine/caixas.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Checks, value by value, which texts the name box and the word box accept. Each box has a table
// of rows, with a name, a text and the expected answer, and a single test that passes the text to
// cabeNaCaixaDoNome or cabeNaCaixaDaPalavra. The rows come mostly in pairs on both sides of a
// limit, so moving a limit by one makes a row fail.
struct Nome {
    const char* caso;
    const char16_t* texto;
    bool cabe;
};

void PrintTo(const Nome& n, std::ostream* saida)
{
    *saida << n.caso;
}

class CaixaDoNome : public ::testing::TestWithParam<Nome> {};

TEST_P(CaixaDoNome, aceitaSoOQueOArquivoGuardaSemControles)
{
    EXPECT_EQ(cabeNaCaixaDoNome(QString::fromUtf16(GetParam().texto)), GetParam().cabe);
}

// Space (U+0020) is accepted and U+001F, just before it, is not; likewise "~" (U+007E) and DEL
// (U+007F). The euro sign is U+20AC in Unicode but byte 80 in Windows-1252, so it fits, while Ł
// has no byte there.
INSTANTIATE_TEST_SUITE_P(
    Bordas, CaixaDoNome,
    ::testing::Values(Nome{"vazio", u"", true}, Nome{"comum", u"Ana", true},
                      Nome{"acentosECedilha", u"José Conceição", true}, Nome{"espacoOPrimeiroQueVale", u" ", true},
                      Nome{"tilAntesDoDel", u"~", true}, Nome{"euroDaFaixa80", u"€", true},
                      Nome{"nbspOPrimeiroDepoisDosC1", u"\u00A0", true}, Nome{"ypsilonTremaOUltimo", u"ÿ", true},
                      Nome{"unidadeSeparadora1F", u"Ana\u001F", false}, Nome{"tabulacao", u"\t", false},
                      Nome{"del", u"Ana\u007F", false}, Nome{"controleC1SemLetra81", u"\u0081", false},
                      Nome{"foraDoWindows1252", u"Łukasz", false},
                      // O registro do arquivo guarda 32: um a mais seria cortado na gravação.
                      Nome{"trintaEDoisCabem", u"Maria Eduarda Albuquerque Santos", true},
                      Nome{"trintaEDoisComAcentosCabem", u"João Conceição Araújo Brandão Sá", true},
                      Nome{"trintaETresNao", u"Maria Eduarda Albuquerque Santos!", false}),
    [](const auto& info) { return std::string(info.param.caso); });

struct Palavra {
    const char* caso;
    const char16_t* texto;
    bool cabe;
};

void PrintTo(const Palavra& p, std::ostream* saida)
{
    *saida << p.caso;
}

class CaixaDaPalavra : public ::testing::TestWithParam<Palavra> {};

// A palavra sorteada é CASA: até quatro maiúsculas de A a Z.
TEST_P(CaixaDaPalavra, aceitaSoMaiusculasAteOTamanhoDaPalavra)
{
    // The second argument sets the length limit: with CASA, CA fits and CASAS does not.
    EXPECT_EQ(cabeNaCaixaDaPalavra(QString::fromUtf16(GetParam().texto), "CASA"), GetParam().cabe);
}

// "@" (U+0040) comes just before A and "[" (U+005B) just after Z.
INSTANTIATE_TEST_SUITE_P(
    Bordas, CaixaDaPalavra,
    ::testing::Values(Palavra{"vazia", u"", true}, Palavra{"inteira", u"CASA", true}, Palavra{"meia", u"CA", true},
                      Palavra{"letraDeMais", u"CASAS", false}, Palavra{"minuscula", u"CASa", false},
                      Palavra{"primeiraEUltima", u"AZ", true}, Palavra{"antesDoA", u"@", false},
                      Palavra{"depoisDoZ", u"[", false}, Palavra{"acento", u"Ç", false}),
    [](const auto& info) { return std::string(info.param.caso); });

}
