// A animação do boneco e o que vem depois dela: vez passada, palavra ganha, enforcado, vencedor e fim de jogo.
#include "mesasemjanela.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/temporizador.h"

#include <gtest/gtest.h>

namespace {

const double Quadro = Regras::MilissegundosPorQuadro / 1000.0;

using Q = VistaGravada::Quadro;

// Os quadros que a vista desenhou, do estágio dado, para o jogador dado: 0, 1, 2 e 3.
std::vector<Q> osQuatro(int jogador, int estagio)
{
    std::vector<Q> quadros;
    quadros.reserve(Regras::QuadrosDaAnimacao);
    for (int quadro = 0; quadro < Regras::QuadrosDaAnimacao; ++quadro)
        quadros.push_back({jogador, estagio, quadro});
    return quadros;
}

// Uma partida já na vez do jogador 0, com os estágios dados.
void preparar(MesaSemJanela& mesa, std::array<int, Regras::Jogadores> erros)
{
    mesa.naVezDe(0);
    for (int jogador = 0; jogador < Regras::Jogadores; ++jogador)
        mesa.comErros(jogador, erros[jogador]);
}

// Um erro do estágio 2 ao 3: os quadros da linha 3 um a cada tique da animação, o relógio da vez parado
// e a janela travada desde a letra, e a vez passa depois do quarto.
TEST(Animacao, erroDesenhaOsQuadrosDoNovoEstagioUmPorTiqueEDepoisPassaAVez)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    preparar(mesa, {2, 0, 0, 0, 0});
    mesa.teclar(U'Z');
    ASSERT_EQ(mesa.e().erros[0], 3);
    mesa.avancar(Quadro - 0.01);
    EXPECT_TRUE(mesa.vista.quadros.empty());
    for (int quadro = 0; quadro < Regras::QuadrosDaAnimacao - 1; ++quadro) {
        mesa.avancar(quadro == 0 ? 0.01 : Quadro);
        EXPECT_EQ(mesa.vista.quadros.back(), (Q{0, 3, quadro}));
        EXPECT_EQ(mesa.e().fase, Fase::Animacao);
        EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
    }
    mesa.avancar(Quadro);
    EXPECT_EQ(mesa.vista.quadros, osQuatro(0, 3));
    EXPECT_FALSE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);

    // A animação seguinte, de outro jogador, recomeça do primeiro quadro.
    mesa.vista.quadros.clear();
    mesa.teclar(U'Y');
    mesa.animar();
    EXPECT_EQ(mesa.vista.quadros, osQuatro(1, 1));
}

// Palavra errada confirmada com a contagem no fim: o relógio para já, e o estouro que viria
// antes do primeiro quadro não cobra um segundo erro.
TEST(Animacao, palavraErradaNoFimDaContagemCustaUmErroSo)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.comErros(0, 5);
    mesa.ultimoSegundo();
    mesa.digitar("XXXX");
    mesa.enter();
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
    mesa.avancar(Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0);
    EXPECT_EQ(mesa.e().erros[0], 6);
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
}

// A palavra certa anima o estágio 0, a folha que vira, e espera o Continuar com o foco nele.
TEST(Animacao, palavraCertaAnimaOEstagioZeroEEsperaOContinuar)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.comErros(0, 5);
    mesa.digitar("CASA");
    mesa.enter();
    mesa.animar();
    EXPECT_EQ(mesa.vista.quadros, osQuatro(0, 0));
    EXPECT_EQ(mesa.e().fase, Fase::PalavraGanha);
    EXPECT_EQ(mesa.vista.focos.back(), Fase::PalavraGanha);
    EXPECT_FALSE(mesa.p().relogioDaAnimacao().isEnabled());
}

TEST(Desfecho, jogadorSozinhoEnforcadoPerdeComAPalavraExibida)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}}, {"ana", "", "", "", ""});
    preparar(mesa, {Regras::EstagioEnforcado - 1, 0, 0, 0, 0});
    mesa.teclar(U'Z');
    mesa.animar();
    EXPECT_FALSE(mesa.e().bonecoVisivel[0]);
    EXPECT_TRUE(mesa.e().eliminado[0]);
    EXPECT_TRUE(mesa.e().mensagemVisivel);
    EXPECT_EQ(mesa.e().mensagem, "Você Perdeu, ana !!! A palavra era, AÇÃO !");
    EXPECT_EQ(mesa.e().fase, Fase::FimDeJogo);
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled() || mesa.p().relogioDaAnimacao().isEnabled());
}

TEST(Desfecho, comTresJogadoresUmEnforcadoOJogoSegueSemMensagem)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "Caio", "", ""});
    preparar(mesa, {Regras::EstagioEnforcado - 1, 0, 0, 0, 0});
    mesa.teclar(U'Z');
    mesa.animar();
    EXPECT_TRUE(mesa.e().eliminado[0]);
    EXPECT_FALSE(mesa.e().mensagemVisivel);
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
    mesa.teclar(U'Y');
    mesa.animar();
    EXPECT_EQ(mesa.e().jogadorAtual, 2);
    mesa.teclar(U'X');
    mesa.animar();
    EXPECT_EQ(mesa.e().jogadorAtual, 1);  // o enforcado não joga mais
}

// O último que sobra ganha a coroa numa caixa apagada, e o jogo acaba depois dela.
TEST(Desfecho, comDoisJogadoresOQueSobraVenceComCoroaEOJogoAcaba)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}}, {"Ana", "bia", "", "", ""});
    preparar(mesa, {Regras::EstagioEnforcado - 1, 4, 0, 0, 0});
    mesa.teclar(U'Z');
    mesa.animar();
    EXPECT_TRUE(mesa.e().eliminado[0]);
    EXPECT_EQ(mesa.e().mensagem, "Você Venceu, BIA !!! A palavra era, AÇÃO !");
    EXPECT_TRUE(mesa.e().mensagemVisivel);
    EXPECT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().erros[1], Regras::EstagioVencedor);
    EXPECT_EQ(mesa.vista.apagados.back(), 1);
    EXPECT_TRUE(mesa.e().bonecoVisivel[1]);
    EXPECT_EQ(mesa.e().fase, Fase::Animacao);
    EXPECT_EQ(mesa.e().colunaDaMarca, 0);  // a marca fica onde a vez começou
    mesa.vista.quadros.clear();
    mesa.animar();
    EXPECT_EQ(mesa.vista.quadros, osQuatro(1, Regras::EstagioVencedor));
    EXPECT_EQ(mesa.e().fase, Fase::FimDeJogo);
    EXPECT_FALSE(mesa.p().relogioDaAnimacao().isEnabled());
}

}
