// Figuras da abertura, do ícone, dos cursores de escrita e da pista piscando: tamanhos, cores e
// os pontos de que a abertura e a janela do jogo dependem.
#include "figuras_do_jogo.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <algorithm>

using namespace FigurasDoJogo;

namespace {

bool transparente(QRgb cor)
{
    return qAlpha(cor) == 0;
}

struct FiguraEsperada {
    const char* arquivo;
    int largura;
    int altura;
    QList<QRgb> cores;
    bool cursor;  // só os cursores têm pixels transparentes
};

void PrintTo(const FiguraEsperada& figura, std::ostream* saida)
{
    *saida << figura.arquivo;
}

const QList<QRgb> CoresDaCaneta{Preto, Branco, CinzaEscuro, CinzaClaro, VermelhoEscuro, Roxo, Vermelho, Magenta};
const QList<QRgb> CoresDoLapis{Preto, Branco, CinzaEscuro, CinzaClaro, VermelhoEscuro, Roxo, Vermelho, Amarelo};

class FiguraDaAbertura : public testing::TestWithParam<FiguraEsperada> {};

}

// Cada figura tem o tamanho que a janela reserva e só as cores da sua lista.
TEST_P(FiguraDaAbertura, TemOTamanhoEAsCoresCombinados)
{
    const FiguraEsperada& esperada = GetParam();
    const QImage figura = abrir(esperada.arquivo);
    ASSERT_EQ(figura.size(), QSize(esperada.largura, esperada.altura));
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb cor = figura.pixel(x, y);
            if (esperada.cursor && transparente(cor))
                continue;
            ASSERT_TRUE(esperada.cores.contains(cor))
                << "cor #" << std::hex << cor << std::dec << " em (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Todas, FiguraDaAbertura,
    testing::Values(FiguraEsperada{"icone.png", 32, 32, {Ciano, Branco, Verde, Vermelho, Amarelo}, false},
                    FiguraEsperada{"titulo.png", 320, 200, {Marinho, Preto, Branco, CinzaEscuro}, false},
                    FiguraEsperada{"cartao.png", 200, 128, {CinzaClaro, Preto, Branco, CinzaEscuro}, false},
                    FiguraEsperada{"credito.png", 256, 96, {Marinho, Preto, Branco}, false},
                    FiguraEsperada{"escrita1.png", 32, 32, CoresDaCaneta, true},
                    FiguraEsperada{"escrita1-16.png", 16, 16, CoresDaCaneta, true},
                    FiguraEsperada{"escrita2.png", 32, 32, CoresDoLapis, true},
                    FiguraEsperada{"escrita2-16.png", 16, 16, CoresDoLapis, true},
                    FiguraEsperada{"pisca0.png", 44, 44, {CinzaClaro, Amarelo}, false},
                    FiguraEsperada{"pisca1.png", 44, 44, {CinzaClaro, Amarelo}, false},
                    FiguraEsperada{"pisca2.png", 44, 44, {CinzaClaro, Amarelo}, false}),
    [](const testing::TestParamInfo<FiguraEsperada>& info) {
        return QString(info.param.arquivo).section('.', 0, 0).remove('-').toStdString();
    });

// Os cursores deixam ver o que está por baixo nos cantos e apontam com um pixel pintado.
TEST(CursorDeEscrita, TransparenteNosCantosComPontoAtivoSobreODesenho)
{
    for (const char* arquivo : {"escrita1.png", "escrita1-16.png", "escrita2.png", "escrita2-16.png"}) {
        SCOPED_TRACE(arquivo);
        const QImage gravado(QString(PASTA_FIGURAS) + "/" + arquivo);
        const QImage cursor = abrir(arquivo);
        const int ultimo = cursor.width() - 1;
        for (QPoint canto : {QPoint(0, 0), QPoint(ultimo, 0), QPoint(0, ultimo), QPoint(ultimo, ultimo)})
            EXPECT_TRUE(transparente(cursor.pixel(canto))) << canto.x() << "," << canto.y();
        const QStringList partes = gravado.text("PontoAtivo").split(',');
        ASSERT_EQ(partes.size(), 2);
        const QPoint ponto(partes[0].toInt(), partes[1].toInt());
        ASSERT_TRUE(cursor.rect().contains(ponto)) << ponto.x() << "," << ponto.y();
        EXPECT_FALSE(transparente(cursor.pixel(ponto)));
    }
}

// O ícone serve também ao arquivo do programa: nenhum pixel transparente.
TEST(IconeDasJanelas, NaoTemTransparencia)
{
    const QImage icone = abrir("icone.png");
    EXPECT_TRUE(areaPintada(icone, transparente).isEmpty());
}

// O fundo marinho se confunde com a janela; o ponto secreto (x 200–224, y 24–48) cai sobre o desenho.
TEST(FiguraDoTitulo, DesenhoSobOPontoSecretoEMarinhoNoResto)
{
    const QImage titulo = abrir("titulo.png");
    const QRect pontoSecreto(QPoint(200, 24), QPoint(224, 48));
    EXPECT_FALSE(areaPintada(titulo.copy(pontoSecreto), [](QRgb cor) { return cor != Marinho; }).isEmpty());
    for (QPoint canto : {QPoint(0, 0), QPoint(319, 0), QPoint(0, 199), QPoint(319, 199)})
        EXPECT_EQ(titulo.pixel(canto), Marinho);
    const QRect monograma(QPoint(73, 6), QPoint(222, 89));
    const QRect nomeEVersao(QPoint(32, 112), QPoint(265, 160));
    for (int y = 0; y < titulo.height(); ++y)
        for (int x = 0; x < titulo.width(); ++x)
            if (!monograma.contains(x, y) && !nomeEVersao.contains(x, y)) {
                ASSERT_EQ(titulo.pixel(x, y), Marinho) << x << "," << y;
            }
}

namespace {

struct Moldura {
    const char* arquivo;
    QRect caixa;
    QRgb cimaEsquerda;
    QRgb baixoDireita;
};

void PrintTo(const Moldura& moldura, std::ostream* saida)
{
    *saida << moldura.arquivo << " (" << moldura.caixa.left() << ", " << moldura.caixa.top() << ")";
}

class MolduraDeUmPixel : public testing::TestWithParam<Moldura> {};

}

// Quadros fundos (preto em cima e à esquerda) e a borda alta do cartão, linha por linha.
TEST_P(MolduraDeUmPixel, TemAsLinhasNasCoresCombinadas)
{
    const Moldura& moldura = GetParam();
    const QImage figura = abrir(moldura.arquivo);
    const QRect& caixa = moldura.caixa;
    // Os cantos ficam de fora: cada desenho pode dá-los a uma ou outra linha.
    for (int x = caixa.left() + 1; x < caixa.right(); ++x) {
        EXPECT_EQ(figura.pixel(x, caixa.top()), moldura.cimaEsquerda) << "x " << x;
        EXPECT_EQ(figura.pixel(x, caixa.bottom()), moldura.baixoDireita) << "x " << x;
    }
    for (int y = caixa.top() + 1; y < caixa.bottom(); ++y) {
        EXPECT_EQ(figura.pixel(caixa.left(), y), moldura.cimaEsquerda) << "y " << y;
        EXPECT_EQ(figura.pixel(caixa.right(), y), moldura.baixoDireita) << "y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Abertura, MolduraDeUmPixel,
    testing::Values(Moldura{"credito.png", QRect(QPoint(34, 23), QPoint(213, 71)), Preto, Branco},
                    Moldura{"cartao.png", QRect(QPoint(42, 35), QPoint(166, 121)), Preto, Branco},
                    Moldura{"cartao.png", QRect(QPoint(0, 0), QPoint(199, 127)), CinzaEscuro, Preto},
                    Moldura{"cartao.png", QRect(QPoint(1, 1), QPoint(198, 126)), Branco, CinzaEscuro}));

// As duas linhas brancas do crédito ficam nas suas faixas, centradas no quadro; fora dele, só marinho.
TEST(QuadroDeCredito, LinhasBrancasCentradasNasSuasFaixas)
{
    const QImage credito = abrir("credito.png");
    const auto branco = [](QRgb cor) { return cor == Branco; };
    const QRect quadro(QPoint(34, 23), QPoint(213, 71));
    const QRect interior = quadro.adjusted(1, 1, -1, -1);
    for (int y = 0; y < credito.height(); ++y)
        for (int x = 0; x < credito.width(); ++x)
            if (!quadro.contains(x, y)) {
                ASSERT_EQ(credito.pixel(x, y), Marinho) << x << "," << y;
            }
    for (const auto& [topo, base] : {std::pair{29, 41}, std::pair{49, 62}}) {
        SCOPED_TRACE(topo);
        const QRect faixa(QPoint(interior.left(), topo), QPoint(interior.right(), base));
        const QRect texto = areaPintada(credito.copy(faixa), branco).translated(faixa.topLeft());
        EXPECT_EQ(texto.top(), topo);
        EXPECT_EQ(texto.bottom(), base);
        EXPECT_LE(std::abs((texto.left() - quadro.left()) - (quadro.right() - texto.right())), 1);
    }
    EXPECT_TRUE(areaPintada(credito.copy(QRect(QPoint(35, 42), QPoint(212, 48))), branco).isEmpty());
}
