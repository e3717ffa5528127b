// As metas medidas numa partida pequena escrita à mão: a resposta a cada tecla dela, com o eco à parte; a
// vez ouvida contada da tela e do recebimento; as falas falsas; as notícias até a vez seguinte dela; a
// faixa, a maior fala e as teclas que o Orca recebeu apertadas.
#include "metas.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Ouvido::Evento;
using Ouvido::EventoDaTela;
using Ouvido::LinhaDoOrca;

class PartidaPequena : public ::testing::Test {
protected:
    Ouvido::Registros r;

    PartidaPequena() { r.roda = {{"ANA", "BIA"}, 0, 0, 50}; }

    void tecla(double hora, int jogador, const std::string& tecla) { r.teclas.push_back({hora, jogador, tecla}); }
    void tela(double hora, const std::string& tipo, int valor) { r.tela.push_back({hora, tipo, valor, {}}); }
    void fala(double hora, double duracao, std::vector<double> fins, const std::string& texto)
    {
        r.eventos.push_back({hora, false, duracao, std::move(fins), false, texto});
    }
    void eco(double hora, double duracao, const std::string& texto)
    {
        r.eventos.push_back({hora, false, duracao, {duracao}, true, texto});
    }
    void corte(double hora) { r.eventos.push_back({hora, true, 0, {}, false, {}}); }
    void orca(double hora, bool apertada, const std::string& nome)
    {
        r.teclasDoOrca.push_back({LinhaDoOrca::Tipo::Tecla, hora, nome, 50, false, apertada});
    }

    // Ana tecla Alt+J; o Orca só vê o Alt e diz o eco (1,25 s) antes de "Vez de ANA.", que acaba 4,96 s
    // depois de a marca chegar à coluna dela.
    void comeco()
    {
        tela(10, "vez", -1);
        tela(10, "jogar", 1);
        tecla(10, 0, "alt+j");
        orca(10, true, "Alt_L");
        corte(10);
        eco(10.01, 1.25, "alt da esquerda ");
        orca(10.1, false, "j");
        tela(10.3, "vez", 0);
        tela(10.3, "contagem", 9);
        tela(10.3, "jogar", 0);
        fala(10.35, 4, {2.6, 4}, "notificação Jogo novo, com ANA e BIA. Vez de ANA.");
    }

    // A letra errada dela, que o Orca vê apertada: o eco da letra e a resposta; depois, a vez de Bia.
    void letraErrada(double hora)
    {
        tecla(hora, 0, "z");
        orca(hora, true, "z");
        corte(hora);
        eco(hora + 0.01, 0.5, "z ");
        fala(hora + 0.1, 3, {1.3, 3}, "notificação Letra Z, errada. ANA, 1 erro de 7.");
        tela(hora + 0.2, "figura", 0);
        tela(hora + 2.2, "vez", 1);
        tela(hora + 2.2, "contagem", 9);
        fala(hora + 2.2, 1, {1}, "notificação Vez de BIA.");
    }

    Ouvido::Resultado medir() { return Ouvido::medir(r); }
};

TEST_F(PartidaPequena, respostasComOEcoAParte)
{
    comeco();
    letraErrada(15.8);
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.respostas.size(), 2U);
    EXPECT_EQ(m.respostas[0].tecla, "alt+j");
    EXPECT_NEAR(*m.respostas[0].atraso, 1.26, 1e-9);
    EXPECT_NEAR(m.respostas[0].eco, 1.25, 1e-9);
    EXPECT_NEAR(*m.respostas[0].desdeORecebimento, 0.91, 1e-9);
    EXPECT_NEAR(*m.respostas[1].atraso, 0.51, 1e-9);
    EXPECT_NEAR(m.respostas[1].eco, 0.5, 1e-9);
    EXPECT_EQ(m.respostas[1].texto, "notificação Letra Z, errada. ANA, 1 erro de 7.");
}

// As letras da palavra digitada depois do Alt+D não têm resposta; o Enter tem, e o F2 depois de um Alt+D
// que não abriu a caixa também.
TEST_F(PartidaPequena, letrasNaCaixaDaPalavra)
{
    comeco();
    for (const auto& [hora, t] : std::vector<std::pair<double, std::string>>{
             {16, "alt+d"}, {17, "c"}, {17.2, "a"}, {17.4, "Return"}, {20, "alt+d"}, {21, "F2"}, {22, "k"}})
        tecla(hora, 0, t);
    std::string respondidas;
    for (const Ouvido::Resposta& resposta : medir().respostas)
        respondidas += resposta.tecla + " ";
    EXPECT_EQ(respondidas, "alt+j alt+d Return alt+d F2 k ");
}

// A vez dela, da marca até "Vez de ANA." ouvida inteira, e do recebimento; a de Bia, cortada pela tecla dela.
TEST_F(PartidaPequena, vezesContadasDaTela)
{
    comeco();
    letraErrada(15.8);
    tecla(18.8, 1, "x");
    corte(18.8);
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.vezes.size(), 1U);
    EXPECT_DOUBLE_EQ(m.vezes[0].tela, 10.3);
    EXPECT_NEAR(*m.vezes[0].ouvida - m.vezes[0].tela, 4.96, 1e-9);
    EXPECT_NEAR(*m.vezes[0].ouvida - *m.vezes[0].recebida, 4.91, 1e-9);
    EXPECT_TRUE(m.vezes[0].jogou);
    ASSERT_TRUE(m.inicio.has_value());
    EXPECT_EQ(m.inicio->coluna, 0);
    EXPECT_EQ(m.outrasVezes, 1);
    EXPECT_EQ(m.outrasOuvidas, 0);
}

// Uma vez sem tecla dela é uma vez perdida; a letra dela com a marca em outra coluna é fora da vez.
TEST_F(PartidaPequena, vezPerdidaETeclaForaDaVez)
{
    comeco();
    tecla(13, 0, "F2");
    tela(21, "vez", 1);
    tecla(22, 0, "k");
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.vezes.size(), 1U);
    EXPECT_FALSE(m.vezes[0].jogou);
    EXPECT_TRUE(m.vezes[0].f2);
    EXPECT_EQ(m.foraDaVez, 1);
}

// A vez que o registro deixou aberta (a partida curta para no meio dela) não conta como perdida.
TEST_F(PartidaPequena, vezAbertaNoFimDoRegistro)
{
    comeco();
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.vezes.size(), 1U);
    EXPECT_FALSE(m.vezes[0].fechada);
    EXPECT_FALSE(m.vezes[0].perdida());
}

// A letra certa dela não basta: o tempo acabou antes de ela passar a vez, e a vez foi perdida.
TEST_F(PartidaPequena, tempoEsgotadoDepoisDaLetraCerta)
{
    comeco();
    tecla(16, 0, "c");
    tela(19.3, "contagem", 0);
    tela(20.3, "vez", 1);
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.vezes.size(), 1U);
    EXPECT_TRUE(m.vezes[0].jogou);
    EXPECT_TRUE(m.vezes[0].esgotou);
    EXPECT_TRUE(m.vezes[0].perdida());
}

// "Tempo, 3." ouvido depois de a contagem mudar, e "Vez de ANA." depois de a marca andar, são falsas;
// a que começa antes da mudança não é.
TEST_F(PartidaPequena, falasFalsas)
{
    comeco();
    tela(20, "contagem", 3);
    fala(20, 1, {1}, "notificação Tempo, 3.");  // começa em 20 ainda: a voz está livre
    tela(21, "contagem", 2);
    fala(21.5, 6, {6}, "notificação Letra X, errada. ANA, 2 erros de 7.");
    fala(21.6, 1, {1}, "notificação Tempo, 1.");  // só começa em 27.5
    tela(22, "contagem", 1);
    tela(23, "vez", 1);
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.falsas.size(), 1U);
    EXPECT_EQ(m.falsas[0].texto, "Tempo, 1.");
    EXPECT_TRUE(m.falsas[0].naVezSeguinte);
}

// O tempo esgotado (o 0 passa sem tecla e a marca anda), o enforcado e a pista, cada um até o começo da
// vez seguinte dela: ouvido, mandado e calado, ou nunca mandado.
TEST_F(PartidaPequena, noticiasAteAVezSeguinte)
{
    comeco();
    letraErrada(15.8);
    tela(19, "contagem", 1);
    tela(20, "contagem", 0);
    tela(21, "vez", 0);
    tela(21, "contagem", 9);
    fala(21, 3, {1.5, 3}, "notificação Tempo esgotado. Vez de ANA.");
    tecla(24.5, 0, "k");
    tela(25, "enforcado", 1);
    fala(25, 2, {2}, "notificação BIA foi à forca e sai do jogo.");
    tecla(25.5, 1, "y");
    corte(25.5);
    tela(26, "pista", 1);
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.noticias.size(), 3U);
    EXPECT_EQ(m.noticias[0].tipo, "tempo");
    EXPECT_DOUBLE_EQ(*m.noticias[0].ouvida, 22.5);
    EXPECT_EQ(m.noticias[1].tipo, "forca");
    EXPECT_TRUE(m.noticias[1].enviada);
    EXPECT_FALSE(m.noticias[1].ouvida.has_value());
    EXPECT_EQ(m.noticias[2].tipo, "pista");
    EXPECT_FALSE(m.noticias[2].enviada);
    std::ostringstream linha;
    Ouvido::linhaDaTabela(linha, r, m);
    EXPECT_NE(linha.str().find("\t1/3\tforca 1, pista 1\t"), std::string::npos) << linha.str();
}

// Uma tecla no meio da contagem 0 não é tempo esgotado.
TEST_F(PartidaPequena, teclaNoZeroNaoEsgota)
{
    comeco();
    tela(20, "contagem", 0);
    tecla(20.5, 0, "k");
    tela(20.6, "figura", 0);
    tela(22, "vez", 1);
    EXPECT_TRUE(medir().noticias.empty());
}

// O vencedor: a mensagem que aparece antes de o Jogar voltar; ouvida até o fim do registro.
TEST_F(PartidaPequena, vencedor)
{
    comeco();
    tela(30, "mensagem", 1);
    fala(30, 3, {3}, "notificação Você Venceu, ANA !!! A palavra era, CASA !");
    tela(33, "jogar", 1);
    const Ouvido::Resultado m = medir();
    ASSERT_EQ(m.noticias.size(), 1U);
    EXPECT_EQ(m.noticias[0].tipo, "vencedor");
    EXPECT_DOUBLE_EQ(*m.noticias[0].ouvida, 33);
}

TEST_F(PartidaPequena, faixaMaiorFalaETeclasVistas)
{
    comeco();
    fala(14.5, 0.8, {0.8}, "Faixa de letras.");
    fala(14.6, 4.2, {1.9, 4.2}, "Tecle uma letra de A a Z. F2 repete a situação do jogo.");
    letraErrada(15.8);
    tecla(20, 0, "F2");
    orca(20.1, false, "F2");
    tecla(21, 0, "Return");
    orca(21.01, true, "Return");
    tecla(22, 0, "1");
    const Ouvido::Resultado m = medir();
    EXPECT_EQ(m.faixaEnviada, 1);
    EXPECT_EQ(m.faixaOuvida, 0);
    EXPECT_DOUBLE_EQ(m.maiorFala, 4.2);
    ASSERT_EQ(m.teclasVistas.size(), 4U);
    EXPECT_TRUE(m.teclasVistas[3].apertada);
    EXPECT_EQ(m.teclasVistas[0].tecla, "alt+j");
    EXPECT_FALSE(m.teclasVistas[0].apertada);
    EXPECT_TRUE(m.teclasVistas[0].solta);
    EXPECT_TRUE(m.teclasVistas[1].apertada);
    EXPECT_FALSE(m.teclasVistas[2].apertada);
    EXPECT_TRUE(m.teclasVistas[2].solta);
}

// A linha da tabela traz as contas da partida, na ordem do cabeçalho.
TEST_F(PartidaPequena, linhaDaTabela)
{
    comeco();
    letraErrada(15.8);
    std::ostringstream cabecalho, linha;
    Ouvido::cabecalhoDaTabela(cabecalho);
    Ouvido::linhaDaTabela(linha, r, medir());
    const auto campos = [](const std::string& texto) {
        std::vector<std::string> saida;
        std::istringstream partes(texto.substr(0, texto.size() - 1));
        for (std::string campo; std::getline(partes, campo, '\t');)
            saida.push_back(campo);
        return saida;
    };
    const std::vector<std::string> nomes = campos(cabecalho.str()), valores = campos(linha.str());
    ASSERT_EQ(nomes.size(), valores.size());
    const auto valor = [&](const std::string& nome) {
        for (std::size_t i = 0; i < nomes.size(); ++i)
            if (nomes[i] == nome)
                return valores[i];
        return std::string("?");
    };
    EXPECT_EQ(valor("respostas<=1s"), "1/2");
    EXPECT_EQ(valor("Alt<=1s"), "0/1");
    EXPECT_EQ(valor("eco do Alt"), "1.25");
    EXPECT_EQ(valor("vez<=2,5s"), "0/1");
    EXPECT_EQ(valor("pior vez"), "4.96");
    EXPECT_EQ(valor("antes do 5"), "1/1");
    EXPECT_EQ(valor("noticias perdidas"), "-");
    EXPECT_EQ(valor("Alt apertada"), "0/1");
    EXPECT_EQ(valor("letra apertada"), "1/1");
}

}
