// O foco só vai aonde o jogo o põe: desabilitado o controle que o tinha, a janela fica com ele.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/temporizador.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Momento {
    const char* nome;
    std::array<std::string, 5> nomes;
    std::function<void(Mesa&)> chegar;
};

void PrintTo(const Momento& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

void errarLetra(Mesa& mesa)
{
    QTest::keyClick(mesa.c().Picture1, Qt::Key_B);
    mesa.processar();
}

// Na digitação da palavra, com a caixa de pista já habilitada por uma pista.
void digitarDepoisDeUmaPista(Mesa& mesa)
{
    QTest::keyClick(mesa.c().Picture1, Qt::Key_A);
    mesa.pistaDevida();
    mesa.avancar(4);
    ASSERT_TRUE(mesa.c().Text3->isEnabled());
    mesa.c().Command1->click();
    mesa.processar();
    ASSERT_TRUE(mesa.c().Text2->hasFocus());
}

const Momento momentos[] = {
    {"primeiraLetraDoJogo", {"Ana", "Bia", "", "", ""}, errarLetra},
    {"tempoEsgotadoNaEscolha", {"Ana", "Bia", "", "", ""}, [](Mesa& m) { m.avancar(40); }},
    {"tempoEsgotadoNaDigitacao", {"Ana", "Bia", "", "", ""},
     [](Mesa& m) {
         digitarDepoisDeUmaPista(m);
         m.avancar(40);
     }},
    {"palavraEnviadaDepoisDeUmaPista", {"Ana", "Bia", "", "", ""},
     [](Mesa& m) {
         digitarDepoisDeUmaPista(m);
         QTest::keyClicks(m.c().Text2, "CASO");
         QTest::keyClick(m.c().Text2, Qt::Key_Return);
         m.processar();
     }},
    {"fimDeJogo", {"Ana", "", "", "", ""},
     [](Mesa& m) {
         m.comErros(0, 6);
         errarLetra(m);
         m.avancar(2.4);
         ASSERT_TRUE(m.c().Command3->isVisible());
     }},
};

class FocoGuardado : public testing::TestWithParam<Momento> {};

TEST_P(FocoGuardado, nenhumOutroControleFicaComOFocoNemRealcado)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, GetParam().nomes);
    mesa.abrir();
    mesa.primeiroJogador(0);
    mesa.c().Command3->setFocus();
    mesa.jogar();
    ASSERT_TRUE(mesa.c().Picture1->hasFocus());
    GetParam().chegar(mesa);
    mesa.processar();
    EXPECT_EQ(QApplication::focusWidget(), mesa.janela.get())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "ninguém");
    for (const CaixaDeTexto* nome : mesa.c().Text1)
        EXPECT_TRUE(nome->selectedText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Momentos, FocoGuardado, testing::ValuesIn(momentos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Depois da animação, o jogo dá o foco à faixa da vez seguinte, e é lá que ele fica.
TEST(FocoGuardado, aVezSeguinteLevaOFocoParaAFaixa)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.abrir();
    mesa.jogar();
    errarLetra(mesa);
    ASSERT_TRUE(mesa.janela->hasFocus());
    mesa.avancar(2.4);
    EXPECT_TRUE(mesa.c().Picture1->hasFocus());
}

// O Tab do jogador segue a ordem de tabulação de sempre.
TEST(FocoGuardado, tabContinuaAndandoPelosControles)
{
    Mesa mesa;
    mesa.abrir();
    ASSERT_TRUE(mesa.c().Text1[0]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(mesa.c().Text1[1]->hasFocus());
}

}
