// A ordem do Tab: a cadeia inteira dos controles e a volta que o Tab dá em cada fase do jogo.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// O nome do controle na janela, como "caixasDeNome(2)", para a falha dizer onde a ordem quebrou.
std::string nomeDe(const Controles& c, const QWidget* controle)
{
    for (int i = 0; i < 5; ++i) {
        if (controle == c.caixasDeNome[i])
            return "caixasDeNome(" + std::to_string(i) + ")";
        if (controle == c.caixasDoBoneco[i])
            return "caixasDoBoneco(" + std::to_string(i) + ")";
    }
    const std::pair<const QWidget*, const char*> unicos[]
        = {{c.botaoDigitar, "botaoDigitar"},     {c.botaoContinuar, "botaoContinuar"}, {c.botaoJogar, "botaoJogar"},
           {c.caixaDaPalavra, "caixaDaPalavra"}, {c.caixaDaPista, "caixaDaPista"},     {c.velocidade, "velocidade"},
           {c.faixaDeLetras, "faixaDeLetras"}};
    for (const auto& [widget, nome] : unicos)
        if (controle == widget)
            return nome;
    return controle ? controle->metaObject()->className() : "ninguém";
}

// Todos os controles que o Tab pode visitar, na ordem da cadeia de foco, a partir do primeiro nome.
std::vector<std::string> cadeiaInteira(const Mesa& mesa)
{
    std::vector<std::string> cadeia;
    QWidget* controle = mesa.c().caixasDeNome[0];
    do {
        if (controle->focusPolicy() & Qt::TabFocus)
            cadeia.push_back(nomeDe(mesa.c(), controle));
        controle = controle->nextInFocusChain();
    } while (controle != mesa.c().caixasDeNome[0] && cadeia.size() < 40);
    return cadeia;
}

TEST(Tabulacao, cadeiaPassaPorTodosOsControlesNaOrdemDoLeiaute)
{
    Mesa mesa;
    mesa.abrir();
    const std::vector<std::string> ordem{
        "caixasDeNome(0)",   "caixasDeNome(1)",  "caixasDeNome(2)",   "caixasDeNome(3)",   "caixasDeNome(4)",
        "botaoDigitar",      "botaoContinuar",   "caixaDaPalavra",    "caixaDaPista",      "velocidade",
        "botaoJogar",        "faixaDeLetras",    "caixasDoBoneco(0)", "caixasDoBoneco(1)", "caixasDoBoneco(2)",
        "caixasDoBoneco(3)", "caixasDoBoneco(4)"};
    EXPECT_EQ(cadeiaInteira(mesa), ordem);
}

// A volta do Tab a partir do foco, sem deixar as devoluções de foco agirem entre uma tecla e outra:
// cada controle que o Qt visita, até voltar ao primeiro.
std::vector<std::string> voltaDoTab(Mesa& mesa, bool paraTras)
{
    QWidget* inicio = QApplication::focusWidget();
    std::vector<std::string> volta{nomeDe(mesa.c(), inicio)};
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, paraTras ? Qt::ShiftModifier : Qt::NoModifier);
        if (QApplication::focusWidget() == inicio)
            return volta;
        volta.push_back(nomeDe(mesa.c(), QApplication::focusWidget()));
    }
    volta.push_back("... sem voltar ao começo");
    return volta;
}

struct Fase {
    const char* nome;
    std::function<void(Mesa&)> chegar;
    std::vector<std::string> volta;
    std::array<std::string, 5> nomes = {"Ana", "Bia", "", "", ""};
};

void PrintTo(const Fase& fase, std::ostream* saida)
{
    *saida << fase.nome;
}

// Ana erra uma letra: o boneco dela fica à mostra e a vez é de Bia, com uma pista na caixa.
void escolhendoDepoisDeUmErro(Mesa& mesa)
{
    mesa.naVezDe(0);
    mesa.pistaDevida();
    mesa.avancar(4);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_B);
    mesa.avancar(2.4);
    if (mesa.p().estado().jogadorAtual != 1 || !mesa.c().caixaDaPista->isEnabled()
        || !mesa.c().faixaDeLetras->hasFocus())
        throw std::logic_error("a vez não passou a Bia com a pista na caixa");
}

void decidindoDepoisDeUmErro(Mesa& mesa)
{
    escolhendoDepoisDeUmErro(mesa);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A);
    mesa.processar();
}

void digitandoDepoisDeUmErro(Mesa& mesa)
{
    decidindoDepoisDeUmErro(mesa);
    mesa.c().botaoDigitar->click();
    mesa.processar();
}

// Ana, sozinha, vai à forca com uma pista na caixa; Jogar volta.
void fimDeJogo(Mesa& mesa)
{
    mesa.naVezDe(0);
    mesa.pistaDevida();
    mesa.avancar(4);
    mesa.comErros(0, 6);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_B);
    mesa.avancar(2.4);
    if (!mesa.c().botaoJogar->isVisible())
        throw std::logic_error("o jogo não acabou");
    mesa.c().botaoJogar->setFocus();
}

const Fase fases[] = {
    {"preparacao",
     [](Mesa& m) { m.abrir(); },
     {"caixasDeNome(0)", "caixasDeNome(1)", "caixasDeNome(2)", "caixasDeNome(3)", "caixasDeNome(4)", "velocidade",
      "botaoJogar"}},
    {"escolhendo",
     escolhendoDepoisDeUmErro,
     {"faixaDeLetras", "caixasDoBoneco(0)", "caixasDeNome(0)", "caixasDeNome(1)", "caixaDaPista"}},
    {"decidindo",
     decidindoDepoisDeUmErro,
     {"botaoDigitar", "botaoContinuar", "caixaDaPista", "caixasDoBoneco(0)", "caixasDeNome(0)", "caixasDeNome(1)"}},
    {"digitando",
     digitandoDepoisDeUmErro,
     {"caixaDaPalavra", "caixaDaPista", "caixasDoBoneco(0)", "caixasDeNome(0)", "caixasDeNome(1)"}},
    {"fim", fimDeJogo, {"botaoJogar", "caixasDeNome(0)", "caixaDaPista"}, {"Ana", "", "", "", ""}},
};

class VoltaDoTab : public testing::TestWithParam<Fase> {};

// O Tab visita cada controle habilitado e à mostra uma vez, na ordem da cadeia, e o Shift+Tab ao contrário.
TEST_P(VoltaDoTab, visitaOsControlesDaFaseNaOrdemDaCadeia)
{
    Mesa mesa({{"CASA", "CASA"}}, GetParam().nomes);
    GetParam().chegar(mesa);
    mesa.processar();
    const std::vector<std::string>& esperada = GetParam().volta;
    ASSERT_EQ(nomeDe(mesa.c(), QApplication::focusWidget()), esperada.front());
    EXPECT_EQ(voltaDoTab(mesa, false), esperada);
    mesa.processar();
    ASSERT_EQ(nomeDe(mesa.c(), QApplication::focusWidget()), esperada.front());
    std::vector<std::string> aoContrario{esperada.front()};
    aoContrario.insert(aoContrario.end(), esperada.rbegin(), esperada.rend() - 1);
    EXPECT_EQ(voltaDoTab(mesa, true), aoContrario);
}

INSTANTIATE_TEST_SUITE_P(Fases, VoltaDoTab, testing::ValuesIn(fases),
                         [](const auto& info) { return std::string(info.param.nome); });

}
