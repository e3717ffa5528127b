// Leitor do arquivo de palavras: um registro qualquer, e o sorteio sobre um arquivo qualquer.
// Entrada: os 4 primeiros bytes dão o número ao acaso do sorteio; o resto é o arquivo inteiro.
#include "arquivotemporario.h"

#include "data/arquivopalavras.h"

#include <algorithm>
#include <vector>

using Arquivos::RegPalavra;

namespace {

bool semBrancoNaPonta(const std::string& texto, bool tambemNoComeco)
{
    return texto.empty() || (texto.back() != ' ' && (!tambemNoComeco || texto.front() != ' '));
}

// O registro lido cabe nos campos, perde os brancos que deve perder e volta igual ao ser regravado.
void conferirRegistro(const std::string& bytes)
{
    const RegPalavra registro = Arquivos::lerRegistro(bytes);
    for (const std::string* campo :
         {&registro.Palavra, &registro.Exibicao, &registro.Pista1, &registro.Pista2, &registro.Pista3})
        exigir(campo->size() <= Arquivos::TamanhoCampo, "campo lido maior que 32 bytes");
    exigir(semBrancoNaPonta(registro.Palavra, true) && semBrancoNaPonta(registro.Exibicao, true),
           "palavra ou exibição com branco na ponta");
    exigir(semBrancoNaPonta(registro.Pista1, false) && semBrancoNaPonta(registro.Pista2, false)
               && semBrancoNaPonta(registro.Pista3, false),
           "pista com branco no fim");
    const std::string codificado = Arquivos::codificarRegistro(registro);
    exigir(codificado.size() == Arquivos::TamanhoRegPalavra, "registro codificado sem 512 bytes");
    exigir(Arquivos::lerRegistro(codificado) == registro, "registro regravado não volta igual");
    if (Arquivos::jogavel(registro))
        exigir(std::all_of(registro.Palavra.begin(), registro.Palavra.end(), [](char c) { return c >= 'A' && c <= 'Z'; })
                   && registro.Exibicao.size() == registro.Palavra.size(),
               "registro jogável fora de A a Z ou com exibição de outro tamanho");
}

// O sorteio só devolve um registro jogável e completo do arquivo, e só falha quando não há nenhum.
void conferirSorteio(const std::string& bytes)
{
    std::uint32_t semente = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        semente = semente << 8 | static_cast<unsigned char>(bytes[i]);
    const std::string conteudo = bytes.size() > 4 ? bytes.substr(4) : std::string();

    std::vector<RegPalavra> jogaveis;
    for (std::size_t inicio = 0; inicio + Arquivos::TamanhoRegPalavra <= conteudo.size();
         inicio += Arquivos::TamanhoRegPalavra) {
        RegPalavra registro = Arquivos::lerRegistro(std::string_view(conteudo).substr(inicio, Arquivos::TamanhoRegPalavra));
        if (Arquivos::jogavel(registro))
            jogaveis.push_back(std::move(registro));
    }

    const auto arquivo = arquivoTemporario(Arquivos::NomeArquivoPalavras);
    gravarBytes(arquivo, conteudo);
    // Números em [0, 1) que mudam a cada chamada, do 0 ao mais perto de 1.
    const auto aleatorio = [&semente] {
        semente = semente * 1664525u + 1013904223u;
        return semente / 4294967296.0;
    };
    const auto sorteado = Arquivos::sortearPalavra(arquivo, aleatorio);
    if (!sorteado) {
        exigir(jogaveis.empty(), "o sorteio falhou num arquivo com registro jogável");
        return;
    }
    exigir(Arquivos::jogavel(*sorteado), "o sorteio devolveu um registro que não é jogável");
    exigir(std::find(jogaveis.begin(), jogaveis.end(), *sorteado) != jogaveis.end(),
           "o sorteio devolveu um registro que não está completo no arquivo");
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    conferirRegistro(bytes);
    conferirSorteio(bytes);
    return 0;
}
