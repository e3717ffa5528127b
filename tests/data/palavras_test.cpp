// O arquivo de palavras: leiaute do registro, palavras jogáveis e um sorteio justo.
#include "data/arquivopalavras.h"
#include "data/windows1252.h"
#include "mesa.h"
#include "sistemacomfalha.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <map>
#include <sys/stat.h>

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

// A ida e volta acima não vê duas letras trocadas na tabela: aqui cada uma é conferida pelo que é.
TEST(Windows1252, cadaByteDaFaixa80EhOCaractereDaPaginaDeCodigo)
{
    EXPECT_EQ(Arquivos::deWindows1252("\x80\x8A\x96\x97\x9C\x9F\xA0"), "€Š–—œŸ\u00A0");
    EXPECT_EQ(Arquivos::deWindows1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(Arquivos::paraWindows1252("–—Ÿ\u00A0"), std::optional<std::string>("\x96\x97\x9F\xA0"));
}

// Uma sequência cortada no fim do texto não se completa com o que vem depois dele na memória.
TEST(Windows1252, sequenciaCortadaNoFimDoTextoNaoLeAlemDele)
{
    const std::string eh = "\xC3\xA9";
    EXPECT_EQ(Arquivos::paraWindows1252(std::string_view(eh).substr(0, 1)), std::nullopt);
    EXPECT_EQ(Arquivos::paraWindows1252(eh), std::optional<std::string>("\xE9"));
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
                ++contagem[r.valor().Palavra];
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
        EXPECT_NEAR(contagem.at(palavra), vezes / 4.0, vezes / 4.0 * 0.05) << palavra;
    }
}

constexpr const char* SemJogavel =
    "o arquivo não tem nenhuma palavra jogável (de 1 a 14 letras de A a Z, com a exibição do mesmo tamanho)";

struct SemPalavra {
    const char* caso;
    void (*criar)(const std::filesystem::path& arquivo);
    const char* motivo;
};

void PrintTo(const SemPalavra& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class ArquivoSemPalavra : public Sorteio, public ::testing::WithParamInterface<SemPalavra> {};

// Cada arquivo que não dá palavra diz por quê, com o caminho, e fica como estava.
TEST_P(ArquivoSemPalavra, naoSorteiaEDizOMotivoComOCaminho)
{
    GetParam().criar(arquivo);
    const auto antes = std::filesystem::symlink_status(arquivo).type();
    const auto sorteio = Arquivos::sortearPalavra(arquivo, [] { return 0.5; });
    ASSERT_FALSE(sorteio);
    const std::string mensagem = sorteio.falha().mensagem();
    EXPECT_EQ(mensagem, "Não foi possível sortear uma palavra de " + arquivo.string() + ": " + GetParam().motivo + ".");
    EXPECT_EQ(std::filesystem::symlink_status(arquivo).type(), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoSemPalavra,
    ::testing::Values(
        SemPalavra{"ausente", [](const std::filesystem::path&) {}, "o arquivo não existe (ao abrir)"},
        SemPalavra{"vazio", [](const std::filesystem::path& a) { gravarBytes(a, ""); }, SemJogavel},
        SemPalavra{"so_estragados", [](const std::filesystem::path& a) { gravarPalavras(a, {{"casa", "casa"}, {"", ""}}); },
                   SemJogavel},
        // O quadro não mostra uma palavra maior que a do zelvo-palavras: fica de fora como uma estragada.
        SemPalavra{"so_maiores_que_o_quadro",
                   [](const std::filesystem::path& a) { gravarPalavras(a, {{std::string(15, 'A'), std::string(15, 'A')}}); },
                   SemJogavel},
        SemPalavra{"pasta", [](const std::filesystem::path& a) { std::filesystem::create_directory(a); },
                   "é uma pasta, e não um arquivo"},
        SemPalavra{"fifo", [](const std::filesystem::path& a) { ASSERT_EQ(::mkfifo(a.c_str(), 0644), 0); },
                   "não é um arquivo comum, e sim um FIFO"},
        SemPalavra{"link_para_dispositivo",
                   [](const std::filesystem::path& a) { std::filesystem::create_symlink("/dev/null", a); },
                   "não é um arquivo comum, e sim um dispositivo (em /dev/null)"},
        SemPalavra{"grande_demais",
                   [](const std::filesystem::path& a) {
                       gravarPalavras(a, {{"CASA", "CASA"}});
                       std::filesystem::resize_file(a, Arquivos::TamanhoMaximoArquivoPalavras + 512);
                   },
                   "o arquivo é grande demais (tem 8 MB, e o jogo lê até 8 MB)"}),
    [](const auto& info) { return info.param.caso; });

// Um arquivo no limite de tamanho, quase todo estragado, ainda sorteia a única palavra boa.
TEST_F(Sorteio, arquivoNoLimiteQuaseTodoEstragadoSorteiaAPalavraBoa)
{
    gravarPalavras(arquivo, {{"CASA", "CASA"}});
    std::filesystem::resize_file(arquivo, Arquivos::TamanhoMaximoArquivoPalavras);
    const auto contagem = sortear(3);
    EXPECT_EQ(contagem, (std::map<std::string, int>{{"CASA", 3}}));
}

// Cada chamada ao sistema falhando por sua vez: o sorteio diz qual falhou e por quê, ou sorteia.
TEST_F(Sorteio, falhaDeCadaChamadaAoSistemaDizQualFalhouEPorQue)
{
    gravarPalavras(arquivo, {{"CASA", "CASA"}, {"casa", "casa"}});
    SistemaComFalha sistema;
    sistema.falharNa(0, 0);
    ASSERT_TRUE(Arquivos::sortearPalavra(arquivo, [] { return 0.9; }, sistema));
    const auto& todas = sistema.chamadas();
    const auto reabertura = todas.rend() - std::find(todas.rbegin(), todas.rend(), Arquivos::Operacao::AbrirPasta);
    for (int n = 1;; ++n) {
        sistema.falharNa(n, EACCES);
        const auto sorteio = Arquivos::sortearPalavra(arquivo, [] { return 0.9; }, sistema);
        SCOPED_TRACE("falha na chamada " + std::to_string(n));
        if (!sistema.falhou()) {
            ASSERT_TRUE(sorteio);
            EXPECT_EQ(sorteio.valor().Palavra, "CASA");
            ASSERT_GT(n, 3);
            break;
        }
        // Fechar um arquivo só lido não perde nada; nem reabrir para listar a pasta do arquivo (a última
        // aberta), que já foi atravessada e serve para abri-lo.
        if (sistema.falhou() == Arquivos::Operacao::Fechar || n == reabertura) {
            EXPECT_TRUE(sorteio);
            continue;
        }
        ASSERT_FALSE(sorteio);
        EXPECT_EQ(sorteio.falha().operacao, sistema.falhou());
        const std::string mensagem = sorteio.falha().mensagem();
        EXPECT_TRUE(mensagem.find(arquivo.string() + ": sem permissão de acesso (ao ") != std::string::npos)
            << mensagem;
    }
}

}
