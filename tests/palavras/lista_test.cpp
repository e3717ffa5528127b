// A lista que acompanha o jogo: 500 palavras certas, acentuadas, de tamanhos variados e bem escritas.
#include "data/windows1252.h"
#include "tools/palavras/fonte.h"
#include "tools/palavras/letras.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t PalavrasDoJogo = 500;

std::string lerTexto(const char* caminho)
{
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Em minúsculas, mantendo as marcas, como o dicionário escreve: CORAÇÃO vira "coração".
std::string minusculasUtf8(const std::string& windows1252)
{
    std::string bytes = windows1252;
    for (char& c : bytes)
        if (Palavras::maiuscula(c))
            c = static_cast<char>(static_cast<unsigned char>(c) + 0x20);
    return Arquivos::deWindows1252(bytes);
}

// O motivo pelo qual uma exibição (Windows-1252) segue a grafia de antes do Acordo Ortográfico
// de 1990, que o dicionário wbrazilian ainda usa; vazio quando a grafia é a atual.
std::string grafiaAntiga(const std::string& exibicao)
{
    if (exibicao.find('\xDC') != std::string::npos)
        return "trema";
    if (exibicao.find("\xD4O") != std::string::npos || exibicao.find("\xCA" "E") != std::string::npos)
        return "acento em ÔO ou ÊE";
    for (const char* diferencial : {"P\xCARA", "P\xCALO", "P\xD3LO", "P\xC1RA"})
        if (exibicao == diferencial)
            return "acento diferencial";
    // O acento fica só na última sílaba (PAPÉIS, HERÓI, PIAUÍ): depois dele, nada ou um S.
    const auto naUltimaSilaba = [&](std::size_t depois) {
        return depois >= exibicao.size() || exibicao.substr(depois) == "S";
    };
    const auto vogal = [](char c) { return std::string_view("AEIOU").find(c) != std::string_view::npos; };
    for (std::size_t i = 0; i + 1 < exibicao.size(); ++i) {
        const bool ditongoAberto = (exibicao[i] == '\xC9' || exibicao[i] == '\xD3') && exibicao[i + 1] == 'I';
        if (ditongoAberto && !naUltimaSilaba(i + 2))
            return "acento no ditongo aberto de paroxítona (IDÉIA)";
        const bool depoisDeDitongo = i >= 1 && vogal(exibicao[i - 1]) && (exibicao[i] == 'I' || exibicao[i] == 'U')
                                     && (exibicao[i + 1] == '\xCD' || exibicao[i + 1] == '\xDA');
        if (depoisDeDitongo && !naUltimaSilaba(i + 2))
            return "acento no I ou U depois de ditongo (FEIÚRA)";
    }
    return {};
}

class ListaDoJogo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        leitura = new Palavras::LeituraDaFonte(Palavras::lerFonte(lerTexto(FONTE_PALAVRAS), PalavrasDoJogo));
    }
    static void TearDownTestSuite()
    {
        delete leitura;
    }
    static Palavras::LeituraDaFonte* leitura;
};

Palavras::LeituraDaFonte* ListaDoJogo::leitura = nullptr;

// Exceções: exibição, tabulação, motivo; linhas com # são comentário.
std::map<std::string, std::string> lerExcecoes()
{
    std::map<std::string, std::string> excecoes;
    std::istringstream linhas(lerTexto(EXCECOES_PALAVRAS));
    std::string linha;
    while (std::getline(linhas, linha)) {
        if (linha.empty() || linha.front() == '#')
            continue;
        const auto tab = linha.find('\t');
        excecoes[linha.substr(0, tab)] = tab == std::string::npos ? "" : linha.substr(tab + 1);
    }
    return excecoes;
}

TEST_F(ListaDoJogo, cumpreTodasAsRegrasComAsQuinhentasPalavras)
{
    std::string problemas;
    for (const auto& problema : leitura->problemas)
        problemas += std::to_string(problema.linha) + ": " + problema.motivo + "\n";
    EXPECT_TRUE(leitura->problemas.empty()) << problemas;
    EXPECT_EQ(leitura->registros.size(), PalavrasDoJogo);
}

// Ao menos um quarto tem acento ou cedilha, para que a exibição faça diferença no jogo.
TEST_F(ListaDoJogo, temAoMenosUmQuartoDePalavrasComMarcas)
{
    std::size_t comMarcas = 0;
    for (const auto& registro : leitura->registros)
        comMarcas += registro.Exibicao != registro.Palavra;
    EXPECT_GE(comMarcas, PalavrasDoJogo / 4);
}

// Curtas, médias e longas: de 4 a 12 letras, cada tamanho com pelo menos cinco palavras, e
// nenhum tamanho com mais de um quarto da lista.
TEST_F(ListaDoJogo, espalhaOsTamanhos)
{
    std::map<std::size_t, std::size_t> porTamanho;
    for (const auto& registro : leitura->registros)
        ++porTamanho[registro.Palavra.size()];
    for (std::size_t tamanho = 4; tamanho <= 12; ++tamanho)
        EXPECT_GE(porTamanho[tamanho], 5u) << "palavras de " << tamanho << " letras";
    for (const auto& [tamanho, quantas] : porTamanho)
        EXPECT_LE(quantas, PalavrasDoJogo / 4) << "palavras de " << tamanho << " letras";
}

// Cada exibição, em minúsculas, está no dicionário wbrazilian ou na lista curta de exceções,
// e cada exceção tem motivo e é mesmo necessária.
TEST_F(ListaDoJogo, escreveCadaPalavraComoODicionarioOuComExcecaoExplicada)
{
    std::ifstream dicionario(DICIONARIO_BRASILEIRO);
    ASSERT_TRUE(dicionario) << "falta " << DICIONARIO_BRASILEIRO << " (pacote wbrazilian)";
    std::set<std::string> palavras;
    for (std::string linha; std::getline(dicionario, linha);)
        palavras.insert(linha);

    const auto excecoes = lerExcecoes();
    std::set<std::string> exibicoes;
    for (const auto& registro : leitura->registros) {
        const std::string exibicao = Arquivos::deWindows1252(registro.Exibicao);
        exibicoes.insert(exibicao);
        const bool explicada = palavras.contains(minusculasUtf8(registro.Exibicao)) || excecoes.contains(exibicao);
        EXPECT_TRUE(explicada) << exibicao << " não está no dicionário nem nas exceções";
    }
    for (const auto& [exibicao, motivo] : excecoes) {
        EXPECT_FALSE(motivo.empty()) << "exceção sem motivo: " << exibicao;
        EXPECT_TRUE(exibicoes.contains(exibicao)) << "exceção de palavra que não está na lista: " << exibicao;
        const auto registro = Arquivos::paraWindows1252(exibicao);
        ASSERT_TRUE(registro) << exibicao;
        EXPECT_FALSE(palavras.contains(minusculasUtf8(*registro))) << "exceção desnecessária: " << exibicao;
    }
    EXPECT_LE(excecoes.size(), PalavrasDoJogo / 50) << "a lista de exceções deve ser curta";
}

// O detector de grafia antiga acha as marcas que o Acordo tirou e deixa as que ficaram.
TEST(GrafiaDoAcordo, achaAsMarcasQueOAcordoTirou)
{
    const auto grafia = [](const char* utf8) { return grafiaAntiga(Arquivos::paraWindows1252(utf8).value()); };
    for (const char* antiga :
         {"IDÉIA", "JIBÓIA", "HERÓICO", "VÔO", "ENJÔO", "CRÊEM", "LINGÜIÇA", "PINGÜIM", "FEIÚRA", "PÊRA", "PÓLO"})
        EXPECT_FALSE(grafia(antiga).empty()) << antiga;
    for (const char* atual :
         {"IDEIA", "PAPÉIS", "HERÓI", "CHAPÉU", "PIAUÍ", "SAÚDE", "GUAÍBA", "CORAÇÃO", "PERA", "ANÉIS", "PÉ"})
        EXPECT_EQ(grafia(atual), "") << atual;
}

// Grafia atual: IDEIA, LINGUIÇA e VOO, não IDÉIA, LINGÜIÇA e VÔO, mesmo onde o dicionário discorda.
TEST_F(ListaDoJogo, escreveNaGrafiaDoAcordoDe1990)
{
    for (const auto& registro : leitura->registros)
        EXPECT_EQ(grafiaAntiga(registro.Exibicao), "") << Arquivos::deWindows1252(registro.Exibicao);
}

}
