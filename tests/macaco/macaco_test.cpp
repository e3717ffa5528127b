// O macaco no jogo: milhares de eventos ao acaso sobre o banco de palavras de verdade, e a cada um os
// invariantes do estado, a janela que o mostra e a testemunha que o compara com o anterior.
#include "invariantes.h"
#include "macaco.h"
#include "mesa.h"
#include "retrato.h"
#include "testemunha.h"

#include "engine/estado.h"
#include "engine/partida.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int EventosPorRodada = 10000;
constexpr std::size_t EventosNoRelato = 40;

// Sementes de sempre; uma semente que já achou falha entra aqui e fica para sempre.
const unsigned Sementes[] = {1, 2, 3, 4, 5, 6, 7, 8, 20240601, 777};

int numeroDoAmbiente(const char* nome, int padrao)
{
    const char* valor = std::getenv(nome);
    return valor && *valor ? static_cast<int>(std::strtoul(valor, nullptr, 10)) : padrao;
}

// Com ZELVO_SEMENTE, só essa semente roda: é assim que se repete uma falha.
std::vector<unsigned> sementes()
{
    if (const char* valor = std::getenv("ZELVO_SEMENTE"); valor && *valor)
        return {static_cast<unsigned>(std::strtoul(valor, nullptr, 10))};
    return {std::begin(Sementes), std::end(Sementes)};
}

// Quem joga também sai da semente: de nenhum nome (o macaco terá de digitá-los) a cinco.
std::array<std::string, 5> nomesDaSemente(std::mt19937& sorte)
{
    static const char* candidatos[] = {"Ana", "Bia", "Caio", "Davi", "Édi"};
    std::array<std::string, 5> nomes;
    for (int i = 0; i < 5; ++i)
        if (std::bernoulli_distribution(0.45)(sorte))
            nomes[i] = candidatos[i];
    return nomes;
}

std::string relato(const std::deque<std::string>& eventos)
{
    std::string texto;
    for (const std::string& evento : eventos)
        texto += "  " + evento + "\n";
    return texto;
}

class MacacoNoJogo : public ::testing::TestWithParam<unsigned> {};

TEST_P(MacacoNoJogo, nenhumaSequenciaDeEventosQuebraOsInvariantes)
{
    const unsigned semente = GetParam();
    SCOPED_TRACE("semente " + std::to_string(semente) + " (repita com ZELVO_SEMENTE=" + std::to_string(semente)
                 + ")");
    const std::string banco = lerBytes(ZELVO_BANCO_DE_PALAVRAS);
    std::mt19937 montagem(semente);
    Mesa mesa({}, nomesDaSemente(montagem));
    Macaco macaco(mesa, semente, banco);
    mesa.abrir();
    if (std::bernoulli_distribution(0.5)(montagem))
        mesa.revelandoAResposta();
    Testemunha testemunha(mesa, pistasDoBanco(banco));

    std::deque<std::string> ultimos;
    std::map<Fase, int> visitas;
    int recomecos = 0;
    const int eventos = numeroDoAmbiente("ZELVO_EVENTOS", EventosPorRodada);
    for (int i = 0, passos = 0; i <= eventos; ++passos) {
        if (passos > 0) {
            ultimos.push_back(std::to_string(i) + ": " + macaco.proximoEvento());
            if (ultimos.size() > EventosNoRelato)
                ultimos.pop_front();
            i += !macaco.continuouEspera();
            recomecos += macaco.recomecou();
        } else {
            ++i;
        }
        // O programa de verdade sai depois da mensagem do arquivo de nomes: não há fase a conferir.
        if (!mesa.falhasDeNomes.isEmpty() && macaco.arquivos().nomesQuebrados)
            continue;
        const Fase fase = mesa.p().estado().fase;
        ASSERT_EQ(conferirInvariantes(mesa.p()), "") << "depois do evento " << i << "; os últimos eventos:\n"
                                                     << relato(ultimos);
        ASSERT_EQ(conferirJanela(mesa), "") << "depois do evento " << i << "; os últimos eventos:\n"
                                            << relato(ultimos);
        const std::string falha = testemunha.conferir(fase, macaco.arquivos(), macaco.recomecou());
        ASSERT_EQ(falha, "") << "depois do evento " << i << "; os últimos eventos:\n" << relato(ultimos);
        ++visitas[fase];
    }
    // Um macaco que não chega a todas as fases não prova nada.
    for (Fase fase : {Fase::Preparo, Fase::Escolha, Fase::Decisao, Fase::Digitacao, Fase::Animacao,
                      Fase::PalavraGanha, Fase::FimDeJogo})
        EXPECT_GT(visitas[fase], 0) << nomeDaFase(fase);
    EXPECT_GT(recomecos, 0);
    std::string resumo;
    for (const auto& [fase, vezes] : visitas)
        resumo += std::string(nomeDaFase(fase)) + " " + std::to_string(vezes) + "; ";
    resumo += "recomeços " + std::to_string(recomecos);
    RecordProperty("fases", resumo);
    std::cout << "semente " << semente << ": " << resumo << "\n";
}

INSTANTIATE_TEST_SUITE_P(Sementes, MacacoNoJogo, ::testing::ValuesIn(sementes()));

// Sementes que acharam defeitos no macaco de antes, que sorteava outros eventos; os defeitos
// têm hoje testes próprios, e as sementes seguem como mais duas rodadas.
// 476: a palavra errada confirmada com a contagem em 0 cobrava um segundo erro pelo estouro antes
//      do primeiro quadro; um jogador no estágio 6 ia ao 8 e o jogo acabava como se ele vencesse.
// 1336: Alt+D com a contagem em 0: o clique animado chegava 100 ms depois, com o botão já
//      desabilitado, e abria a caixa da palavra na vez do jogador seguinte.
INSTANTIATE_TEST_SUITE_P(Regressoes, MacacoNoJogo, ::testing::Values(476u, 1336u));

}
