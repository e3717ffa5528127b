// O ícone em cada tamanho: a mesma cena de céu, chão, forca e boneco; os do tema de ícones, em PNG e em SVG,
// desenhados em escala e não o de 32 das janelas ampliado pixel a pixel.
#include "figuras_do_jogo.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace FigurasDoJogo;

namespace {

// As cores da cena, com folga para as bordas suaves e os degradês dos tamanhos grandes.
bool ceu(QRgb cor)
{
    return qBlue(cor) >= 200 && qGreen(cor) >= 200;
}

bool chao(QRgb cor)
{
    return qGreen(cor) >= 160 && qRed(cor) < 80 && qBlue(cor) < 80;
}

// No de 32 suave, os traços finos se misturam um pouco ao contorno escuro (128, 0, 0).
bool vermelho(QRgb cor)
{
    return qRed(cor) >= 160 && qGreen(cor) < 80 && qBlue(cor) < 80;
}

bool amarelo(QRgb cor)
{
    return qRed(cor) >= 200 && qGreen(cor) >= 200 && qBlue(cor) < 80;
}

struct PontoDaCena {
    const char* elemento;
    QPointF ondeNoIconeDe32;
    std::function<bool(QRgb)> cor;
};

const PontoDaCena Cena[] = {
    {"céu no alto", {16, 1}, ceu},
    {"céu à direita da forca", {29, 8}, ceu},
    {"chão à esquerda", {1, 30}, chao},
    {"chão à direita, mais alto", {30, 16}, chao},
    {"poste", {24, 15}, vermelho},
    {"viga", {12, 4}, vermelho},
    {"pé da forca", {27, 27.5}, vermelho},
    {"mão-francesa", {19.5, 8.5}, vermelho},
    {"corda", {5.5, 6.5}, vermelho},
    {"rosto", {5.5, 11}, amarelo},
    {"corpo", {5.5, 20.5}, vermelho},
    {"braço esquerdo", {2.5, 18.75}, vermelho},
    {"braço direito", {8.5, 18.75}, vermelho},
    {"perna esquerda", {3.7, 25.5}, vermelho},
    {"perna direita", {7.3, 25.5}, vermelho},
};

struct Tamanho {
    const char* arquivo;
    int lado;
};

void PrintTo(const Tamanho& tamanho, std::ostream* saida)
{
    *saida << tamanho.arquivo;
}

class IconeEmCadaTamanho : public testing::TestWithParam<Tamanho> {};

// Quadrados de 2 × 2 alinhados com mais de uma cor: nenhum no de 32 ampliado ao dobro ou ao quádruplo.
int quadradosMisturados(const QImage& imagem)
{
    int misturados = 0;
    for (int y = 0; y + 1 < imagem.height(); y += 2)
        for (int x = 0; x + 1 < imagem.width(); x += 2) {
            const QRgb cor = imagem.pixel(x, y);
            misturados += imagem.pixel(x + 1, y) != cor || imagem.pixel(x, y + 1) != cor
                          || imagem.pixel(x + 1, y + 1) != cor;
        }
    return misturados;
}

}

// Cada elemento da cena está no mesmo lugar, em proporção, em todos os tamanhos, e nada é transparente.
TEST_P(IconeEmCadaTamanho, MostraACenaNosMesmosLugares)
{
    const Tamanho& tamanho = GetParam();
    const QImage icone = abrir(tamanho.arquivo);
    ASSERT_EQ(icone.size(), QSize(tamanho.lado, tamanho.lado));
    EXPECT_TRUE(areaPintada(icone, [](QRgb cor) { return qAlpha(cor) != 255; }).isEmpty());
    const double escala = tamanho.lado / 32.0;
    for (const PontoDaCena& ponto : Cena) {
        const QPointF onde = ponto.ondeNoIconeDe32 * escala;
        const QPoint pixel(int(onde.x()), int(onde.y()));
        const QRgb cor = icone.pixel(pixel);
        EXPECT_TRUE(ponto.cor(cor)) << ponto.elemento << " em (" << pixel.x() << ", " << pixel.y() << "): #"
                                    << std::hex << cor;
    }
}

INSTANTIATE_TEST_SUITE_P(Todos, IconeEmCadaTamanho,
                         testing::Values(Tamanho{"icone.png", 32}, Tamanho{"icone-32.png", 32},
                                         Tamanho{"icone-48.png", 48}, Tamanho{"icone-64.png", 64},
                                         Tamanho{"icone-128.png", 128}, Tamanho{"icone-256.png", 256}),
                         [](const testing::TestParamInfo<Tamanho>& info) {
                             std::string nome = info.param.arquivo;
                             nome.erase(nome.find('.'));
                             std::replace(nome.begin(), nome.end(), '-', '_');
                             return nome;
                         });

// Os grandes são desenhados no seu tamanho: há bordas e degradês que não formam blocos de 2 × 2.
TEST(IconeDoTema, NaoEOIconeDe32Ampliado)
{
    for (const Tamanho tamanho : {Tamanho{"icone-48.png", 48}, Tamanho{"icone-64.png", 64},
                                  Tamanho{"icone-128.png", 128}, Tamanho{"icone-256.png", 256}}) {
        SCOPED_TRACE(tamanho.arquivo);
        const QImage icone = abrir(tamanho.arquivo);
        ASSERT_FALSE(icone.isNull());
        EXPECT_GT(quadradosMisturados(icone), tamanho.lado);
    }
}

// O de 32 do menu é a cena suave, como os maiores, e não o xadrez de 16 cores das janelas.
TEST(IconeDoTema, De32ESuaveComoOsMaiores)
{
    const QImage daJanela = abrir("icone.png");
    const QImage doMenu = abrir("icone-32.png");
    ASSERT_EQ(doMenu.size(), QSize(32, 32));
    // As duas linhas de cima são só céu: num degradê vertical, vizinhos da mesma linha têm a mesma cor.
    int xadrez = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x + 1 < 32; ++x)
            xadrez += doMenu.pixel(x, y) != doMenu.pixel(x + 1, y);
    EXPECT_EQ(xadrez, 0) << "o céu do de 32 do menu ainda é quadriculado";
    EXPECT_NE(daJanela, doMenu);
}

// O SVG é a mesma cena: desenhado a 256, fica a poucos tons do PNG de 256 em quase todo pixel.
TEST(IconeDoTema, SvgDesenhaAMesmaCenaQueOPng)
{
    QSvgRenderer svg(QString(PASTA_FIGURAS) + "/icone.svg");
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 32, 32));
    const QImage png = abrir("icone-256.png");
    QImage desenhado(png.size(), QImage::Format_ARGB32);
    desenhado.fill(Qt::transparent);
    QPainter pintor(&desenhado);
    svg.render(&pintor);
    pintor.end();
    int diferentes = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = png.pixel(x, y);
            const QRgb b = desenhado.pixel(x, y);
            const int distancia = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                                  + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            diferentes += distancia > 24;
        }
    EXPECT_LT(diferentes, png.width() * png.height() / 100) << "pixels longe do PNG: " << diferentes;
}
