// Alt com uma letra é tecla de acesso ou nada: nunca digita numa caixa, em nenhuma fase do jogo.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// nome does double duty: it goes into the generated test name and is the string efeitoDoAtalho
// compares. A phase renamed here but not there would have its valid access keys expected to beep.
struct Fase {
    const char* nome;
    std::function<void(Mesa&)> chegar;
};

void errarLetra(Mesa& mesa)
{
    // Z has to be missing from the word in play, because the animando and fimDeJogo phases both
    // depend on this key counting as an error.
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Z);
    mesa.processar();
}

const Fase fases[] = {
    {"preparacaoSemNomes",
     [](Mesa& m) {
         // The names file has to be gone before abrir, since this phase is about a window opened
         // without names. Alt+J is expected to be refused here, unlike in preparacao.
         std::filesystem::remove(m.arquivoDeNomes());
         m.abrir();
     }},
    {"preparacao", [](Mesa& m) { m.abrir(); }},
    {"escolhendo", [](Mesa& m) { m.naVezDe(0); }},
    {"decidindo", [](Mesa& m) { m.decidindo(0); }},
    {"digitando", [](Mesa& m) { m.digitando(0); }},
    {"animando",
     [](Mesa& m) {
         m.naVezDe(0);
         errarLetra(m);
     }},
    {"fimDeJogo",
     [](Mesa& m) {
         m.naVezDe(0);
         // With six errors already on player 0, the wrong letter that follows is the seventh and
         // last. The two advances let the ending play out, and the throw stops the case if the
         // game is not over, so it can't go on in another phase.
         m.comErros(0, 6);
         errarLetra(m);
         m.avancar(2.5);
         m.avancar(2.5);
         if (!m.c().botaoJogar->isVisible())
             throw std::logic_error("o jogo não terminou");
     }},
};

// A caixa em que o jogador tenta pôr o foco antes da tecla.
struct Caixa {
    const char* nome;
    std::function<CaixaDeTexto*(Mesa&)> qual;
};

const Caixa caixas[] = {
    {"nome", [](Mesa& m) { return m.c().caixasDeNome[0]; }},
    {"palavra", [](Mesa& m) { return m.c().caixaDaPalavra; }},
    {"pista", [](Mesa& m) { return m.c().caixaDaPista; }},
};

const Qt::Key teclas[] = {Qt::Key_J, Qt::Key_D, Qt::Key_C, Qt::Key_X, Qt::Key_Space};

std::string nomeDaTecla(Qt::Key tecla)
{
    // Qt numbers the letter keys in sequence, so Key_J gives 'A' + 9 = 'J'. The same sum would
    // turn Key_Space into a blank, which GoogleTest does not accept in a test name.
    return tecla == Qt::Key_Space ? "Espaco" : std::string(1, char('A' + (tecla - Qt::Key_A)));
}

// A tecla de acesso que vale na fase, e como se vê que ela valeu; as outras são recusadas.
std::function<bool(Mesa&)> efeitoDoAtalho(const std::string& fase, Qt::Key tecla)
{
    // Success is judged by what the window shows: the button is gone and the letter strip accepts
    // input. preparacaoSemNomes is left out on purpose, so Alt+J falls through to the refusal
    // there.
    if (tecla == Qt::Key_J && (fase == "preparacao" || fase == "fimDeJogo"))
        return [](Mesa& m) { return !m.c().botaoJogar->isVisible() && m.c().faixaDeLetras->isEnabled(); };
    if (tecla == Qt::Key_D && fase == "decidindo")
        return [](Mesa& m) { return m.c().caixaDaPalavra->isEnabled() && m.c().caixaDaPalavra->hasFocus(); };
    // decidindo starts with player 0, so passing the turn must leave player 1 as the current one.
    if (tecla == Qt::Key_C && fase == "decidindo")
        return [](Mesa& m) { return m.p().estado().jogadorAtual == 1 && m.c().faixaDeLetras->isEnabled(); };
    // An empty function tests as false in the test body, which then expects exactly one beep.
    return nullptr;
}

QStringList textos(Mesa& mesa)
{
    QStringList t;
    for (const CaixaDeTexto* nome : mesa.c().caixasDeNome)
        t << nome->text();
    return t << mesa.c().caixaDaPalavra->text() << mesa.c().caixaDaPista->text();
}

using Caso = std::tuple<Fase, Caixa, Qt::Key>;

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << std::get<0>(caso).nome << ", caixa " << std::get<1>(caso).nome << ", Alt+"
           << nomeDaTecla(std::get<2>(caso));
}

class AltComLetra : public testing::TestWithParam<Caso> {};

TEST_P(AltComLetra, eTeclaDeAcessoOuBipeEONuncaMudaUmaCaixa)
{
    const auto& [fase, caixa, tecla] = GetParam();
    Mesa mesa;
    fase.chegar(mesa);
    mesa.processar();
    // A disabled box does not take the focus. That is why the key below goes to whichever widget
    // really holds it, as it would for a player.
    caixa.qual(mesa)->setFocus(Qt::MouseFocusReason);
    const QStringList antes = textos(mesa);
    // Counted only now, because reaching the phase may already have beeped.
    const int bipes = mesa.bipe.toques;
    QTest::keyClick(QApplication::focusWidget(), tecla, Qt::AltModifier);
    mesa.processar();
    EXPECT_EQ(textos(mesa), antes);
    if (const auto valeu = efeitoDoAtalho(fase.nome, tecla)) {
        EXPECT_EQ(mesa.bipe.toques, bipes);
        EXPECT_TRUE(valeu(mesa));
    } else {
        EXPECT_EQ(mesa.bipe.toques, bipes + 1);
    }
}

// Gives names such as decidindo_palavra_AltD. They must be unique and hold only ASCII letters,
// digits and underscores.
std::string nomeDoCaso(const testing::TestParamInfo<Caso>& info)
{
    const auto& [fase, caixa, tecla] = info.param;
    return std::string(fase.nome) + "_" + caixa.nome + "_Alt" + nomeDaTecla(tecla);
}

// Seven phases, three boxes and five keys make 105 cases. An access key works in 12 of them and
// the other 93 must beep.
INSTANTIATE_TEST_SUITE_P(FasesCaixasETeclas, AltComLetra,
                         testing::Combine(testing::ValuesIn(fases), testing::ValuesIn(caixas),
                                          testing::ValuesIn(teclas)),
                         nomeDoCaso);
}
