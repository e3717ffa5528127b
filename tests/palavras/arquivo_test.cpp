// O arquivo compilado: leiaute dos bytes e a volta do arquivo ao texto.
#include "tools/palavras/arquivo.h"
#include "tools/palavras/fonte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string fonteDoJogo()
{
    std::ifstream entrada(FONTE_PALAVRAS, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

std::string registroNumero(const std::string& arquivo, std::size_t n)
{
    return arquivo.substr((n - 1) * Arquivos::TamanhoRegPalavra, Arquivos::TamanhoRegPalavra);
}

class ArquivoDoJogo : public ::testing::Test {
protected:
    std::string texto = fonteDoJogo();
    Palavras::LeituraDaFonte leitura = Palavras::lerFonte(texto, 500);
    std::string arquivo = Palavras::montarArquivo(leitura.registros);
};

// 500 registros de 512 bytes; em cada um, tudo do byte 160 em diante é branco, e o jogo o aceita.
TEST_F(ArquivoDoJogo, temQuinhentosRegistrosJogaveisComORestoEmBranco)
{
    ASSERT_TRUE(leitura.problemas.empty());
    ASSERT_EQ(arquivo.size(), 256000u);
    for (std::size_t n = 1; n <= 500; ++n) {
        const std::string registro = registroNumero(arquivo, n);
        EXPECT_EQ(registro.substr(160), std::string(352, ' ')) << "registro " << n;
        EXPECT_TRUE(Arquivos::jogavel(Arquivos::lerRegistro(registro))) << "registro " << n;
    }
}

// Amostra byte a byte: o primeiro registro (ABACATE) e o de AÇAÍ, com Ç e Í em Windows-1252.
TEST_F(ArquivoDoJogo, guardaCadaCampoNoSeuLugarEmWindows1252)
{
    const std::string primeiro = registroNumero(arquivo, 1);
    EXPECT_EQ(primeiro.substr(0, 32), "ABACATE" + std::string(25, ' '));
    EXPECT_EQ(primeiro.substr(32, 32), "ABACATE" + std::string(25, ' '));
    EXPECT_EQ(primeiro.substr(64, 32), "Fruta verde de caro\xE7o grande" + std::string(4, ' '));

    const auto registroAcai = std::find_if(leitura.registros.begin(), leitura.registros.end(),
                                           [](const auto& registro) { return registro.Palavra == "ACAI"; });
    ASSERT_NE(registroAcai, leitura.registros.end());
    const std::string acai =
        registroNumero(arquivo, static_cast<std::size_t>(registroAcai - leitura.registros.begin()) + 1);
    EXPECT_EQ(acai.substr(0, 32), "ACAI" + std::string(28, ' '));
    EXPECT_EQ(acai.substr(32, 32), "A\xC7" "A\xCD" + std::string(28, ' '));
    EXPECT_EQ(acai.substr(64, 32), "Fruta roxa da Amaz\xF4nia" + std::string(10, ' '));
}

// Do texto ao arquivo e de volta: o mesmo texto, caractere por caractere (a fonte do jogo está
// em ordem e sem sobras), e por isso os mesmos registros.
TEST_F(ArquivoDoJogo, voltaDoArquivoAoMesmoTexto)
{
    const auto volta = Palavras::textoDoArquivo(arquivo);
    ASSERT_TRUE(volta.erro.empty()) << volta.erro;
    EXPECT_EQ(volta.texto, texto);
    EXPECT_EQ(Palavras::lerFonte(volta.texto).registros, leitura.registros);
}

TEST(TextoDoArquivo, recusaArquivoQueNaoFechaEmRegistrosInteiros)
{
    const std::string arquivo = Palavras::montarArquivo({{"CASA", "CASA", "Lar", "Porta", "Teto"}}) + " ";
    const auto volta = Palavras::textoDoArquivo(arquivo);
    EXPECT_TRUE(volta.texto.empty());
    EXPECT_NE(volta.erro.find("513 bytes, não é um múltiplo de 512"), std::string::npos) << volta.erro;
}

// Um arquivo feito por outro programa pode ter tabulação num campo, que quebraria a fonte.
TEST(TextoDoArquivo, recusaCampoComTabulacaoOuQuebraDeLinha)
{
    for (const char* pista : {"Lar\tdoce", "Lar\ndoce", "Lar\rdoce"}) {
        const std::string arquivo =
            Palavras::montarArquivo({{"CASA", "CASA", "Lar", "Porta", "Teto"}, {"GATO", "GATO", pista, "Mia", "Pula"}});
        const auto volta = Palavras::textoDoArquivo(arquivo);
        EXPECT_NE(volta.erro.find("o registro 2 tem tabulação ou quebra de linha"), std::string::npos) << volta.erro;
    }
}

// Um arquivo vazio vira uma fonte só com o cabeçalho; brancos no começo da pista ficam.
TEST(TextoDoArquivo, mostraOQueOArquivoTemSemConsertar)
{
    EXPECT_EQ(Palavras::textoDoArquivo("").texto, std::string(Palavras::Cabecalho) + "\n");
    const auto volta = Palavras::textoDoArquivo(Palavras::montarArquivo({{"CASA", "CASA", "  Lar", "Porta", "Teto"}}));
    EXPECT_EQ(volta.texto, std::string(Palavras::Cabecalho) + "\nCASA\tCASA\t  Lar\tPorta\tTeto\n");
}

}
