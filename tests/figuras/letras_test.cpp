// A tira de letras: cada letra dentro das colunas e linhas que o esmaecimento cobre.
#include "figuras_do_jogo.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace FigurasDoJogo;

namespace {

const QImage& tira()
{
    static const QImage imagem = abrir("letras.png");
    return imagem;
}

// The initial values lie outside the cell, so the first black pixel replaces all four. A letter
// without black keeps them and matches no expected extent.
struct Extensao {
    int esquerda = 99, direita = -1, topo = 99, base = -1;
};

Extensao extensaoDaLetra(char letra)
{
    // Cells are 16 px wide in alphabetical order: 'C' starts at 16 × 2 = 32. The argument must be
    // a capital from A to Z.
    const int inicio = 16 * (letra - 'A');
    Extensao e;
    for (int y = 0; y < tira().height(); ++y)
        for (int x = 0; x < 16; ++x)
            if (tira().pixel(inicio + x, y) == Preto) {
                e.esquerda = std::min(e.esquerda, x);
                e.direita = std::max(e.direita, x);
                e.topo = std::min(e.topo, y);
                e.base = std::max(e.base, y);
            }
    return e;
}

// Comprimentos dos trechos pretos seguidos ao longo de uma linha ou coluna da célula.
std::vector<int> trechos(char letra, bool vertical, int indice)
{
    const int inicio = 16 * (letra - 'A');
    std::vector<int> resultado;
    int atual = 0;
    const int comprimento = vertical ? tira().height() : 16;
    // Goes one step past the end so that a run touching the last pixel is closed and stored. The
    // test i < comprimento comes first in the condition and prevents a read outside the cell.
    for (int i = 0; i <= comprimento; ++i) {
        const bool preto = i < comprimento && (vertical ? tira().pixel(inicio + indice, i) : tira().pixel(inicio + i, indice)) == Preto;
        if (preto)
            ++atual;
        else if (atual > 0) {
            resultado.push_back(atual);
            atual = 0;
        }
    }
    return resultado;
}

}

TEST(TiraDeLetras, TemVinteESeisCelulasSoDePretoEBranco)
{
    // 26 cells of 16 px make 416.
    ASSERT_EQ(tira().size(), QSize(416, 19));
    for (int y = 0; y < tira().height(); ++y)
        for (int x = 0; x < tira().width(); ++x)
            ASSERT_TRUE(tira().pixel(x, y) == Preto || tira().pixel(x, y) == Branco) << x << "," << y;
}

class LetraNaCelula : public testing::TestWithParam<char> {};

// O esmaecimento cobre as colunas 0–16 e linhas 1–16 da letra; a coluna 0 da vizinha não pode ter preto.
TEST_P(LetraNaCelula, OcupaExatamenteAsColunasELinhasDoDesenho)
{
    const char letra = GetParam();
    const Extensao e = extensaoDaLetra(letra);
    const int esquerda = letra == 'I' ? 3 : letra == 'T' ? 2 : 1;
    EXPECT_EQ(e.esquerda, esquerda);
    EXPECT_EQ(e.direita, 11 - esquerda);
    EXPECT_EQ(e.topo, 3);
    EXPECT_EQ(e.base, 16);
}

// Nenhum traço mais fino que 2 px na horizontal.
TEST_P(LetraNaCelula, NaoTemTracoDeUmPixelNaHorizontal)
{
    const char letra = GetParam();
    for (int y = 0; y < tira().height(); ++y)
        for (int trecho : trechos(letra, false, y))
            EXPECT_GE(trecho, 2) << letra << " linha " << y;
}

// Range leaves out its end, hence 'Z' + 1 to include Z. The cast is needed because the sum is an
// int and both ends must have the same type.
INSTANTIATE_TEST_SUITE_P(DeAaZ, LetraNaCelula, testing::Range('A', char('Z' + 1)),
                         [](const testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

struct Medida {
    char letra;
    bool vertical;
    int indice;  // linha y da tira, ou coluna x da célula
    // Run lengths in reading order, left to right or top to bottom.
    std::vector<int> esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Medida;
// otherwise failures would show the parameter as raw bytes.
void PrintTo(const Medida& medida, std::ostream* saida)
{
    *saida << medida.letra << (medida.vertical ? ", coluna " : ", linha ") << medida.indice;
}

class EspessuraDoTraco : public testing::TestWithParam<Medida> {};

TEST_P(EspessuraDoTraco, TemDoisPixels)
{
    const Medida& m = GetParam();
    // Comparing whole lists checks the number of strokes as well as their thickness.
    EXPECT_EQ(trechos(m.letra, m.vertical, m.indice), m.esperado);
}

// Each line is chosen to cross strokes squarely or nearly so: column 5 of E meets its three bars
// and gives {2, 2, 2}, while column 5 of H meets only the crossbar and gives {2}.
INSTANTIATE_TEST_SUITE_P(
    HastesEBarras, EspessuraDoTraco,
    testing::Values(Medida{'H', false, 6, {2, 2}}, Medida{'I', false, 10, {2}}, Medida{'L', false, 10, {2}},
                    Medida{'O', false, 10, {2, 2}}, Medida{'T', false, 12, {2}}, Medida{'U', false, 8, {2, 2}},
                    Medida{'V', false, 9, {2, 2}}, Medida{'X', false, 4, {2, 2}}, Medida{'E', true, 5, {2, 2, 2}},
                    Medida{'T', true, 3, {2}}, Medida{'F', true, 6, {2, 2}}, Medida{'H', true, 5, {2}}));
