// Uma caixa sem o foco mostra o começo do texto e nenhuma seleção, como quer que o mouse ou o Tab a tenham deixado.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const std::string NomeComprido = "Maria Eduarda de Albuquerque";

// O botão esquerdo apertado no começo da caixa e arrastado até passar da borda direita. Entre um evento
// e outro o laço de eventos roda, como na tela: o foco devolvido por outro controle chega no meio do arrasto.
void arrastarPelaCaixa(Mesa& mesa, QWidget* caixa)
{
    const int meio = caixa->height() / 2;
    QTest::mousePress(caixa, Qt::LeftButton, {}, QPoint(3, meio));
    mesa.processar();
    for (int x = 10; x <= caixa->width() + 40; x += 10) {
        QTest::mouseMove(caixa, QPoint(x, meio));
        mesa.processar();
    }
    QTest::mouseRelease(caixa, Qt::LeftButton, {}, QPoint(caixa->width() + 40, meio));
}

struct Gesto {
    const char* nome;
    std::function<void(Mesa&)> chegar;   // até a caixa, antes do gesto
    std::function<CaixaDeTexto*(Mesa&)> caixa;
    std::function<void(Mesa&, CaixaDeTexto*)> fazer;
};

void PrintTo(const Gesto& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

CaixaDeTexto* nome0(Mesa& m) { return m.c().caixasDeNome[0]; }
CaixaDeTexto* nome1(Mesa& m) { return m.c().caixasDeNome[1]; }
CaixaDeTexto* pista(Mesa& m) { return m.c().caixaDaPista; }

void naVez(Mesa& m) { m.naVezDe(0); }

void comUmaPista(Mesa& m)
{
    m.naVezDe(0);
    m.pistaDevida();
    m.avancar(4);
    ASSERT_TRUE(m.c().caixaDaPista->isEnabled());
}

void antesDoJogo(Mesa&) {}

const Gesto gestos[] = {
    {"nomeTravadoArrastado", naVez, nome0, [](Mesa& m, CaixaDeTexto* c) { arrastarPelaCaixa(m, c); }},
    {"pistaArrastada", comUmaPista, pista, [](Mesa& m, CaixaDeTexto* c) { arrastarPelaCaixa(m, c); }},
    {"nomeArrastadoEDeixadoPeloTab", antesDoJogo, nome1,
     [](Mesa& m, CaixaDeTexto* c) {
         arrastarPelaCaixa(m, c);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
     }},
    {"nomeAtravessadoPeloTab", antesDoJogo, nome1,
     [](Mesa&, CaixaDeTexto*) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
     }},
    {"nomeTravadoAlcancadoPeloShiftTab", naVez, [](Mesa& m) { return m.c().caixasDeNome[4]; },
     [](Mesa& m, CaixaDeTexto*) { QTest::keyClick(m.c().faixaDeLetras, Qt::Key_Backtab, Qt::ShiftModifier); }},
};

class CaixaSemFoco : public testing::TestWithParam<Gesto> {};

TEST_P(CaixaSemFoco, mostraOComecoSemSelecao)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA", "Uma pista comprida que passa da borda da caixa"}},
              {NomeComprido, NomeComprido, "", "", NomeComprido});
    mesa.abrir();
    GetParam().chegar(mesa);
    mesa.processar();
    CaixaDeTexto* caixa = GetParam().caixa(mesa);
    const QImage antes = caixa->grab().toImage();
    GetParam().fazer(mesa, caixa);
    mesa.processar();
    ASSERT_NE(QApplication::focusWidget(), caixa);
    EXPECT_FALSE(caixa->hasSelectedText()) << caixa->selectedText().toStdString();
    EXPECT_EQ(caixa->cursorPosition(), 0);
    EXPECT_TRUE(caixa->grab().toImage() == antes);
}

INSTANTIATE_TEST_SUITE_P(Gestos, CaixaSemFoco, testing::ValuesIn(gestos),
                         [](const auto& info) { return std::string(info.param.nome); });

// O Tab, nos dois sentidos, chega a uma caixa com o cursor no começo, sem selecionar o nome inteiro.
TEST(CaixaComFoco, peloTabMostraOComecoSemSelecao)
{
    for (const auto& [tecla, modificador] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}) {
        Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {NomeComprido, NomeComprido, NomeComprido, "", ""});
        mesa.abrir();
        mesa.c().caixasDeNome[tecla == Qt::Key_Tab ? 0 : 2]->setFocus();
        mesa.processar();
        QTest::keyClick(QApplication::focusWidget(), tecla, modificador);
        CaixaDeTexto* caixa = mesa.c().caixasDeNome[1];
        ASSERT_TRUE(caixa->hasFocus());
        EXPECT_FALSE(caixa->hasSelectedText()) << caixa->selectedText().toStdString();
        EXPECT_EQ(caixa->cursorPosition(), 0);
    }
}

}
