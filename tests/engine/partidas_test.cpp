// Partidas inteiras de um a cinco jogadores, só pela partida, sem janela e em tempo virtual: milhares em
// poucos segundos, com os invariantes do macaco conferidos depois de cada lance e o desfecho no fim de cada jogo.
#include "mesasemjanela.h"

#include "bytes.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "invariantes.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>

namespace {

constexpr int JogosPorElenco = 40;
constexpr int LancesPorJogo = 20000;  // bem além do jogo mais longo: um jogo que não acaba é falha

const unsigned Sementes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Com ZELVO_SEMENTE, só essa semente roda: é assim que se repete uma falha.
std::vector<unsigned> sementes()
{
    if (const char* valor = std::getenv("ZELVO_SEMENTE"); valor && *valor)
        return {static_cast<unsigned>(std::strtoul(valor, nullptr, 10))};
    return {std::begin(Sementes), std::end(Sementes)};
}

class Jogador {
public:
    Jogador(MesaSemJanela& mesa, unsigned semente) : mesa_(mesa), sorte_(semente) {}

    // Um lance que a fase de agora aceita, sorteado; devolve como descrevê-lo no relato de falha.
    std::string lance()
    {
        const Estado& e = mesa_.e();
        if (chance(0.02)) {
            mesa_.p().repetirSituacao();
            return "F2";
        }
        switch (e.fase) {
        case Fase::Escolha:
            if (chance(0.1))
                return esperarUmTique();
            if (chance(0.05)) {
                mesa_.teclar(U'1');
                return "tecla 1";
            }
            return letra();
        case Fase::Decisao:
            if (chance(0.4)) {
                mesa_.continuar();
                return "Continuar";
            }
            if (chance(0.6)) {
                mesa_.digitarPalavra();
                return "Digitar";
            }
            return esperarUmTique();
        case Fase::Digitacao:
            return chance(0.15) ? esperarUmTique() : palavra(chance(0.6));
        case Fase::Animacao:
            if (chance(0.05))
                mesa_.p().recusarTecla(QChar());
            mesa_.avancar(Regras::MilissegundosPorQuadro / 1000.0);
            return "um quadro";
        case Fase::PalavraGanha:
            mesa_.continuar();
            return "Continuar";
        case Fase::Preparo:
        case Fase::FimDeJogo:
            break;
        }
        return "nada a fazer";
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(sorte_); }

    std::string esperarUmTique()
    {
        mesa_.avancar(mesa_.p().relogioDaVez().interval() / 1000.0);
        return "um tique";
    }

    // Mais letras livres que usadas, das que estão na palavra e das que não estão.
    std::string letra()
    {
        const Estado& e = mesa_.e();
        char32_t letra = U'A' + std::uniform_int_distribution<int>(0, Regras::Letras - 1)(sorte_);
        for (int tentativa = 0; tentativa < 3 && !e.letraLivre[letra - U'A' + 1]; ++tentativa)
            letra = U'A' + std::uniform_int_distribution<int>(0, Regras::Letras - 1)(sorte_);
        const char32_t tecla = chance(0.3) ? QChar::toLower(letra) : letra;
        mesa_.teclar(tecla);
        return "letra " + QString::fromUcs4(&tecla, 1).toStdString();
    }

    std::string palavra(bool certa)
    {
        QString digitada = mesa_.e().palavra;
        if (!certa)
            digitada = digitada.left(std::uniform_int_distribution<int>(0, int(digitada.size()))(sorte_)) + "Q";
        if (chance(0.5))
            digitada = digitada.toLower();
        mesa_.digitar(digitada);
        mesa_.enter();
        return "palavra " + digitada.toStdString();
    }

    MesaSemJanela& mesa_;
    std::mt19937 sorte_;
};

// Quem joga, de um a cinco, em colunas sorteadas.
std::array<std::string, Regras::Jogadores> elenco(int quantos, std::mt19937& sorte)
{
    static const char* nomes[] = {"Ana", "Bia", "Caio", "Davi", "Édi"};
    std::array<int, Regras::Jogadores> colunas{0, 1, 2, 3, 4};
    std::shuffle(colunas.begin(), colunas.end(), sorte);
    std::array<std::string, Regras::Jogadores> caixas;
    for (int i = 0; i < quantos; ++i)
        caixas[colunas[i]] = nomes[i];
    return caixas;
}

// O fim de um jogo: sozinho, o jogador foi à forca; com mais, um venceu e os outros foram à forca.
std::string conferirDesfecho(const Estado& e, int jogadores)
{
    int eliminados = 0, vencedores = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        eliminados += e.ativo[i] && e.eliminado[i];
        vencedores += e.ativo[i] && e.erros[i] == Regras::EstagioVencedor;
    }
    if (jogadores == 1 && (eliminados != 1 || !e.mensagem.startsWith("Você Perdeu, ")))
        return "o jogador sozinho não perdeu: " + e.mensagem.toStdString();
    if (jogadores > 1 && (vencedores != 1 || eliminados != jogadores - 1 || !e.mensagem.startsWith("Você Venceu, ")))
        return std::to_string(vencedores) + " vencedores e " + std::to_string(eliminados) + " na forca: "
               + e.mensagem.toStdString();
    return {};
}

class PartidasInteiras : public ::testing::TestWithParam<unsigned> {};

TEST_P(PartidasInteiras, cadaJogoAcabaComUmDesfechoSemQuebrarOsInvariantes)
{
    const unsigned semente = GetParam();
    SCOPED_TRACE("semente " + std::to_string(semente) + " (repita com ZELVO_SEMENTE=" + std::to_string(semente) + ")");
    const std::string banco = lerBytes(ZELVO_BANCO_DE_PALAVRAS);
    std::mt19937 montagem(semente);
    int jogos = 0, lances = 0;
    std::map<Fase, int> visitas;
    for (int jogadores = 1; jogadores <= Regras::Jogadores; ++jogadores) {
        MesaSemJanela mesa({}, elenco(jogadores, montagem));
        gravarBytes(mesa.arquivoDePalavras(), banco);
        Jogador jogador(mesa, montagem());
        mesa.abrir();
        for (int jogo = 0; jogo < JogosPorElenco; ++jogo, ++jogos) {
            mesa.jogar();
            ASSERT_EQ(mesa.e().fase, Fase::Escolha);
            std::string ultimo = "Jogar";
            for (int i = 0; mesa.e().fase != Fase::FimDeJogo; ++i, ++lances) {
                ASSERT_LT(i, LancesPorJogo) << "o jogo " << jogo << " de " << jogadores << " não acabou";
                ASSERT_EQ(conferirInvariantes(mesa.p()), "") << "no jogo " << jogo << " de " << jogadores
                                                             << " jogadores, depois de: " << ultimo;
                ++visitas[mesa.e().fase];
                ultimo = jogador.lance();
            }
            ASSERT_EQ(conferirInvariantes(mesa.p()), "") << "no fim do jogo " << jogo << ", depois de: " << ultimo;
            ASSERT_EQ(conferirDesfecho(mesa.e(), jogadores), "") << "no jogo " << jogo << " de " << jogadores;
        }
    }
    // Partidas que não passam por todas as fases não provam nada.
    for (Fase fase : {Fase::Escolha, Fase::Decisao, Fase::Digitacao, Fase::Animacao, Fase::PalavraGanha})
        EXPECT_GT(visitas[fase], 0) << nomeDaFase(fase);
    std::cout << "semente " << semente << ": " << jogos << " jogos, " << lances << " lances\n";
}

INSTANTIATE_TEST_SUITE_P(Sementes, PartidasInteiras, ::testing::ValuesIn(sementes()));

}
