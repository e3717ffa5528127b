// O arquivo de nomes: leiaute de 160 bytes, recomposição e gravação que nunca perde os nomes.
#include "data/arquivonomes.h"
#include "mesa.h"

#include <gtest/gtest.h>

namespace {

class ArquivoDeNomes : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::filesystem::path arquivo = std::filesystem::path(pasta.path().toStdString()) / "Nomes.dat";
};

struct Tamanho {
    const char* caso;
    std::optional<std::size_t> bytes;  // nada: o arquivo não existe
    std::size_t esperado;
};

class TamanhoErrado : public ArquivoDeNomes, public ::testing::WithParamInterface<Tamanho> {};

// Todo tamanho diferente de 160 bytes vira cinco registros em branco; o que passa de 160 fica.
TEST_P(TamanhoErrado, recomecaComCincoNomesEmBranco)
{
    const Tamanho& t = GetParam();
    const std::string sobra = "X";
    if (t.bytes)
        gravarBytes(arquivo, std::string(*t.bytes, 'Z'));
    Arquivos::Nomes nomes{"a", "b", "c", "d", "e"};
    ASSERT_EQ(Arquivos::lerNomes(arquivo, nomes), "");
    EXPECT_EQ(nomes, Arquivos::Nomes{});
    const std::string bytes = lerBytes(arquivo);
    ASSERT_EQ(bytes.size(), t.esperado);
    EXPECT_EQ(bytes.substr(0, 160), std::string(160, ' '));
    EXPECT_EQ(bytes.substr(160), std::string(t.esperado - 160, 'Z'));
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhoErrado,
                         ::testing::Values(Tamanho{"ausente", std::nullopt, 160}, Tamanho{"vazio", 0, 160},
                                           Tamanho{"curto", 100, 160}, Tamanho{"longo", 192, 192}),
                         [](const auto& info) { return info.param.caso; });

TEST_F(ArquivoDeNomes, guardaCadaNomeCortadoEmTrintaEDoisEVoltaSemBrancosNoFim)
{
    const std::string longo(40, 'L');
    ASSERT_EQ(Arquivos::gravarNomes(arquivo, {longo, "Bia  ", "   ", "", "Z\xE9"}), "");
    const std::string bytes = lerBytes(arquivo);
    ASSERT_EQ(bytes.size(), 160u);
    EXPECT_EQ(bytes.substr(0, 32), std::string(32, 'L'));
    EXPECT_EQ(bytes.substr(32, 32), "Bia" + std::string(29, ' '));
    EXPECT_EQ(bytes.substr(128, 3), "Z\xE9 ");

    Arquivos::Nomes lidos;
    ASSERT_EQ(Arquivos::lerNomes(arquivo, lidos), "");
    EXPECT_EQ(lidos, (Arquivos::Nomes{std::string(32, 'L'), "Bia", "", "", "Z\xE9"}));
}

// Uma gravação que falha no meio deixa o arquivo antigo como estava.
TEST_F(ArquivoDeNomes, falhaNaGravacaoDeixaOsNomesAntigosIntactos)
{
    const std::string antigos = registroDeNomes({"Ana", "Bia", "", "", ""});
    gravarBytes(arquivo, antigos);
    std::filesystem::create_directory(arquivo.string() + ".novo");  // o temporário não pode ser criado

    const std::string falha = Arquivos::gravarNomes(arquivo, {"Outro", "", "", "", ""});
    EXPECT_NE(falha.find(arquivo.string()), std::string::npos) << falha;
    EXPECT_EQ(lerBytes(arquivo), antigos);
}

TEST_F(ArquivoDeNomes, pastaNoLugarDoArquivoEhUmaFalhaComCaminhoEMotivo)
{
    std::filesystem::create_directory(arquivo);
    Arquivos::Nomes nomes;
    const std::string falha = Arquivos::lerNomes(arquivo, nomes);
    EXPECT_NE(falha.find(arquivo.string()), std::string::npos);
    EXPECT_NE(falha.find("pasta"), std::string::npos) << falha;
    EXPECT_NE(Arquivos::gravarNomes(arquivo, nomes), "");
    EXPECT_TRUE(std::filesystem::is_directory(arquivo));
}

}
