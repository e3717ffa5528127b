// O macaco na janela do jogo: milhares de eventos ao acaso, e os invariantes conferidos a cada um.
#include "invariantes.h"
#include "macaco.h"
#include "mesa.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int EventosPorRodada = 3000;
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

class MacacoNaJanela : public ::testing::TestWithParam<unsigned> {};

TEST_P(MacacoNaJanela, nenhumaSequenciaDeEventosQuebraOsInvariantes)
{
    const unsigned semente = GetParam();
    SCOPED_TRACE("semente " + std::to_string(semente) + " (repita com ZELVO_SEMENTE=" + std::to_string(semente)
                 + ")");
    std::mt19937 montagem(semente);
    Mesa mesa({{"CASA", "CASA"}, {"ACAO", "AÇÃO"}, {"OVO", "OVO"}, {"XICARA", "XÍCARA"}, {"PE", "PÉ"}},
              nomesDaSemente(montagem));
    mesa.abrir();
    mesa.p().MostrarResposta = std::bernoulli_distribution(0.5)(montagem);
    Macaco macaco(mesa, semente);

    std::deque<std::string> ultimos;
    std::map<Fase, int> visitas;
    const int eventos = numeroDoAmbiente("ZELVO_EVENTOS", EventosPorRodada);
    for (int i = 0; i <= eventos; ++i) {
        if (i > 0) {
            ultimos.push_back(std::to_string(i) + ": " + macaco.proximoEvento());
            if (ultimos.size() > EventosNoRelato)
                ultimos.pop_front();
        }
        const Conferencia conferencia = conferirInvariantes(mesa);
        ASSERT_EQ(conferencia.falha, "") << "depois do evento " << i << "; os últimos eventos:\n" << relato(ultimos);
        ++visitas[conferencia.fase];
    }
    // Um macaco que não chega ao jogo não prova nada.
    EXPECT_GT(visitas[Fase::Escolha], 0);
    EXPECT_GT(visitas[Fase::Animacao], 0);
    std::string resumo;
    for (const auto& [fase, vezes] : visitas)
        resumo += std::string(nomeDaFase(fase)) + " " + std::to_string(vezes) + "; ";
    RecordProperty("fases", resumo);
    std::cout << "semente " << semente << ": " << resumo << "\n";
}

INSTANTIATE_TEST_SUITE_P(Sementes, MacacoNaJanela, ::testing::ValuesIn(sementes()));

// Sementes que acharam defeitos, mantidas como casos de regressão.
// 476: a palavra errada confirmada com a contagem em 0 cobrava um segundo erro pelo estouro antes
//      do primeiro quadro; um jogador no estágio 6 ia ao 8 e o jogo acabava como se ele vencesse.
// 1336: Alt+D com a contagem em 0: o clique animado chegava 100 ms depois, com o botão já
//      desabilitado, e abria a caixa da palavra na vez do jogador seguinte.
INSTANTIATE_TEST_SUITE_P(Regressoes, MacacoNaJanela, ::testing::Values(476u, 1336u));

}
