// O boneco na tela: os quadros de cada estágio, só o último guardado na caixa, a folha que vira, o enforcado
// no lugar da forca e a coroa numa caixa limpa; e a janela como fica no fim.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"
#include "ui/folhadequadros.h"
#include "ui/leiaute.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const double Quadro = Regras::MilissegundosPorQuadro / 1000.0;
const double Animacao = Regras::QuadrosDaAnimacao * Quadro;
constexpr int Coroa = Leiaute::DeslocamentoDoVencedor;

QImage celula(const Mesa& mesa, int estagio, int quadro)
{
    return mesa.c().folhaDeQuadros->copy(FolhaDeQuadros::quadro(estagio, quadro)).convertToFormat(QImage::Format_RGB32);
}

QImage recorte(const QImage& caixa, int y = 0)
{
    return caixa.copy(0, y, FolhaDeQuadros::LarguraDoQuadro, FolhaDeQuadros::AlturaDoQuadro)
        .convertToFormat(QImage::Format_RGB32);
}

bool todoBranco(const QImage& imagem)
{
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if ((imagem.pixel(x, y) | 0xFF000000) != 0xFFFFFFFF)
                return false;
    return true;
}

// Uma partida já no jogador 0, com a palavra dada e os estágios dados.
void preparar(Mesa& mesa, std::array<std::uint8_t, 5> erros)
{
    mesa.naVezDe(0);
    for (int jogador = 0; jogador < 5; ++jogador)
        mesa.comErros(jogador, erros[jogador]);
}

void errarLetra(Mesa& mesa)
{
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Z);
}

// Um erro do estágio 2 ao 3: os quadros da linha 3 a cada 600 ms, a janela travada
// durante cada passo, e só o quarto quadro fica no desenho mantido.
TEST(AnimacaoNaTela, erroMostraOsQuatroQuadrosDoNovoEstagioEGuardaSoOUltimo)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    preparar(mesa, {2, 0, 0, 0, 0});
    CaixaDeFiguras* caixa = mesa.c().caixasDoBoneco[0];
    caixa->copiar(*mesa.c().folhaDeQuadros, FolhaDeQuadros::quadro(2, 3), 0, 0);
    const QImage anterior = recorte(caixa->desenhoMantido());

    errarLetra(mesa);
    ASSERT_EQ(mesa.p().estado().erros[0], 3);
    mesa.avancar(Quadro - 0.01);
    EXPECT_EQ(recorte(caixa->desenhoNaTela()), anterior);
    for (int quadro = 0; quadro < 3; ++quadro) {
        mesa.avancar(quadro == 0 ? 0.01 : Quadro);
        EXPECT_EQ(recorte(caixa->desenhoNaTela()), celula(mesa, 3, quadro)) << quadro;
        EXPECT_EQ(recorte(caixa->desenhoMantido()), anterior) << quadro;
        EXPECT_FALSE(mesa.c().travaDaJanela->isEnabled());
        caixa->repaint();  // repintura de fora durante o passo mostra o estágio anterior
        EXPECT_EQ(recorte(caixa->grab().toImage()), anterior) << quadro;
        mesa.avancar(0.0);
    }
    mesa.avancar(Quadro);
    EXPECT_EQ(recorte(caixa->desenhoMantido()), celula(mesa, 3, 3));
    caixa->repaint();
    EXPECT_EQ(recorte(caixa->grab().toImage()), celula(mesa, 3, 3));
    EXPECT_FALSE(mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_TRUE(mesa.c().travaDaJanela->isEnabled());
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 1);
    EXPECT_TRUE(mesa.c().faixaDeLetras->isEnabled());

    // A animação seguinte, de outro jogador, recomeça do primeiro quadro e chega ao quarto.
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Y);
    mesa.avancar(Quadro);
    EXPECT_EQ(recorte(mesa.c().caixasDoBoneco[1]->desenhoNaTela()), celula(mesa, 1, 0));
    mesa.avancar(Animacao - Quadro);
    EXPECT_EQ(recorte(mesa.c().caixasDoBoneco[1]->desenhoMantido()), celula(mesa, 1, 3));
}

TEST(AnimacaoNaTela, palavraCertaApagaOBonecoEDeixaACaixaEmBranco)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    mesa.comErros(0, 5);
    CaixaDeFiguras* caixa = mesa.c().caixasDoBoneco[0];
    caixa->copiar(*mesa.c().folhaDeQuadros, FolhaDeQuadros::quadro(5, 3), 0, 0);
    QTest::keyClicks(mesa.c().caixaDaPalavra, "CASA");
    QTest::keyClick(mesa.c().caixaDaPalavra, Qt::Key_Return);
    mesa.avancar(Quadro);
    EXPECT_EQ(recorte(caixa->desenhoNaTela()), celula(mesa, 0, 0));  // da linha 0, a partir de y 1
    mesa.avancar(Animacao - Quadro);
    EXPECT_TRUE(todoBranco(caixa->desenhoMantido()));
    EXPECT_EQ(mesa.p().estado().fase, Fase::PalavraGanha);
    EXPECT_TRUE(mesa.c().botaoContinuar->isEnabled() && mesa.c().botaoContinuar->hasFocus());
    EXPECT_FALSE(mesa.c().faixaDeLetras->isEnabled() || mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_TRUE(mesa.c().travaDaJanela->isEnabled());
}

TEST(DesfechoNaTela, jogadorSozinhoEnforcadoPerdeComAPalavraExibida)
{
    Mesa mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}}, {"ana", "", "", "", ""});
    preparar(mesa, {6, 0, 0, 0, 0});
    errarLetra(mesa);
    mesa.avancar(Animacao);
    EXPECT_FALSE(mesa.c().caixasDoBoneco[0]->isVisible());
    EXPECT_TRUE(mesa.c().enforcados[0]->isVisible());
    EXPECT_TRUE(mesa.c().mensagem->isVisible());
    EXPECT_EQ(mesa.c().mensagem->caption(), "Você Perdeu, ana !!! A palavra era, AÇÃO !");
    EXPECT_TRUE(mesa.c().botaoJogar->isVisible());
    EXPECT_FALSE(mesa.c().faixaDeLetras->isEnabled() || mesa.p().relogioDaVez().isEnabled()
                 || mesa.p().relogioDaAnimacao().isEnabled());
    EXPECT_TRUE(mesa.c().travaDaJanela->isEnabled());
}

// O último que sobra ganha a coroa, desenhada mais abaixo numa caixa limpa (nada do boneco
// que ela guardava aparece acima da coroa), e o jogo acaba.
TEST(DesfechoNaTela, comDoisJogadoresOQueSobraVenceComCoroaEOJogoAcaba)
{
    Mesa mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}}, {"Ana", "bia", "", "", ""});
    preparar(mesa, {6, 4, 0, 0, 0});
    CaixaDeFiguras* caixa = mesa.c().caixasDoBoneco[1];
    caixa->copiar(*mesa.c().folhaDeQuadros, FolhaDeQuadros::quadro(4, 3), 0, 0);
    ASSERT_FALSE(todoBranco(caixa->desenhoMantido().copy(0, 0, FolhaDeQuadros::LarguraDoQuadro, Coroa)));
    errarLetra(mesa);
    mesa.avancar(Animacao);
    EXPECT_TRUE(mesa.c().enforcados[0]->isVisible());
    EXPECT_EQ(mesa.c().mensagem->caption(), "Você Venceu, BIA !!! A palavra era, AÇÃO !");
    EXPECT_TRUE(mesa.c().mensagem->isVisible());
    EXPECT_EQ(mesa.p().estado().jogadorAtual, 1);
    EXPECT_EQ(mesa.p().estado().erros[1], 8);
    EXPECT_TRUE(caixa->isVisible());
    for (int quadro = 0; quadro < 4; ++quadro) {
        mesa.avancar(Quadro);
        EXPECT_EQ(recorte(caixa->desenhoNaTela(), Coroa), celula(mesa, 8, quadro)) << quadro;
        EXPECT_TRUE(todoBranco(caixa->desenhoNaTela().copy(0, 0, FolhaDeQuadros::LarguraDoQuadro, Coroa))) << quadro;
    }
    EXPECT_TRUE(mesa.c().botaoJogar->isVisible());
    EXPECT_TRUE(mesa.c().travaDaJanela->isEnabled());
    EXPECT_FALSE(mesa.p().relogioDaAnimacao().isEnabled() || mesa.c().faixaDeLetras->isEnabled());
}

}
