// Os arquivos vistos do jogo: um sorteio por Jogar, o motivo de não haver palavra e nomes lidos como a caixa os grava.
#include "mesa.h"

#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Jogar sorteia a primeira palavra uma vez só: num arquivo grande e estragado, cada sorteio é uma varredura.
TEST(ArquivosNoJogo, jogarSorteiaAPrimeiraPalavraUmaVezSo)
{
    Mesa mesa({{"CASA", "CASA"}}, {"Ana", "", "", "", ""});
    mesa.abrir();
    const int antes = mesa.aleatorio.sementes;
    mesa.jogar();
    EXPECT_EQ(mesa.aleatorio.sementes - antes, 1);
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "----");
}

// O aviso diz o que há de errado com o arquivo de palavras, não um "faltando ou danificado" para tudo.
TEST(ArquivosNoJogo, avisoDeFaltaDePalavraDizOMotivo)
{
    const struct {
        void (*criar)(const std::filesystem::path&);
        const char* motivo;
    } casos[] = {
        {[](const std::filesystem::path&) {}, "o arquivo não existe"},
        {[](const std::filesystem::path& a) { std::filesystem::create_directory(a); }, "é uma pasta"},
        {[](const std::filesystem::path& a) { ::mkfifo(a.c_str(), 0644); }, "um FIFO"},
        {[](const std::filesystem::path& a) { gravarPalavras(a, {{"casa", "casa"}}); }, "nenhuma palavra jogável"},
    };
    for (const auto& caso : casos) {
        Mesa mesa({}, {"Ana", "", "", "", ""});
        caso.criar(mesa.arquivoDePalavras());
        mesa.abrir();
        mesa.jogar();
        ASSERT_EQ(mesa.faltasDePalavras.size(), 1) << caso.motivo;
        const std::string aviso = mesa.faltasDePalavras[0].toStdString();
        EXPECT_NE(aviso.find(mesa.arquivoDePalavras().string() + ": "), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(caso.motivo), std::string::npos) << aviso;
        EXPECT_TRUE(mesa.c().botaoJogar->isVisible());
    }
}

// O banco do jogador estragado diz como voltar ao instalado; os nomes são gravados mesmo assim.
TEST(ArquivosNoJogo, bancoDoJogadorEstragadoDizComoVoltarAoInstalado)
{
    const struct {
        const char* caso;
        void (*criar)(const std::filesystem::path&);
    } casos[] = {
        {"bytes ao acaso", [](const std::filesystem::path& a) { gravarBytes(a, std::string(700, '\x9C')); }},
        {"modo 000", [](const std::filesystem::path& a) {
             gravarBytes(a, std::string(512, '?'));
             std::filesystem::permissions(a, std::filesystem::perms::none);
         }},
        {"vazio", [](const std::filesystem::path& a) { gravarBytes(a, ""); }},
        {"pasta", [](const std::filesystem::path& a) { std::filesystem::create_directory(a); }},
    };
    for (const auto& caso : casos) {
        Mesa mesa({}, {"Ana", "", "", "", ""});
        mesa.palavrasInstaladas = "/usr/lib/games/zelvo/Zelvo";
        caso.criar(mesa.arquivoDePalavras());
        mesa.abrir();
        mesa.jogar();
        ASSERT_EQ(mesa.faltasDePalavras.size(), 1) << caso.caso;
        const std::string aviso = mesa.faltasDePalavras[0].toStdString();
        EXPECT_NE(aviso.find("As palavras são as suas, de " + mesa.arquivoDePalavras().string()
                             + ": para voltar às instaladas, apague ou renomeie esse arquivo."),
                  std::string::npos)
            << caso.caso << ": " << aviso;
        EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"Ana", "", "", "", ""})) << caso.caso;
    }
}

// Um nome lido com controles mostra brancos no lugar deles; editado, o que se vê é o que se grava,
// e o que o arquivo não guarda continua recusado.
TEST(ArquivosNoJogo, nomeLidoComControlesMostraOQueSeraGravado)
{
    Mesa mesa;
    std::string bytes = registroDeNomes({"", "Bia", "", "", ""});
    bytes.replace(0, 4, std::string("A\x01n\x81", 4));
    gravarBytes(mesa.arquivoDeNomes(), bytes);
    mesa.abrir();
    CaixaDeTexto* caixa = mesa.c().caixasDeNome[0];
    EXPECT_EQ(caixa->text(), "A n");
    caixa->setFocus();
    caixa->end(false);
    caixa->insert("Ł中Ω");
    QTest::keyClicks(caixa, "a");
    EXPECT_EQ(caixa->text(), "A na");
    mesa.jogar();
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"A na", "Bia", "", "", ""}));
}

}
