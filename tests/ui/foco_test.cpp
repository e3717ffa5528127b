// O foco só vai aonde o jogo o põe: a faixa ou a caixa da palavra desabilitadas o guardam.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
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
    QWidget* (*guarda)(Mesa&);  // o controle desabilitado que fica com o foco
};

void PrintTo(const Momento& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

void errarLetra(Mesa& mesa)
{
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_B);
    mesa.processar();
}

// Na digitação da palavra, com a caixa de pista já habilitada por uma pista.
void digitarDepoisDeUmaPista(Mesa& mesa)
{
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A);
    mesa.pistaDevida();
    mesa.avancar(4);
    ASSERT_TRUE(mesa.c().caixaDaPista->isEnabled());
    mesa.c().botaoDigitar->click();
    mesa.processar();
    ASSERT_TRUE(mesa.c().caixaDaPalavra->hasFocus());
}

QWidget* faixa(Mesa& mesa)
{
    return mesa.c().faixaDeLetras;
}

QWidget* caixaDaPalavra(Mesa& mesa)
{
    return mesa.c().caixaDaPalavra;
}

const Momento momentos[] = {
    {"primeiraLetraDoJogo", {"Ana", "Bia", "", "", ""}, errarLetra, faixa},
    {"tempoEsgotadoNaEscolha", {"Ana", "Bia", "", "", ""}, [](Mesa& m) { m.avancar(40); }, faixa},
    {"tempoEsgotadoNaDigitacao", {"Ana", "Bia", "", "", ""},
     [](Mesa& m) {
         digitarDepoisDeUmaPista(m);
         m.avancar(40);
     },
     caixaDaPalavra},
    {"palavraEnviadaDepoisDeUmaPista", {"Ana", "Bia", "", "", ""},
     [](Mesa& m) {
         digitarDepoisDeUmaPista(m);
         QTest::keyClicks(m.c().caixaDaPalavra, "CASO");
         QTest::keyClick(m.c().caixaDaPalavra, Qt::Key_Return);
         m.processar();
     },
     caixaDaPalavra},
    {"fimDeJogo", {"Ana", "", "", "", ""},
     [](Mesa& m) {
         m.comErros(0, 6);
         errarLetra(m);
         m.avancar(2.4);
         ASSERT_TRUE(m.c().botaoJogar->isVisible());
     },
     faixa},
};

class FocoGuardado : public testing::TestWithParam<Momento> {};

TEST_P(FocoGuardado, nenhumOutroControleFicaComOFocoNemRealcado)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, GetParam().nomes);
    mesa.abrir();
    mesa.primeiroJogador(0);
    mesa.c().botaoJogar->setFocus();
    mesa.jogar();
    ASSERT_TRUE(mesa.c().faixaDeLetras->hasFocus());
    GetParam().chegar(mesa);
    mesa.processar();
    EXPECT_EQ(QApplication::focusWidget(), GetParam().guarda(mesa))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "ninguém");
    for (const CaixaDeTexto* nome : mesa.c().caixasDeNome)
        EXPECT_TRUE(nome->selectedText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Momentos, FocoGuardado, testing::ValuesIn(momentos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Conta as chegadas e saídas do foco num controle: é o que o leitor de tela anuncia.
class ContadorDeFoco : public QObject {
public:
    int mudancas = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        mudancas += evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut;
        return false;
    }
};

// Do erro até a vez seguinte a faixa não perde o foco: nem a janela nem a faixa são anunciadas de novo.
TEST(FocoGuardado, aFaixaGuardaOFocoDuranteAAnimacao)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.abrir();
    mesa.jogar();
    ASSERT_TRUE(mesa.c().faixaDeLetras->hasFocus());
    ContadorDeFoco contador;
    mesa.c().faixaDeLetras->installEventFilter(&contador);
    errarLetra(mesa);
    ASSERT_TRUE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_FALSE(mesa.c().faixaDeLetras->isEnabled());
    EXPECT_TRUE(mesa.c().faixaDeLetras->hasFocus());
    mesa.avancar(2.4);
    EXPECT_TRUE(mesa.c().faixaDeLetras->isEnabled());
    EXPECT_TRUE(mesa.c().faixaDeLetras->hasFocus());
    EXPECT_EQ(contador.mudancas, 0);
}

// A palavra enviada: a caixa desabilitada guarda o foco até o Continuar, sem passar pela janela.
TEST(FocoGuardado, aCaixaDaPalavraGuardaOFocoDuranteAAnimacao)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    ContadorDeFoco contador;
    mesa.c().caixaDaPalavra->installEventFilter(&contador);
    QTest::keyClicks(mesa.c().caixaDaPalavra, "CASA");
    QTest::keyClick(mesa.c().caixaDaPalavra, Qt::Key_Return);
    mesa.processar();
    EXPECT_FALSE(mesa.c().caixaDaPalavra->isEnabled());
    EXPECT_TRUE(mesa.c().caixaDaPalavra->hasFocus());
    mesa.avancar(2.4);
    EXPECT_TRUE(mesa.c().botaoContinuar->hasFocus());
    EXPECT_EQ(contador.mudancas, 1);  // só a saída para o Continuar
}

// Com a faixa desabilitada e focada, outra janela por um tempo: na volta a janela do jogo fica com o foco.
TEST(FocoGuardado, outraJanelaNaAnimacaoDevolveOFocoAJanela)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.abrir();
    mesa.jogar();
    errarLetra(mesa);
    mesa.desfocar(0.3);
    EXPECT_EQ(QApplication::focusWidget(), mesa.janela.get());
    mesa.avancar(2.4);
    EXPECT_TRUE(mesa.c().faixaDeLetras->hasFocus());
}

// No fim do jogo, Tab sai da faixa desabilitada em vez de ficar preso nela.
TEST(FocoGuardado, tabSaiDaFaixaDesabilitada)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "", "", "", ""});
    mesa.abrir();
    mesa.jogar();
    mesa.comErros(0, 6);
    errarLetra(mesa);
    mesa.avancar(2.4);
    ASSERT_TRUE(mesa.c().botaoJogar->isVisible());
    ASSERT_TRUE(mesa.c().faixaDeLetras->hasFocus());
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Tab);
    EXPECT_FALSE(mesa.c().faixaDeLetras->hasFocus());
}

// O Tab do jogador segue a ordem de tabulação de sempre.
TEST(FocoGuardado, tabContinuaAndandoPelosControles)
{
    Mesa mesa;
    mesa.abrir();
    ASSERT_TRUE(mesa.c().caixasDeNome[0]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(mesa.c().caixasDeNome[1]->hasFocus());
}

TEST(FocoGuardado, caixaDeDigitacaoGuardaOFocoEnquantoHabilitada)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.c().caixasDeNome[1]->setFocus();
    mesa.processar();
    EXPECT_TRUE(mesa.c().caixaDaPalavra->hasFocus());
}

}
