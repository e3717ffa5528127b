// Leitor do arquivo de nomes sobre um arquivo qualquer: o que ele deixa no disco e o que devolve.
#include "arquivotemporario.h"

#include "data/arquivonomes.h"
#include "data/windows1252.h"
#include "sistemacomfalha.h"

using Arquivos::TamanhoArquivoNomes;
using Arquivos::TamanhoRegNome;

namespace {

// O nome que a leitura dá de um registro: controles viram brancos, e os brancos do fim saem.
std::string nomeEsperado(std::string texto)
{
    for (char& c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            c = ' ';
    }
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    const auto arquivo = arquivoTemporario(Arquivos::NomeArquivoNomes);
    gravarBytes(arquivo, bytes);

    const auto lidos = Arquivos::lerNomes(arquivo);
    exigir(lidos.ok(), "a leitura de um arquivo comum falhou");
    const Arquivos::Nomes& nomes = lidos.valor();
    const std::string depois = lerBytes(arquivo);
    if (bytes.size() == TamanhoArquivoNomes) {
        exigir(depois == bytes, "um arquivo de 160 bytes foi mudado pela leitura");
        for (std::size_t i = 0; i < nomes.size(); ++i)
            exigir(nomes[i] == nomeEsperado(bytes.substr(i * TamanhoRegNome, TamanhoRegNome)),
                   "o nome lido não é o registro com os controles em branco e sem os brancos do fim");
    } else {
        exigir(depois.substr(0, TamanhoArquivoNomes) == std::string(TamanhoArquivoNomes, ' '),
               "um arquivo de outro tamanho não recebeu cinco registros em branco");
        exigir(depois.size() == std::max(bytes.size(), TamanhoArquivoNomes)
                   && (bytes.size() < TamanhoArquivoNomes
                       || depois.substr(TamanhoArquivoNomes) == bytes.substr(TamanhoArquivoNomes)),
               "o que passava de 160 bytes não ficou igual");
        for (const std::string& nome : nomes)
            exigir(nome.empty(), "um arquivo de outro tamanho deu um nome");
    }

    // Ler, passar pela tela e regravar nunca troca um byte do nome.
    for (const std::string& nome : nomes)
        exigir(Arquivos::paraWindows1252(Arquivos::deWindows1252(nome)) == nome,
               "o nome não volta igual depois de ir a UTF-8 e voltar");
    exigir(!Arquivos::gravarNomes(arquivo, nomes), "a gravação dos nomes falhou");
    const auto relidos = Arquivos::lerNomes(arquivo);
    exigir(relidos.ok() && relidos.valor() == nomes, "os nomes regravados não voltam iguais");

    // A leitura e a gravação de novo, com uma chamada ao sistema falhando: o arquivo fica o que era
    // ou o que seria, e a falha tem mensagem com o caminho.
    const std::string gravado = depois;
    SistemaComFalha sistema;
    const auto [chamada, erro] = falhaDaEntrada(bytes);
    gravarBytes(arquivo, bytes);
    sistema.falharNa(chamada, erro);
    const auto lidosComFalha = Arquivos::lerNomes(arquivo, sistema);
    const std::string restou = lerBytes(arquivo);
    exigir(restou == bytes || restou == gravado, "uma leitura que falhou deixou o arquivo pela metade");
    exigir(lidosComFalha.ok() || lidosComFalha.falha().mensagem().find(arquivo.string()) != std::string::npos,
           "a falha da leitura não diz o caminho");
    sistema.falharNa(chamada, erro);
    const auto falhaDaGravacao = Arquivos::gravarNomes(arquivo, {"Ana", "", "", "", ""}, sistema);
    const std::string final = lerBytes(arquivo);
    const std::string novo = "Ana" + std::string(TamanhoArquivoNomes - 3, ' ')
                             + (restou.size() > TamanhoArquivoNomes ? restou.substr(TamanhoArquivoNomes) : "");
    exigir(final == (falhaDaGravacao ? restou : novo), "a gravação deixou o arquivo pela metade ou não o gravou");
    exigir(!falhaDaGravacao || falhaDaGravacao->mensagem().find(arquivo.string()) != std::string::npos,
           "a falha da gravação não diz o caminho");
    return 0;
}
