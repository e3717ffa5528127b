// Leitor do arquivo de nomes sobre um arquivo qualquer: o que ele deixa no disco e o que devolve.
#include "arquivotemporario.h"

#include "data/arquivonomes.h"
#include "data/windows1252.h"

using Arquivos::TamanhoArquivoNomes;
using Arquivos::TamanhoRegNome;

namespace {

std::string semBrancosNoFim(std::string texto)
{
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    const auto arquivo = arquivoTemporario(Arquivos::NomeArquivoNomes);
    gravarBytes(arquivo, bytes);

    Arquivos::Nomes nomes;
    exigir(Arquivos::lerNomes(arquivo, nomes).empty(), "a leitura de um arquivo comum falhou");
    const std::string depois = lerBytes(arquivo);
    if (bytes.size() == TamanhoArquivoNomes) {
        exigir(depois == bytes, "um arquivo de 160 bytes foi mudado pela leitura");
        for (std::size_t i = 0; i < nomes.size(); ++i)
            exigir(nomes[i] == semBrancosNoFim(bytes.substr(i * TamanhoRegNome, TamanhoRegNome)),
                   "o nome lido não é o registro sem os brancos do fim");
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
    exigir(Arquivos::gravarNomes(arquivo, nomes).empty(), "a gravação dos nomes falhou");
    Arquivos::Nomes relidos;
    exigir(Arquivos::lerNomes(arquivo, relidos).empty() && relidos == nomes, "os nomes regravados não voltam iguais");
    return 0;
}
