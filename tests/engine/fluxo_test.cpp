// Fluxo do jogo: quem joga, começo de jogo, passagem da vez e palavra nova.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Quem joga em cada uma das vezes seguidas, cada vez passada por uma letra errada (Z, Y, X…) e a sua animação.
std::vector<int> vezes(Mesa& mesa, int quantas)
{
    std::vector<int> jogadores{mesa.p().estado().jogadorAtual};
    for (int i = 1; i < quantas; ++i) {
        QTest::keyClick(mesa.c().faixaDeLetras, static_cast<char>('Z' - i + 1));
        mesa.avancar(2.4);
        jogadores.push_back(mesa.p().estado().jogadorAtual);
    }
    return jogadores;
}

// O primeiro jogador é sorteado do relógio na carga: cada uma das cinco colunas sai com a mesma chance.
TEST(Fluxo, primeiroJogadorSorteadoDoRelogioPodeSerQualquerColuna)
{
    Mesa mesa;
    mesa.abrir();
    const int vezes = 1000;
    std::array<int, 5> sorteados{};
    for (int i = 0; i < vezes; ++i) {
        mesa.tempo.avancar(0.37);
        mesa.p().sortearPrimeiroJogador();
        ++sorteados.at(mesa.p().estado().jogadorAtual);
    }
    for (int jogador = 0; jogador < 5; ++jogador)
        EXPECT_NEAR(sorteados[jogador], vezes / 5.0, vezes / 5.0 * 0.3) << jogador;
}

TEST(Fluxo, comNomesSoNasCaixasUmETresAsOutrasColunasSomemEAVezAlterna)
{
    Mesa mesa({{"CASA", "CASA"}}, {"", "Bia", "", "Davi", ""});
    mesa.abrir();
    mesa.jogar();
    for (int i : {0, 2, 4}) {
        EXPECT_FALSE(mesa.c().caixasDeNome[i]->isVisible()) << i;
        EXPECT_FALSE(mesa.c().forcas[i]->isVisible()) << i;
    }
    const auto jogadores = vezes(mesa, 4);
    EXPECT_TRUE((jogadores == std::vector<int>{1, 3, 1, 3}) || (jogadores == std::vector<int>{3, 1, 3, 1}));
    EXPECT_EQ(mesa.c().marcaDaVez->left(), mesa.p().estado().jogadorAtual * 112 + 60);
}

TEST(Fluxo, nomeSoDeBrancosContaComoJogador)
{
    Mesa mesa({{"CASA", "CASA"}}, {"", "", "", "", ""});
    mesa.abrir();
    EXPECT_FALSE(mesa.c().botaoJogar->isEnabled());
    mesa.c().caixasDeNome[2]->setText("   ");
    EXPECT_TRUE(mesa.c().botaoJogar->isEnabled());
    EXPECT_EQ(mesa.p().estado().numJogadores, 1);
    mesa.jogar();
    EXPECT_TRUE(mesa.p().estado().ativo[2]);
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 2);
}

TEST(Fluxo, comecoDeJogoEntraNaEscolhaDeLetraComTracosEMarcador)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    const Controles& c = mesa.c();
    EXPECT_FALSE(c.botaoJogar->isVisible());
    EXPECT_TRUE(c.faixaDeLetras->isVisible() && c.faixaDeLetras->isEnabled() && c.faixaDeLetras->hasFocus());
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_FALSE(c.botaoDigitar->isEnabled() || c.botaoContinuar->isEnabled());
    EXPECT_FALSE(c.velocidade->isEnabled());
    EXPECT_TRUE(c.caixasDeNome[0]->isLocked() && c.caixasDeNome[1]->isLocked());
    EXPECT_EQ(c.palavraRevelada->caption(), "----");
    EXPECT_TRUE(c.palavraRevelada->isVisible());
    EXPECT_TRUE(c.marcaDaVez->isVisible());
    EXPECT_EQ(c.numeroDaContagem->caption(), "9");
    EXPECT_TRUE(c.numeroDaContagem->isVisible());
    EXPECT_FALSE(c.resposta->isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(c.forcas[i]->isEnabled()) << i;  // a forca não leva mais ao nome
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"Ana", "Bia", "", "", ""}));
}

// O segundo jogo não traz de volta colunas escondidas nem destrava nomes e velocidade,
// começa pelo jogador seguinte ao último que jogou, e nenhum boneco do jogo anterior fica na caixa.
TEST(Fluxo, segundoJogoMantemOElencoEContinuaDoJogadorSeguinte)
{
    Mesa mesa({{"CASA", "CASA"}}, {"Ana", "", "Caio", "Duda", ""});
    mesa.abrir();
    mesa.jogar();
    mesa.jogadorDaVez(2);
    CaixaDeFiguras* caixa = mesa.c().caixasDoBoneco[2];
    caixa->copiar(*mesa.c().folhaDeQuadros, QRect(148, 97 * 4 + 1, 48, 96), 0, 0);
    mesa.fimDeJogo();
    EXPECT_TRUE(mesa.c().botaoJogar->isVisible());
    mesa.jogar();
    QImage branca(caixa->desenhoMantido().size(), QImage::Format_RGB32);
    branca.fill(Qt::white);
    EXPECT_EQ(caixa->desenhoMantido().convertToFormat(QImage::Format_RGB32), branca);
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 3);
    EXPECT_FALSE(mesa.c().caixasDeNome[1]->isVisible());
    EXPECT_TRUE(mesa.c().caixasDeNome[0]->isLocked());
    EXPECT_FALSE(mesa.c().velocidade->isEnabled());
}

// Sem o arquivo de palavras no meio do jogo, a palavra seguinte não vem: aviso e fim de jogo.
TEST(Fluxo, arquivoDePalavrasSumidoNoMeioDoJogoAvisaEAcabaOJogo)
{
    Mesa mesa(std::vector<Palavra>{{"OVO", "OVO"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_O);
    mesa.c().botaoContinuar->click();
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_V);
    ASSERT_TRUE((mesa.p().estado().fase == Fase::PalavraGanha));
    std::filesystem::remove(mesa.arquivoDePalavras());
    mesa.c().botaoContinuar->click();
    ASSERT_EQ(mesa.faltasDePalavras.size(), 1);
    EXPECT_TRUE(mesa.c().botaoJogar->isVisible());
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled() || mesa.c().faixaDeLetras->isEnabled());
}

TEST(Fluxo, depoisDaPalavraGanhaAVezDaNovaPalavraEhDoSeguinte)
{
    Mesa mesa({{"CASA", "CASA"}}, {"Ana", "Bia", "Caio", "", ""});
    mesa.abrir();
    mesa.jogar();
    mesa.jogadorDaVez(1);
    mesa.palavraCompleta();
    mesa.c().botaoContinuar->click();
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 2);
    EXPECT_FALSE((mesa.p().estado().fase == Fase::PalavraGanha));
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "----");
}

TEST(Fluxo, modoRevelarMostraAPalavraSimplesACadaPalavraNova)
{
    Mesa mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}});
    mesa.abrir();
    mesa.revelandoAResposta();
    mesa.jogar();
    EXPECT_TRUE(mesa.c().resposta->isVisible());
    EXPECT_EQ(mesa.c().resposta->caption(), "ACAO");
}

// Sem palavra jogável, Jogar avisa, grava os nomes e deixa a janela como estava.
TEST(Fluxo, semPalavraJogavelOJogoNaoComecaMasOsNomesSaoGravados)
{
    for (const std::vector<Palavra>& palavras : {std::vector<Palavra>{}, std::vector<Palavra>{{"casa", "casa"}}}) {
        Mesa mesa(palavras, {"", "", "", "", ""});
        mesa.abrir();
        mesa.c().caixasDeNome[0]->setText("Ana");
        mesa.jogar();
        ASSERT_EQ(mesa.faltasDePalavras.size(), 1);
        EXPECT_TRUE(mesa.faltasDePalavras[0].contains(QString::fromStdString(mesa.arquivoDePalavras().string())));
        EXPECT_TRUE(mesa.c().botaoJogar->isVisible());
        EXPECT_FALSE(mesa.c().faixaDeLetras->isVisible());
        EXPECT_TRUE(mesa.c().velocidade->isEnabled());
        EXPECT_FALSE(mesa.c().caixasDeNome[0]->isLocked());
        EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"Ana", "", "", "", ""}));
        EXPECT_EQ(palavras.empty(), !std::filesystem::exists(mesa.arquivoDePalavras()));
    }
}

TEST(Fluxo, falhaAoGravarOsNomesAvisaComOCaminhoENaoComecaOJogo)
{
    Mesa mesa;
    mesa.abrir();
    const std::string antes = lerBytes(mesa.arquivoDeNomes());
    std::filesystem::permissions(mesa.arquivoDeNomes(), std::filesystem::perms::owner_read);
    mesa.c().caixasDeNome[2]->setText("Caio");
    mesa.jogar();
    ASSERT_EQ(mesa.falhasDeNomes.size(), 1);
    EXPECT_TRUE(mesa.falhasDeNomes[0].contains(QString::fromStdString(mesa.arquivoDeNomes().string())));
    EXPECT_TRUE(mesa.falhasDeNomes[0].contains("protegido contra gravação")) << mesa.falhasDeNomes[0].toStdString();
    EXPECT_TRUE(mesa.falhasDeNomes[0].endsWith("O jogo vai fechar.")) << mesa.falhasDeNomes[0].toStdString();
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), antes);
    EXPECT_FALSE(mesa.c().palavraRevelada->isVisible());
}

TEST(Fluxo, arquivoDeNomesIlegivelNaCargaEhUmaFalhaComOCaminho)
{
    Mesa mesa;
    std::filesystem::remove(mesa.arquivoDeNomes());
    std::filesystem::create_directory(mesa.arquivoDeNomes());
    mesa.abrir();
    ASSERT_EQ(mesa.falhasDeNomes.size(), 1);
    EXPECT_TRUE(mesa.falhasDeNomes[0].contains(QString::fromStdString(mesa.arquivoDeNomes().string())));
}

TEST(Fluxo, caixaDeNomeRecusaComBipeOCaractereQueOArquivoNaoGuarda)
{
    Mesa mesa;
    mesa.abrir();
    mesa.c().caixasDeNome[2]->setFocus();
    QTest::keyClicks(mesa.c().caixasDeNome[2], "Z");
    QKeyEvent agudo(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(mesa.c().caixasDeNome[2], &agudo);
    EXPECT_EQ(mesa.c().caixasDeNome[2]->text(), "Zé");
    EXPECT_EQ(mesa.bipe.toques, 0);
    mesa.c().caixasDeNome[2]->insert("ŵ");
    EXPECT_EQ(mesa.c().caixasDeNome[2]->text(), "Zé");
    EXPECT_EQ(mesa.bipe.toques, 1);
}

}
