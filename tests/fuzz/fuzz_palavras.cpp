// Leitor do arquivo de palavras: um registro qualquer, e o sorteio sobre um arquivo qualquer.
// Entrada: os 4 primeiros bytes dão o número ao acaso do sorteio; o 5º diz como ler o resto. Par: o
// resto é o arquivo inteiro. Ímpar: cada linha do resto é um registro, campos separados por tabulação
// (assim poucos bytes dão centenas de registros), seguidos de um pedaço de registro de 8 × (5º / 2) bytes.
#include "arquivotemporario.h"

#include "data/arquivopalavras.h"
#include "sistemacomfalha.h"

#include <algorithm>
#include <array>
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

Arquivos::RegPalavra registroDaLinha(std::string_view linha)
{
    std::array<std::string, 5> campos;
    for (std::string& campo : campos) {
        const auto tab = std::min(linha.find('\t'), linha.size());
        campo = linha.substr(0, tab);
        linha.remove_prefix(std::min(tab + 1, linha.size()));
    }
    return {campos[0], campos[1], campos[2], campos[3], campos[4]};
}

std::string registrosDasLinhas(std::string_view linhas, std::size_t pedaco)
{
    std::string conteudo;
    for (std::size_t inicio = 0; inicio <= linhas.size();) {
        const auto fim = std::min(linhas.find('\n', inicio), linhas.size());
        conteudo += Arquivos::codificarRegistro(registroDaLinha(linhas.substr(inicio, fim - inicio)));
        inicio = fim + 1;
    }
    return conteudo + std::string(pedaco, 'X');
}

std::string conteudoDoArquivo(const std::string& bytes)
{
    if (bytes.size() <= 5)
        return {};
    const auto modo = static_cast<unsigned char>(bytes[4]);
    const std::string_view resto = std::string_view(bytes).substr(5);
    return modo % 2 == 0 ? std::string(resto) : registrosDasLinhas(resto, 8u * (modo / 2u));
}

// O sorteio só devolve um registro jogável e completo do arquivo, e só falha quando não há nenhum.
void conferirSorteio(const std::string& bytes)
{
    std::uint32_t semente = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        semente = semente << 8 | static_cast<unsigned char>(bytes[i]);
    const std::string conteudo = conteudoDoArquivo(bytes);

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
        exigir(sorteado.falha().problema == Arquivos::Problema::SemPalavraJogavel,
               "um arquivo comum sem palavra falhou por outro motivo");
        return;
    }
    exigir(Arquivos::jogavel(sorteado.valor()), "o sorteio devolveu um registro que não é jogável");
    exigir(std::find(jogaveis.begin(), jogaveis.end(), sorteado.valor()) != jogaveis.end(),
           "o sorteio devolveu um registro que não está completo no arquivo");

    // De novo, com uma chamada ao sistema falhando: ou sorteia um jogável, ou diz qual chamada falhou.
    SistemaComFalha sistema;
    const auto [chamada, erro] = falhaDaEntrada(bytes);
    sistema.falharNa(chamada, erro);
    const auto comFalha = Arquivos::sortearPalavra(arquivo, aleatorio, sistema);
    if (comFalha)
        exigir(std::find(jogaveis.begin(), jogaveis.end(), comFalha.valor()) != jogaveis.end(),
               "o sorteio com uma falha devolveu um registro que não está no arquivo");
    else
        exigir(comFalha.falha().operacao == sistema.falhou()
                   && comFalha.falha().mensagem().find(arquivo.string()) != std::string::npos,
               "a falha do sorteio não diz a chamada que falhou ou o caminho");
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    conferirRegistro(bytes);
    conferirSorteio(bytes);
    return 0;
}
