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
        QTest::keyClick(mesa.c().Picture1, static_cast<char>('Z' - i + 1));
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
        EXPECT_FALSE(mesa.c().Text1[i]->isVisible()) << i;
        EXPECT_FALSE(mesa.c().Image1[i]->isVisible()) << i;
    }
    const auto jogadores = vezes(mesa, 4);
    EXPECT_TRUE((jogadores == std::vector<int>{1, 3, 1, 3}) || (jogadores == std::vector<int>{3, 1, 3, 1}));
    EXPECT_EQ(mesa.c().Image7->left(), mesa.p().estado().jogadorAtual * 112 + 60);
}

TEST(Fluxo, nomeSoDeBrancosContaComoJogador)
{
    Mesa mesa({{"CASA", "CASA"}}, {"", "", "", "", ""});
    mesa.abrir();
    EXPECT_FALSE(mesa.c().Command3->isEnabled());
    mesa.c().Text1[2]->setText("   ");
    EXPECT_TRUE(mesa.c().Command3->isEnabled());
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
    EXPECT_FALSE(c.Command3->isVisible());
    EXPECT_TRUE(c.Picture1->isVisible() && c.Picture1->isEnabled() && c.Picture1->hasFocus());
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_FALSE(c.Command1->isEnabled() || c.Command2->isEnabled());
    EXPECT_FALSE(c.Slider1->isEnabled());
    EXPECT_TRUE(c.Text1[0]->isLocked() && c.Text1[1]->isLocked());
    EXPECT_EQ(c.Label4->caption(), "----");
    EXPECT_TRUE(c.Label4->isVisible());
    EXPECT_TRUE(c.Image7->isVisible());
    EXPECT_EQ(c.Label3->caption(), "9");
    EXPECT_TRUE(c.Label3->isVisible());
    EXPECT_FALSE(c.Label6->isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(c.Image1[i]->isEnabled()) << i;  // a forca não leva mais ao nome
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
    CaixaDeFiguras* caixa = mesa.c().Picture3[2];
    caixa->copiar(*mesa.c().Picture2, QRect(148, 97 * 4 + 1, 48, 96), 0, 0);
    mesa.fimDeJogo();
    EXPECT_TRUE(mesa.c().Command3->isVisible());
    mesa.jogar();
    QImage branca(caixa->desenhoMantido().size(), QImage::Format_RGB32);
    branca.fill(Qt::white);
    EXPECT_EQ(caixa->desenhoMantido().convertToFormat(QImage::Format_RGB32), branca);
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 3);
    EXPECT_FALSE(mesa.c().Text1[1]->isVisible());
    EXPECT_TRUE(mesa.c().Text1[0]->isLocked());
    EXPECT_FALSE(mesa.c().Slider1->isEnabled());
}

// Sem o arquivo de palavras no meio do jogo, a palavra seguinte não vem: aviso e fim de jogo.
TEST(Fluxo, arquivoDePalavrasSumidoNoMeioDoJogoAvisaEAcabaOJogo)
{
    Mesa mesa(std::vector<Palavra>{{"OVO", "OVO"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    QTest::keyClick(mesa.c().Picture1, Qt::Key_O);
    mesa.c().Command2->click();
    QTest::keyClick(mesa.c().Picture1, Qt::Key_V);
    ASSERT_TRUE((mesa.p().estado().fase == Fase::PalavraGanha));
    std::filesystem::remove(mesa.arquivoDePalavras());
    mesa.c().Command2->click();
    ASSERT_EQ(mesa.faltasDePalavras.size(), 1);
    EXPECT_TRUE(mesa.c().Command3->isVisible());
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled() || mesa.c().Picture1->isEnabled());
}

TEST(Fluxo, depoisDaPalavraGanhaAVezDaNovaPalavraEhDoSeguinte)
{
    Mesa mesa({{"CASA", "CASA"}}, {"Ana", "Bia", "Caio", "", ""});
    mesa.abrir();
    mesa.jogar();
    mesa.jogadorDaVez(1);
    mesa.palavraCompleta();
    mesa.c().Command2->click();
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 2);
    EXPECT_FALSE((mesa.p().estado().fase == Fase::PalavraGanha));
    EXPECT_EQ(mesa.c().Label4->caption(), "----");
}

TEST(Fluxo, modoRevelarMostraAPalavraSimplesACadaPalavraNova)
{
    Mesa mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}});
    mesa.abrir();
    mesa.revelandoAResposta();
    mesa.jogar();
    EXPECT_TRUE(mesa.c().Label6->isVisible());
    EXPECT_EQ(mesa.c().Label6->caption(), "ACAO");
}

// Sem palavra jogável, Jogar avisa, grava os nomes e deixa a janela como estava.
TEST(Fluxo, semPalavraJogavelOJogoNaoComecaMasOsNomesSaoGravados)
{
    for (const std::vector<Palavra>& palavras : {std::vector<Palavra>{}, std::vector<Palavra>{{"casa", "casa"}}}) {
        Mesa mesa(palavras, {"", "", "", "", ""});
        mesa.abrir();
        mesa.c().Text1[0]->setText("Ana");
        mesa.jogar();
        ASSERT_EQ(mesa.faltasDePalavras.size(), 1);
        EXPECT_TRUE(mesa.faltasDePalavras[0].contains(QString::fromStdString(mesa.arquivoDePalavras().string())));
        EXPECT_TRUE(mesa.c().Command3->isVisible());
        EXPECT_FALSE(mesa.c().Picture1->isVisible());
        EXPECT_TRUE(mesa.c().Slider1->isEnabled());
        EXPECT_FALSE(mesa.c().Text1[0]->isLocked());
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
    mesa.c().Text1[2]->setText("Caio");
    mesa.jogar();
    ASSERT_EQ(mesa.falhasDeNomes.size(), 1);
    EXPECT_TRUE(mesa.falhasDeNomes[0].contains(QString::fromStdString(mesa.arquivoDeNomes().string())));
    EXPECT_TRUE(mesa.falhasDeNomes[0].contains("protegido contra gravação")) << mesa.falhasDeNomes[0].toStdString();
    EXPECT_TRUE(mesa.falhasDeNomes[0].endsWith("O jogo vai fechar.")) << mesa.falhasDeNomes[0].toStdString();
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), antes);
    EXPECT_FALSE(mesa.c().Label4->isVisible());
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
    mesa.c().Text1[2]->setFocus();
    QTest::keyClicks(mesa.c().Text1[2], "Z");
    QKeyEvent agudo(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(mesa.c().Text1[2], &agudo);
    EXPECT_EQ(mesa.c().Text1[2]->text(), "Zé");
    EXPECT_EQ(mesa.bipe.toques, 0);
    mesa.c().Text1[2]->insert("ŵ");
    EXPECT_EQ(mesa.c().Text1[2]->text(), "Zé");
    EXPECT_EQ(mesa.bipe.toques, 1);
}

}
