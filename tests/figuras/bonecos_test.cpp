// A folha de quadros: a grade que a animação copia e o boneco em cada etapa.
#include "figuras_do_jogo.h"

#include <QRegion>
#include <gtest/gtest.h>

using namespace FigurasDoJogo;

namespace {

// The function-local static reads and converts the sheet on the first call, and the tests then
// share that one image by reference.
const QImage& folha()
{
    static const QImage imagem = abrir("bonecos.png");
    return imagem;
}

// Goes from a pixel of the hanged figure to the same pixel of the winner: (23, 29) becomes (20,
// 40). Subtracting it goes back.
constexpr QPoint DeslocamentoDoVencedor(-3, 11);
// Covers x 9–32 and y 0–19 of the cell. With the figure lowered by 11 px, rows 11–19 of this area
// hold both crown and head, so black there is not compared.
const QRect LugarDaCoroa(9, 0, 24, 20);

// Compares the whole ARGB value, so a near shade or another alpha does not count. An image without
// pixels gives false.
bool temCor(const QImage& imagem, QRgb cor)
{
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) == cor)
                return true;
    return false;
}

}

TEST(FolhaDeQuadros, TemAsLinhasPretasDaGradeECelulasSemElas)
{
    // The size fits four columns of 48 px with five 1 px lines (4 × 48 + 5 = 197) and nine rows of
    // 96 px with ten lines (9 × 96 + 10 = 874).
    ASSERT_EQ(folha().size(), QSize(197, 874));
    // Union of the rectangles the animation copies; whatever remains outside it must be a grid
    // line.
    QRegion celulas;
    for (int etapa = 0; etapa < FolhaDeQuadros::Estagios; ++etapa)
        for (int quadro = 0; quadro < FolhaDeQuadros::QuadrosPorEstagio; ++quadro)
            celulas += FolhaDeQuadros::quadro(etapa, quadro);
    for (int y = 0; y < folha().height(); ++y)
        for (int x = 0; x < folha().width(); ++x)
            if (!celulas.contains(QPoint(x, y))) {
                ASSERT_EQ(folha().pixel(x, y), Preto) << x << "," << y;
            }
    // Cada borda de cada célula copiada tem branco: nenhuma linha da grade entra na cópia.
    for (int etapa = 0; etapa < FolhaDeQuadros::Estagios; ++etapa)
        for (int quadro = 0; quadro < FolhaDeQuadros::QuadrosPorEstagio; ++quadro) {
            const QImage c = celula(folha(), etapa, quadro);
            const int direita = c.width() - 1, baixo = c.height() - 1;
            // Four strips one pixel thick, one per side. A copy rectangle off by one would bring
            // in a strip of solid black line, with no white in it.
            for (const QRect& borda : {QRect(0, 0, c.width(), 1), QRect(0, baixo, c.width(), 1),
                                       QRect(0, 0, 1, c.height()), QRect(direita, 0, 1, c.height())})
                EXPECT_TRUE(temCor(c.copy(borda), Branco)) << etapa << "/" << quadro;
        }
}

TEST(FolhaDeQuadros, UsaSoAsSeisCoresDaFolha)
{
    for (int y = 0; y < folha().height(); ++y)
        for (int x = 0; x < folha().width(); ++x) {
            const QRgb cor = folha().pixel(x, y);
            // Exact equality also rejects blended edge pixels, which would have intermediate
            // values.
            ASSERT_TRUE(cor == Branco || cor == Preto || cor == Amarelo || cor == Oliva || cor == CinzaClaro ||
                        cor == CinzaEscuro)
                << x << "," << y;
        }
}

TEST(FolhaDeQuadros, PapelSeEnrolaParaOCantoDeBaixoEDeixaACelulaBranca)
{
    // The three rectangles keep x 0 and end at row 95 (33 + 63 = 56 + 40 = 96) while their top
    // goes down, so the paper shrinks towards the bottom left corner.
    EXPECT_EQ(areaPintada(celula(folha(), 0, 0), [](QRgb cor) { return cor != Branco; }), QRect(0, 0, 48, 96));
    EXPECT_EQ(areaPintada(celula(folha(), 0, 1), [](QRgb cor) { return cor != Branco; }), QRect(0, 33, 48, 63));
    EXPECT_EQ(areaPintada(celula(folha(), 0, 2), [](QRgb cor) { return cor != Branco; }), QRect(0, 56, 38, 40));
    // With no pixel accepted, areaPintada returns its default QRect, which is null.
    EXPECT_TRUE(areaPintada(celula(folha(), 0, 3), [](QRgb cor) { return cor != Branco; }).isNull());
}

// Cada etapa pronta guarda tudo da anterior; os quadros do meio mostram o lápis, o último não.
TEST(FolhaDeQuadros, LapisAcrescentaUmaParteAcadaEtapa)
{
    for (int etapa = 1; etapa <= 7; ++etapa) {
        const QImage pronta = celula(folha(), etapa, 3);
        EXPECT_FALSE(temCor(pronta, Amarelo)) << etapa;
        for (int quadro = 0; quadro < 3; ++quadro)
            EXPECT_TRUE(temCor(celula(folha(), etapa, quadro), Amarelo)) << etapa << "/" << quadro;
        // Stage 0 ends in a blank cell, so stage 1 has no earlier drawing to preserve.
        if (etapa == 1)
            continue;
        const QImage anterior = celula(folha(), etapa - 1, 3);
        int novos = 0;
        for (int y = 0; y < pronta.height(); ++y)
            for (int x = 0; x < pronta.width(); ++x) {
                if (anterior.pixel(x, y) == Preto)
                    ASSERT_EQ(pronta.pixel(x, y), Preto) << etapa << " perdeu " << x << "," << y;
                else if (pronta.pixel(x, y) == Preto)
                    ++novos;
            }
        // Without a minimum of new black pixels, a stage that merely repeated the previous one
        // would pass.
        EXPECT_GT(novos, 10) << etapa;
    }
}

TEST(FolhaDeQuadros, CorpoDoEnforcadoDesceEmLinhaDoPescocoAoQuadril)
{
    const QImage inteiro = celula(folha(), 7, 3);
    // Columns 23 and 24 are the middle pair of the 48 px cell. EXPECT lets the loop go on and name
    // every broken row.
    for (int y = 29; y <= 63; ++y)
        EXPECT_TRUE(inteiro.pixel(23, y) == Preto && inteiro.pixel(24, y) == Preto) << y;
    EXPECT_EQ(areaPintada(inteiro, [](QRgb cor) { return cor == Preto; }).top(), 0);
}

// O vencedor é o boneco inteiro 3 px à esquerda e 11 px abaixo, com a coroa por cima da cabeça.
TEST(FolhaDeQuadros, VencedorEOBonecoDeslocadoComCoroa)
{
    const QImage enforcado = celula(folha(), 7, 3);
    const QImage vencedor = celula(folha(), 8, 3);
    for (int y = 0; y < enforcado.height(); ++y)
        for (int x = 0; x < enforcado.width(); ++x) {
            const QPoint la = QPoint(x, y) + DeslocamentoDoVencedor;
            const bool debaixoDaCoroa = LugarDaCoroa.contains(la);
            // First direction: black in the hanged figure must reappear in the winner, unless the
            // crown may cover it.
            if (enforcado.pixel(x, y) == Preto && !debaixoDaCoroa) {
                ASSERT_EQ(vencedor.pixel(la), Preto) << x << "," << y;
            }
            const QPoint aqui = QPoint(x, y) - DeslocamentoDoVencedor;
            if (vencedor.pixel(x, y) == Preto && !LugarDaCoroa.contains(x, y)) {
                // Opposite direction: the winner may have no extra black outside the crown. The
                // bounds test comes first because the shift can leave the cell: x 47 goes back to
                // 50, and any y below 11 becomes negative.
                ASSERT_TRUE(enforcado.rect().contains(aqui) && enforcado.pixel(aqui) == Preto) << x << "," << y;
            }
        }
    // The figure stands on the last row of the cell.
    EXPECT_EQ(areaPintada(vencedor, [](QRgb cor) { return cor == Preto; }).bottom(), 95);
}

TEST(FolhaDeQuadros, CoroaFicaSobreACabecaNosDoisUltimosQuadros)
{
    for (int quadro : {2, 3}) {
        const QImage c = celula(folha(), 8, quadro);
        const QRect ouro = areaPintada(c, [](QRgb cor) { return cor == Amarelo || cor == Oliva; });
        // QRect::contains refuses a null rectangle, so a frame without any gold fails here too.
        EXPECT_TRUE(LugarDaCoroa.contains(ouro)) << quadro;
        EXPECT_GE(ouro.width(), 20) << quadro;
        EXPECT_GE(ouro.height(), 16) << quadro;
        // Acima da cabeça, que começa em y 11, só há coroa.
        const QImage topo = c.copy(0, 0, c.width(), 11);
        // The strip is copied from (0, 0), so its coordinates are still those of the cell and can
        // be compared with LugarDaCoroa directly.
        EXPECT_TRUE(LugarDaCoroa.contains(areaPintada(topo, [](QRgb cor) { return cor != Branco; }))) << quadro;
    }
    // Nos dois primeiros quadros a coroa está nas mãos, abaixo do alto da cabeça.
    for (int quadro : {0, 1})
        EXPECT_GT(areaPintada(celula(folha(), 8, quadro), [](QRgb cor) { return cor == Amarelo; }).top(), 11) << quadro;
}
