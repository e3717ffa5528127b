// Os arquivos vistos do jogo: um sorteio por Jogar, o motivo de não haver palavra e os nomes lidos e gravados.
#include "mesasemjanela.h"

#include "bytes.h"
#include "engine/estado.h"
#include "engine/partida.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Jogar sorteia a primeira palavra uma vez só: num arquivo grande e estragado, cada sorteio é uma varredura.
TEST(ArquivosNoJogo, jogarSorteiaAPrimeiraPalavraUmaVezSo)
{
    MesaSemJanela mesa({{"CASA", "CASA"}}, {"Ana", "", "", "", ""});
    mesa.abrir();
    const int antes = mesa.aleatorio.sementes;
    mesa.jogar();
    EXPECT_EQ(mesa.aleatorio.sementes - antes, 1);
    EXPECT_EQ(mesa.e().padrao, "----");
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
        MesaSemJanela mesa({}, {"Ana", "", "", "", ""});
        caso.criar(mesa.arquivoDePalavras());
        mesa.abrir();
        mesa.jogar();
        ASSERT_EQ(mesa.vista.faltasDePalavras.size(), 1) << caso.motivo;
        const std::string aviso = mesa.vista.faltasDePalavras[0].toStdString();
        EXPECT_NE(aviso.find(mesa.arquivoDePalavras().string() + ": "), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(caso.motivo), std::string::npos) << aviso;
        EXPECT_EQ(aviso.find("As palavras são as suas"), std::string::npos) << aviso;
        EXPECT_EQ(mesa.e().fase, Fase::Preparo);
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
        MesaSemJanela mesa({}, {"Ana", "", "", "", ""});
        caso.criar(mesa.arquivoDePalavras());
        mesa.abrir(true);
        mesa.jogar();
        ASSERT_EQ(mesa.vista.faltasDePalavras.size(), 1) << caso.caso;
        const std::string aviso = mesa.vista.faltasDePalavras[0].toStdString();
        EXPECT_NE(aviso.find("As palavras são as suas, de " + mesa.arquivoDePalavras().string()
                             + ": para voltar às instaladas, apague ou renomeie esse arquivo."),
                  std::string::npos)
            << caso.caso << ": " << aviso;
        EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"Ana", "", "", "", ""})) << caso.caso;
    }
}

// Os controles que cabem num byte viram brancos na leitura, e o byte sem caractere some: o nome lido é o
// que se grava de volta.
TEST(ArquivosNoJogo, nomeLidoComControlesVoltaAoArquivoComoFoiLido)
{
    MesaSemJanela mesa;
    std::string bytes = registroDeNomes({"", "Bia", "", "", ""});
    bytes.replace(0, 4, std::string("A\x01n\x81", 4));
    gravarBytes(mesa.arquivoDeNomes(), bytes);
    mesa.abrir();
    EXPECT_EQ(mesa.e().nomes[0], "A n");
    mesa.escreverNome(0, "A na");
    mesa.jogar();
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"A na", "Bia", "", "", ""}));
}

}
