// Fluxo do jogo: quem joga, começo de jogo, passagem da vez e palavra nova, na partida sozinha.
#include "mesasemjanela.h"

#include "bytes.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/temporizador.h"

#include <gtest/gtest.h>

namespace {

// Quem joga em cada uma das vezes seguidas, cada vez passada por uma letra errada (Z, Y, X…) e a sua animação.
std::vector<int> vezes(MesaSemJanela& mesa, int quantas)
{
    std::vector<int> jogadores{mesa.e().jogadorAtual};
    for (int i = 1; i < quantas; ++i) {
        mesa.teclar(U'Z' - i + 1);
        mesa.animar();
        jogadores.push_back(mesa.e().jogadorAtual);
    }
    return jogadores;
}

// O primeiro jogador é sorteado do relógio na carga: cada uma das colunas sai com a mesma chance.
TEST(Fluxo, primeiroJogadorSorteadoDoRelogioPodeSerQualquerColuna)
{
    MesaSemJanela mesa;
    mesa.abrir();
    const int vezes = 1000;
    std::array<int, Regras::Jogadores> sorteados{};
    for (int i = 0; i < vezes; ++i) {
        mesa.tempo.avancar(0.37);
        mesa.p().sortearPrimeiroJogador();
        ++sorteados.at(mesa.e().jogadorAtual);
    }
    const double esperado = double(vezes) / Regras::Jogadores;
    for (int jogador = 0; jogador < Regras::Jogadores; ++jogador)
        EXPECT_NEAR(sorteados[jogador], esperado, esperado * 0.3) << jogador;
}

TEST(Fluxo, comNomesSoNasCaixasUmETresAsOutrasColunasSomemEAVezAlterna)
{
    MesaSemJanela mesa({{"CASA", "CASA"}}, {"", "Bia", "", "Davi", ""});
    mesa.abrir();
    mesa.jogar();
    for (int i : {0, 2, 4})
        EXPECT_TRUE(mesa.e().colunaEscondida[i]) << i;
    const auto jogadores = vezes(mesa, 4);
    EXPECT_TRUE((jogadores == std::vector<int>{1, 3, 1, 3}) || (jogadores == std::vector<int>{3, 1, 3, 1}));
    EXPECT_EQ(mesa.e().colunaDaMarca, mesa.e().jogadorAtual);
}

TEST(Fluxo, nomeSoDeBrancosContaComoJogador)
{
    MesaSemJanela mesa({{"CASA", "CASA"}}, {"", "", "", "", ""});
    mesa.abrir();
    EXPECT_EQ(mesa.e().numJogadores, 0);
    mesa.escreverNome(2, "   ");
    EXPECT_EQ(mesa.e().numJogadores, 1);
    mesa.jogar();
    EXPECT_TRUE(mesa.e().ativo[2]);
    EXPECT_EQ(mesa.e().jogadorAtual, 2);
}

TEST(Fluxo, comecoDeJogoEntraNaEscolhaDeLetraComTracosEMarcador)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    const Estado& e = mesa.e();
    EXPECT_EQ(e.fase, Fase::Escolha);
    EXPECT_EQ(mesa.vista.focos.back(), Fase::Escolha);
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_TRUE(e.primeiroJogoComecou);
    EXPECT_TRUE(e.nomeTrancado[0] && e.nomeTrancado[1]);
    EXPECT_FALSE(e.nomeTrancado[2]);
    EXPECT_EQ(e.padrao, "----");
    EXPECT_TRUE(e.padraoVisivel);
    EXPECT_TRUE(e.marcaVisivel);
    EXPECT_EQ(e.contagemNaTela, Regras::ContagemDaVez);
    EXPECT_TRUE(e.contagemVisivel);
    EXPECT_FALSE(e.respostaVisivel);
    EXPECT_FALSE(e.forcasLevamAoNome);
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"Ana", "Bia", "", "", ""}));
}

// O segundo jogo não traz de volta colunas escondidas nem destrava nomes e velocidade, começa pelo
// jogador seguinte ao último que jogou, e apaga os bonecos do jogo anterior.
TEST(Fluxo, segundoJogoMantemOElencoEContinuaDoJogadorSeguinte)
{
    MesaSemJanela mesa({{"CASA", "CASA"}}, {"Ana", "", "Caio", "Duda", ""});
    mesa.abrir();
    mesa.jogar();
    mesa.jogadorDaVez(2);
    mesa.fimDeJogo();
    EXPECT_EQ(mesa.e().fase, Fase::FimDeJogo);
    mesa.vista.apagados.clear();
    mesa.jogar();
    EXPECT_EQ(mesa.vista.apagados, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(mesa.e().jogadorAtual, 3);
    EXPECT_TRUE(mesa.e().colunaEscondida[1]);
    EXPECT_TRUE(mesa.e().nomeTrancado[0]);
    EXPECT_TRUE(mesa.e().primeiroJogoComecou);
}

// Sem o arquivo de palavras no meio do jogo, a palavra seguinte não vem: aviso e fim de jogo.
TEST(Fluxo, arquivoDePalavrasSumidoNoMeioDoJogoAvisaEAcabaOJogo)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"OVO", "OVO"}}, {"Ana", "", "", "", ""});
    mesa.naVezDe(0);
    mesa.teclar(U'O');
    mesa.continuar();
    mesa.teclar(U'V');
    ASSERT_EQ(mesa.e().fase, Fase::PalavraGanha);
    std::filesystem::remove(mesa.arquivoDePalavras());
    mesa.continuar();
    ASSERT_EQ(mesa.vista.faltasDePalavras.size(), 1);
    EXPECT_EQ(mesa.e().fase, Fase::FimDeJogo);
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled());
}

TEST(Fluxo, depoisDaPalavraGanhaAVezDaNovaPalavraEhDoSeguinte)
{
    MesaSemJanela mesa({{"CASA", "CASA"}}, {"Ana", "Bia", "Caio", "", ""});
    mesa.abrir();
    mesa.jogar();
    mesa.jogadorDaVez(1);
    mesa.palavraCompleta();
    mesa.vista.restauracoes = 0;
    mesa.continuar();
    EXPECT_EQ(mesa.e().jogadorAtual, 2);
    EXPECT_EQ(mesa.e().fase, Fase::Escolha);
    EXPECT_EQ(mesa.e().padrao, "----");
    EXPECT_EQ(mesa.vista.restauracoes, 1);  // a faixa volta toda ao preto
}

TEST(Fluxo, modoRevelarMostraAPalavraSimplesACadaPalavraNova)
{
    MesaSemJanela mesa(std::vector<Palavra>{{"ACAO", "AÇÃO"}});
    mesa.abrir();
    mesa.p().setMostrarResposta(true);
    mesa.jogar();
    EXPECT_TRUE(mesa.e().respostaVisivel);
    EXPECT_EQ(mesa.e().resposta, "ACAO");
}

// Sem palavra jogável, Jogar avisa, grava os nomes e deixa tudo como estava.
TEST(Fluxo, semPalavraJogavelOJogoNaoComecaMasOsNomesSaoGravados)
{
    for (const std::vector<Palavra>& palavras : {std::vector<Palavra>{}, std::vector<Palavra>{{"casa", "casa"}}}) {
        MesaSemJanela mesa(palavras, {"", "", "", "", ""});
        mesa.abrir();
        mesa.escreverNome(0, "Ana");
        mesa.jogar();
        ASSERT_EQ(mesa.vista.faltasDePalavras.size(), 1);
        EXPECT_TRUE(mesa.vista.faltasDePalavras[0].contains(QString::fromStdString(mesa.arquivoDePalavras().string())));
        EXPECT_EQ(mesa.e().fase, Fase::Preparo);
        EXPECT_FALSE(mesa.e().primeiroJogoComecou);
        EXPECT_FALSE(mesa.e().nomeTrancado[0]);
        EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"Ana", "", "", "", ""}));
        EXPECT_EQ(palavras.empty(), !std::filesystem::exists(mesa.arquivoDePalavras()));
    }
}

TEST(Fluxo, falhaAoGravarOsNomesAvisaComOCaminhoENaoComecaOJogo)
{
    MesaSemJanela mesa;
    mesa.abrir();
    const std::string antes = lerBytes(mesa.arquivoDeNomes());
    std::filesystem::permissions(mesa.arquivoDeNomes(), std::filesystem::perms::owner_read);
    mesa.escreverNome(2, "Caio");
    mesa.jogar();
    ASSERT_EQ(mesa.vista.falhasDeNomes.size(), 1);
    const QString& falha = mesa.vista.falhasDeNomes[0];
    EXPECT_TRUE(falha.contains(QString::fromStdString(mesa.arquivoDeNomes().string())));
    EXPECT_TRUE(falha.contains("protegido contra gravação")) << falha.toStdString();
    EXPECT_TRUE(falha.endsWith("O jogo vai fechar.")) << falha.toStdString();
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), antes);
    EXPECT_FALSE(mesa.e().padraoVisivel);
}

TEST(Fluxo, arquivoDeNomesIlegivelNaCargaEhUmaFalhaComOCaminho)
{
    MesaSemJanela mesa;
    std::filesystem::remove(mesa.arquivoDeNomes());
    std::filesystem::create_directory(mesa.arquivoDeNomes());
    mesa.abrir();
    ASSERT_EQ(mesa.vista.falhasDeNomes.size(), 1);
    EXPECT_TRUE(mesa.vista.falhasDeNomes[0].contains(QString::fromStdString(mesa.arquivoDeNomes().string())));
    EXPECT_TRUE(mesa.vista.falas.isEmpty());  // a preparação não é dita
}

}
