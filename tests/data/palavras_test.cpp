// O arquivo de palavras: leiaute do registro, palavras jogáveis e um sorteio justo.
#include "data/arquivopalavras.h"
#include "data/windows1252.h"
#include "mesa.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TEST(RegistroDePalavra, temCincoCamposDeTrintaEDoisBytesEORestoEmBranco)
{
    const std::string bytes = Arquivos::codificarRegistro({"ACAO", "A\xC7\xC3O", "  Pista com brancos", "Dois", "Tres"});
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(bytes.substr(0, 32), "ACAO" + std::string(28, ' '));
    EXPECT_EQ(bytes.substr(32, 4), "A\xC7\xC3O");
    EXPECT_EQ(bytes.substr(64, 20), "  Pista com brancos ");
    EXPECT_EQ(bytes.substr(160), std::string(352, ' '));
}

TEST(RegistroDePalavra, palavraPerdeBrancosDasPontasEPistasSoOsDoFim)
{
    std::string bytes(512, ' ');
    bytes.replace(2, 4, "CASA");
    bytes.replace(33, 4, "CASA");
    bytes.replace(66, 5, "Lar  ");
    const auto registro = Arquivos::lerRegistro(bytes);
    EXPECT_EQ(registro.Palavra, "CASA");
    EXPECT_EQ(registro.Exibicao, "CASA");
    EXPECT_EQ(registro.Pista1, "  Lar");
    EXPECT_EQ(registro.Pista2, "");
}

TEST(RegistroDePalavra, soEntraEmJogoPalavraDeAaZComExibicaoDoMesmoTamanho)
{
    EXPECT_TRUE(Arquivos::jogavel({"ACAO", "A\xC7\xC3O", "", "", ""}));
    EXPECT_FALSE(Arquivos::jogavel({"", "", "", "", ""}));
    EXPECT_FALSE(Arquivos::jogavel({"casa", "casa", "", "", ""}));
    EXPECT_FALSE(Arquivos::jogavel({"CA SA", "CA SA", "", "", ""}));
    EXPECT_FALSE(Arquivos::jogavel({"CAS4", "CAS4", "", "", ""}));
    EXPECT_FALSE(Arquivos::jogavel({"CASA", "CAS", "", "", ""}));
    EXPECT_FALSE(Arquivos::jogavel({"A\xC7\xC3O", "A\xC7\xC3O", "", "", ""}));
}

TEST(Windows1252, convertePelaTabelaDaPaginaDeCodigoEIdaEVolta)
{
    EXPECT_EQ(Arquivos::paraWindows1252("Ç€é"), std::optional<std::string>("\xC7\x80\xE9"));
    EXPECT_EQ(Arquivos::paraWindows1252("ŵ"), std::nullopt);
    EXPECT_EQ(Arquivos::paraWindows1252("\xC3"), std::nullopt);
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    EXPECT_EQ(Arquivos::paraWindows1252(Arquivos::deWindows1252(todos)), std::optional<std::string>(todos));
}

class Sorteio : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::filesystem::path arquivo = std::filesystem::path(pasta.path().toStdString()) / "Zelvo";
    Aleatorio aleatorio;

    std::map<std::string, int> sortear(int vezes)
    {
        aleatorio.semear(1234.5);
        std::map<std::string, int> contagem;
        for (int i = 0; i < vezes; ++i)
            if (auto r = Arquivos::sortearPalavra(arquivo, [this] { return aleatorio.proximo(); }))
                ++contagem[r->Palavra];
        return contagem;
    }
};

// Todo registro completo e jogável tem a mesma chance, o último inclusive; os estragados
// e o pedaço de registro no fim do arquivo nunca saem.
TEST_F(Sorteio, daAMesmaChanceATodoRegistroJogavel)
{
    gravarPalavras(arquivo, {{"UM", "UM"}, {"dois", "dois"}, {"TRES", "TRÊS"}, {"QUATRO", "QUATR"},
                             {"CINCO", "CINCO"}, {"SEIS", "SEIS"}});
    std::string bytes = lerBytes(arquivo);
    bytes += Arquivos::codificarRegistro({"PEDACO", "PEDACO", "", "", ""}).substr(0, 300);
    gravarBytes(arquivo, bytes);

    const int vezes = 40000;
    const auto contagem = sortear(vezes);
    ASSERT_EQ(contagem.size(), 4u);
    for (const char* palavra : {"UM", "TRES", "CINCO", "SEIS"}) {
        ASSERT_TRUE(contagem.contains(palavra)) << palavra;
        EXPECT_NEAR(contagem.at(palavra), vezes / 4, vezes / 4 * 0.05) << palavra;
    }
}

TEST_F(Sorteio, semRegistroJogavelNaoSorteiaNadaENaoCriaOArquivo)
{
    EXPECT_TRUE(sortear(1).empty());
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    gravarBytes(arquivo, "");
    EXPECT_TRUE(sortear(1).empty());
    gravarPalavras(arquivo, {{"casa", "casa"}, {"", ""}});
    EXPECT_TRUE(sortear(1).empty());
}

}
