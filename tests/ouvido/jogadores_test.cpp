// Os jogadores da roda no tempo: quem vê tecla de 1,5 a 3 s depois de a marca chegar à coluna dele; a
// jogadora cega, de 0,4 a 0,7 s depois de ouvir até o fim a frase de que precisa, e nunca pelo que não ouviu.
#include "jogadores.h"

#include <gtest/gtest.h>

namespace {

using Ouvido::Cena;
using Ouvido::Evento;
using Ouvido::JogadoraCega;
using Ouvido::JogadorQueVe;
using Passo = JogadoraCega::Passo;
using Lance = JogadorQueVe::Lance;

struct Apertada {
    double hora;
    std::vector<std::string> teclas;
};

// Os pedidos do jogador de DE até ATE, perguntando de 10 em 10 ms como a roda pergunta.
std::vector<Apertada> teclasEntre(Ouvido::Jogador& jogador, Cena cena, double de, double ate)
{
    std::vector<Apertada> apertadas;
    for (int passo = 0; de + passo * 0.01 <= ate; ++passo) {
        cena.agora = de + passo * 0.01;
        if (const auto pedido = jogador.agir(cena))
            apertadas.push_back({pedido->hora, pedido->teclas});
    }
    return apertadas;
}

Evento fala(double hora, double duracao, std::vector<double> fins, std::string texto)
{
    return {hora, false, duracao, std::move(fins), false, std::move(texto)};
}

Evento corte(double hora)
{
    return {hora, true, 0, {}, false, {}};
}

Cena ouvindo(const std::vector<Evento>& eventos)
{
    Cena cena;
    cena.ouvidas = Ouvido::ouvir(eventos);
    return cena;
}

// A preparação ouvida até o fim (4 s), e a jogadora começa o jogo.
const Evento Preparacao = fala(1, 3, {3}, "notificação Jogadores, ANA e BIA. Velocidade 3. Jogar com Alt+J.");

// Ela começa o jogo (Alt+J, que o Orca corta em 5,6 s) e ouve "Vez de ANA." de 5,7 s até 5,7 + DURACAO.
std::vector<Evento> comecarEOuvirAVez(JogadoraCega& ana, double duracao)
{
    teclasEntre(ana, ouvindo({Preparacao}), 3, 5);
    return {Preparacao, corte(5.6), fala(5.7, duracao, {duracao}, "notificação Vez de ANA.")};
}

TEST(JogadorQueVe, teclaDepoisDeVerAVez)
{
    JogadorQueVe bia(1, "CASA", {Lance::CertaEPassar, Lance::Errada}, 7);
    Cena cena;
    cena.vez = 1;
    cena.vezDesde = 10;
    std::vector<Apertada> teclas = teclasEntre(bia, cena, 10, 14);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_GE(teclas[0].hora, 11.5);
    EXPECT_LE(teclas[0].hora, 13.01);
    ASSERT_EQ(teclas[0].teclas.size(), 1U);
    EXPECT_NE(std::string("csa").find(teclas[0].teclas[0]), std::string::npos) << teclas[0].teclas[0];
    // A letra aparece na palavra: passa a vez de 1,5 a 3 s depois.
    cena.palavraMudouEm = 14;
    teclas = teclasEntre(bia, cena, 14, 18);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"alt+c"});
    EXPECT_GE(teclas[0].hora, 15.5);
    EXPECT_LE(teclas[0].hora, 17.01);
    // Na vez seguinte, uma letra errada e nada de passar.
    cena.vezDesde = 30;
    cena.cinzas = 1U << ('C' - 'A');
    teclas = teclasEntre(bia, cena, 30, 40);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(std::string("csa").find(teclas[0].teclas[0]), std::string::npos) << teclas[0].teclas[0];
}

// Esperando o tempo acabar, não tecla; a marca saiu antes da hora, não tecla; a vez dos outros, não tecla.
TEST(JogadorQueVe, esperaOuPerdeAVez)
{
    JogadorQueVe bia(1, "CASA", {Lance::Esperar, Lance::Errada, Lance::Errada}, 3);
    Cena cena;
    cena.vez = 1;
    cena.vezDesde = 10;
    EXPECT_TRUE(teclasEntre(bia, cena, 10, 30).empty());
    cena.vezDesde = 40;
    EXPECT_TRUE(teclasEntre(bia, cena, 40, 41.4).empty());
    cena.vez = 0;
    EXPECT_TRUE(teclasEntre(bia, cena, 41.4, 50).empty());
    cena.vez = 1;
    cena.vezDesde = 60;
    EXPECT_EQ(teclasEntre(bia, cena, 60, 64).size(), 1U);
}

// O Alt+J sai depois de a preparação ser ouvida; a letra, depois de "Vez de ANA." acabar de ser ouvida.
TEST(JogadoraCega, teclaDepoisDeOuvir)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::Errada}}, 5);
    Cena cena = ouvindo({Preparacao});
    std::vector<Apertada> teclas = teclasEntre(ana, cena, 3, 6);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"alt+j"});
    EXPECT_GE(teclas[0].hora, 4.4);
    EXPECT_LE(teclas[0].hora, 4.71);
    cena = ouvindo({Preparacao, corte(5.6), fala(5.7, 4, {2.5, 4}, "notificação Jogo novo, com ANA e BIA. Vez de ANA.")});
    teclas = teclasEntre(ana, cena, 6, 12);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_GE(teclas[0].hora, 10.1);
    EXPECT_LE(teclas[0].hora, 10.41);
    EXPECT_EQ(std::string("csa").find(teclas[0].teclas[0]), std::string::npos);
}

// A preparação que acabou antes de a roda começar: ela tecla Alt+J de 0,4 a 0,7 s depois do começo.
TEST(JogadoraCega, comecaDepoisDaRodaComecar)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::Errada}}, 5);
    const std::vector<Apertada> teclas = teclasEntre(ana, ouvindo({Preparacao}), 20, 22);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_GE(teclas[0].hora, 20.4);
    EXPECT_LE(teclas[0].hora, 20.71);
}

// "Vez de ANA." cortada no meio não foi ouvida: ela não tecla, e depois de 4 s quieta pergunta ao F2.
TEST(JogadoraCega, naoAgePeloQueNaoOuviu)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::Errada}}, 5);
    teclasEntre(ana, ouvindo({Preparacao}), 3, 5);
    const Cena cena = ouvindo({Preparacao, corte(5.6), fala(5.7, 2, {1, 2}, "notificação Letra Z, errada. Vez de ANA."),
                               corte(7.2)});
    const std::vector<Apertada> teclas = teclasEntre(ana, cena, 6, 12);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"F2"});
    EXPECT_GE(teclas[0].hora, 11.2);
}

// Com o F2 no plano, ela o tecla ao ouvir a vez e só escolhe a letra quando a resposta inteira acabou.
TEST(JogadoraCega, esperaARespostaDoF2)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::F2, Passo::Errada}}, 9);
    std::vector<Evento> eventos = comecarEOuvirAVez(ana, 2);
    std::vector<Apertada> teclas = teclasEntre(ana, ouvindo(eventos), 6, 9);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"F2"});
    const double f2 = teclas[0].hora;
    eventos.push_back(fala(f2 + 0.05, 6, {2, 4, 6}, "notificação Vez de ANA. Palavra, traço, traço. Tecle uma letra."));
    teclas = teclasEntre(ana, ouvindo(eventos), f2, f2 + 8);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_GE(teclas[0].hora, f2 + 6.45);
    EXPECT_LE(teclas[0].hora, f2 + 6.76);
}

// Depois da letra certa, passa a vez só quando acabou de ouvir a palavra soletrada.
TEST(JogadoraCega, passaDepoisDaPalavraSoletrada)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::Certa, Passo::Passar}}, 2);
    std::vector<Evento> eventos = comecarEOuvirAVez(ana, 2);
    std::vector<Apertada> teclas = teclasEntre(ana, ouvindo(eventos), 6, 9);
    ASSERT_EQ(teclas.size(), 1U);
    const std::string letra = teclas[0].teclas[0];
    ASSERT_NE(std::string("csa").find(letra), std::string::npos);
    const char maiuscula = static_cast<char>(letra[0] - 'a' + 'A');
    eventos.push_back(fala(teclas[0].hora + 0.1, 5, {1.5, 5},
                           std::string("notificação Letra ") + maiuscula + ", certa. traço, A, traço, A."));
    teclas = teclasEntre(ana, ouvindo(eventos), teclas[0].hora, teclas[0].hora + 8);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"alt+c"});
    EXPECT_GE(teclas[0].hora, eventos.back().hora + 5.4);
}

// Ouviu a vez de outro antes de teclar: a vez não é mais dela, e a letra não sai.
TEST(JogadoraCega, desisteQuandoAVezPassa)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::Errada}}, 4);
    teclasEntre(ana, ouvindo({Preparacao}), 3, 5);
    const Cena cena = ouvindo({Preparacao, corte(5.6), fala(5.7, 1, {1}, "notificação Vez de ANA."),
                               fala(6.72, 0.2, {0.2}, "notificação Vez de BIA.")});
    EXPECT_TRUE(teclasEntre(ana, cena, 6, 7.5).empty());
}

// Na curta, ela termina quando acaba a última vez do plano, e a tecla que já decidira ainda sai.
TEST(JogadoraCega, terminaDepoisDasVezesDoPlano)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::Certa, Passo::Passar}}, 4, 1);
    std::vector<Evento> eventos = comecarEOuvirAVez(ana, 1);
    const std::vector<Apertada> letra = teclasEntre(ana, ouvindo(eventos), 6, 8);
    ASSERT_EQ(letra.size(), 1U);
    const char maiuscula = static_cast<char>(letra[0].teclas[0][0] - 'a' + 'A');
    eventos.push_back(fala(8, 1, {0.5, 1}, std::string("notificação Letra ") + maiuscula + ", certa. C, A, S, A."));
    EXPECT_FALSE(ana.terminou());
    const std::vector<Apertada> passar = teclasEntre(ana, ouvindo(eventos), 8, 11);
    EXPECT_TRUE(ana.terminou());
    ASSERT_EQ(passar.size(), 1U);
    EXPECT_EQ(passar[0].teclas, std::vector<std::string>{"alt+c"});
    eventos.push_back(fala(12, 1, {1}, "notificação Vez de ANA."));
    EXPECT_TRUE(teclasEntre(ana, ouvindo(eventos), 11, 20).empty());
}

// Esperando a resposta do F2, ela ouve de novo "Vez de ANA." numa fala que não é a resposta: o tempo dela
// acabou sem que ela ouvisse, e esta é uma vez nova, que ela joga.
TEST(JogadoraCega, vezNovaNoMeioDaEspera)
{
    JogadoraCega ana("ANA", "CASA", {{Passo::F2, Passo::Errada}, {Passo::Recusada, Passo::Errada}}, 9);
    std::vector<Evento> eventos = comecarEOuvirAVez(ana, 2);
    const double f2 = teclasEntre(ana, ouvindo(eventos), 6, 9).at(0).hora;
    eventos.push_back(fala(f2 + 0.05, 20, {2, 20}, "notificação Vez de ANA. Palavra, traço, traço, traço, traço."));
    EXPECT_TRUE(teclasEntre(ana, ouvindo(eventos), f2, f2 + 10).empty());
    eventos.push_back(corte(f2 + 12));
    eventos.push_back(fala(f2 + 12, 1, {1}, "notificação Vez de ANA."));
    const std::vector<Apertada> teclas = teclasEntre(ana, ouvindo(eventos), f2 + 10, f2 + 14);
    ASSERT_EQ(teclas.size(), 1U);
    EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"1"});
}

// Depois do Alt+D, só escreve a palavra quando ouve a caixa receber o foco; se o Alt+D não valeu, tecla
// uma letra em vez de escrever na faixa.
TEST(JogadoraCega, escreveSoNaCaixaDaPalavra)
{
    for (const bool abriu : {true, false}) {
        JogadoraCega ana("ANA", "CASA", {{Passo::Digitar}}, 9);
        std::vector<Evento> eventos = comecarEOuvirAVez(ana, 1);
        std::vector<Apertada> teclas = teclasEntre(ana, ouvindo(eventos), 6, 8);
        ASSERT_EQ(teclas.size(), 1U);
        EXPECT_EQ(teclas[0].teclas, std::vector<std::string>{"alt+d"});
        eventos.push_back(abriu ? fala(teclas[0].hora + 0.1, 1, {1}, "Palavra texto.")
                                : fala(teclas[0].hora + 0.1, 2, {1, 2}, "notificação Alt+D não vale agora. Tecle uma letra."));
        teclas = teclasEntre(ana, ouvindo(eventos), teclas[0].hora, teclas[0].hora + 3);
        ASSERT_EQ(teclas.size(), 1U);
        if (abriu) {
            EXPECT_EQ(teclas[0].teclas, (std::vector<std::string>{"c", "a", "s", "a", "Return"}));
        } else {
            ASSERT_EQ(teclas[0].teclas.size(), 1U);
            EXPECT_EQ(std::string("csa").find(teclas[0].teclas[0]), std::string::npos);
        }
    }
}

struct Escolha {
    const char* nome;
    bool certa;
    const char* cinzas;
    char esperada;  // 0: nenhuma; '?': qualquer uma das livres da espécie pedida
    bool daPalavra;
};

class EscolhaDeLetra : public ::testing::TestWithParam<Escolha> {};

TEST_P(EscolhaDeLetra, livreDaEspeciePedida)
{
    std::uint32_t cinzas = 0;
    for (const char* c = GetParam().cinzas; *c; ++c)
        cinzas |= 1U << (*c - 'A');
    std::mt19937 sorte(1);
    const char letra = Ouvido::escolherLetra(GetParam().certa, cinzas, "CASA", sorte);
    if (GetParam().esperada != '?') {
        EXPECT_EQ(letra, GetParam().esperada);
        return;
    }
    ASSERT_NE(letra, 0);
    EXPECT_FALSE(cinzas & (1U << (letra - 'A')));
    EXPECT_EQ(std::string("CASA").find(letra) != std::string::npos, GetParam().daPalavra);
}

INSTANTIATE_TEST_SUITE_P(
    JogadoresDaRoda, EscolhaDeLetra,
    ::testing::Values(Escolha{"certa", true, "", '?', true}, Escolha{"errada", false, "BDE", '?', false},
                      Escolha{"certaQueSobrou", true, "CA", 'S', true},
                      Escolha{"semCertaVaiErrada", true, "CAS", '?', false},
                      Escolha{"semErradaVaiCerta", false, "BDEFGHIJKLMNOPQRTUVWXYZ", '?', true},
                      Escolha{"nenhumaLivre", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(JogadoresDaRoda, quietaDesde)
{
    const std::vector<Ouvido::Ouvida> ouvidas = Ouvido::ouvir({fala(1, 2, {2}, "A."), fala(2, 2, {2}, "B.")});
    EXPECT_FALSE(Ouvido::quietaDesde(ouvidas, 4.5).has_value());
    EXPECT_EQ(Ouvido::quietaDesde(ouvidas, 5.5), 5);
    EXPECT_EQ(Ouvido::quietaDesde(ouvidas, 1.5).has_value(), false);
    EXPECT_EQ(Ouvido::quietaDesde({}, 1), 0);
}

}
