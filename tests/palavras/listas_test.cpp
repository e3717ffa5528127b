// As listas de data/ que a ferramenta traz dentro de si: bem formadas, explicadas e necessárias.
#include "tools/palavras/letras.h"
#include "tools/palavras/listas.h"
#include "tools/palavras/raiz.h"
#include "tools/palavras/regras.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

bool soDe(const std::string& texto, char primeira, char ultima)
{
    if (texto.empty())
        return false;
    for (char c : texto)
        if (c < primeira || c > ultima)
            return false;
    return true;
}

std::string juntos(const std::vector<std::string>& campos)
{
    std::string linha;
    for (const auto& campo : campos)
        linha += (linha.empty() ? "" : " | ") + campo;
    return linha;
}

// Palavra e motivo em cada linha; a palavra é uma que o banco aceitaria não fosse a lista.
TEST(DuploSentido, cadaPalavraTemMotivoEPoderiaEstarNoBanco)
{
    const auto linhas = Palavras::linhasDaLista(Palavras::TextoDuploSentido);
    ASSERT_FALSE(linhas.empty());
    for (const auto& campos : linhas) {
        ASSERT_EQ(campos.size(), 2u) << juntos(campos);
        EXPECT_TRUE(soDe(campos[0], 'A', 'Z')) << "palavra fora de A a Z: " << juntos(campos);
        EXPECT_GE(campos[0].size(), Palavras::MenorPalavra) << "o banco já recusa: " << juntos(campos);
        EXPECT_LE(campos[0].size(), Palavras::MaiorPalavra) << "o banco já recusa: " << juntos(campos);
        EXPECT_FALSE(campos[1].empty()) << juntos(campos);
    }
    EXPECT_EQ(Palavras::palavrasDeDuploSentido().size(), linhas.size());
}

// Palavra, começo e motivo em cada linha; e cada par é mesmo um alarme da regra da raiz ou da de
// dentro da palavra, senão a exceção sobra e esconde um parente de verdade se a regra mudar.
TEST(FalsosParentes, cadaParTemMotivoEDesligaUmAlarmeDeVerdade)
{
    const auto linhas = Palavras::linhasDaLista(Palavras::TextoFalsosParentes);
    ASSERT_FALSE(linhas.empty());
    for (const auto& campos : linhas) {
        ASSERT_EQ(campos.size(), 3u) << juntos(campos);
        const auto& [palavra, comeco, motivo] = std::tie(campos[0], campos[1], campos[2]);
        EXPECT_TRUE(soDe(palavra, 'A', 'Z')) << "palavra fora de A a Z: " << juntos(campos);
        EXPECT_TRUE(soDe(comeco, 'a', 'z')) << "começo fora de a a z: " << juntos(campos);
        EXPECT_FALSE(motivo.empty()) << juntos(campos);
        const std::string dobrada = Palavras::dobrado(palavra);
        EXPECT_TRUE(Palavras::mesmaRaiz(dobrada, comeco) || Palavras::dentroDaPalavra(dobrada, comeco))
            << "exceção desnecessária: " << juntos(campos);
    }
    EXPECT_EQ(Palavras::falsosParentes().size(), linhas.size());
}

// Começos e motivo em cada linha, e cada família junta termos que as letras não juntam: se um
// começo começasse por outro, as regras da raiz e de dentro da palavra já bastariam.
TEST(Familias, cadaUmaTemMotivoEComecosQueAsLetrasNaoJuntam)
{
    const auto linhas = Palavras::linhasDaLista(Palavras::TextoFamilias);
    ASSERT_FALSE(linhas.empty());
    for (const auto& campos : linhas) {
        ASSERT_EQ(campos.size(), 2u) << juntos(campos);
        EXPECT_FALSE(campos[1].empty()) << juntos(campos);
    }
    ASSERT_EQ(Palavras::familias().size(), linhas.size());
    for (const auto& familia : Palavras::familias()) {
        EXPECT_GE(familia.comecos.size(), 2u) << familia.motivo;
        for (const auto& comeco : familia.comecos) {
            EXPECT_TRUE(soDe(comeco, 'a', 'z')) << "começo fora de a a z: " << comeco;
            for (const auto& outro : familia.comecos)
                EXPECT_TRUE(&comeco == &outro || !outro.starts_with(comeco))
                    << outro << " começa por " << comeco << ": " << familia.motivo;
        }
    }
}

}
