// Leitura, gravação e sorteio dos registros do arquivo de palavras.
#include "data/arquivopalavras.h"

#include "data/arquivocomum.h"
#include "data/caminhoconfiavel.h"
#include "data/campos.h"

#include <cerrno>
#include <vector>

namespace Arquivos {

namespace {

// Draws a random playable record from the word file and converts records between fixed-width bytes
// and RegPalavra. sortearPalavra goes through sortearDoConferido, which checks the path and opens
// the file, to sortearDoArquivo, which tries a few random records and then falls back to scanning
// the whole file. Both routes decode with lerRegistro and accept with jogavel. The random source
// is called once per direct attempt and once more if the scan finds candidates.
constexpr std::size_t TentativasDiretas = 8;

Falha semPalavraJogavel()
{
    return falhaDoArquivo(Problema::SemPalavraJogavel, {},
                          "de 1 a " + std::to_string(MaiorPalavra) + " letras de A a Z, com a exibição do mesmo tamanho");
}

std::size_t indiceSorteado(std::size_t quantos, const std::function<double()>& aleatorio)
{
    // With 10 records, 0.57 gives index 5, and a source that returns exactly 1.0 is clamped to 9.
    // quantos must not be zero, or quantos - 1 would wrap around.
    const auto indice = static_cast<std::size_t>(static_cast<double>(quantos) * aleatorio());
    return indice < quantos ? indice : quantos - 1;
}

Resultado<RegPalavra> lerRegistroNumero(ArquivoComum& arquivo, std::size_t indice)
{
    std::string bytes(TamanhoRegPalavra, ' ');
    if (auto falha = arquivo.ler(indice * TamanhoRegPalavra, bytes))
        return std::move(*falha);
    return lerRegistro(bytes);
}

Resultado<RegPalavra> sortearDoArquivo(ArquivoComum& arquivo, const std::function<double()>& aleatorio)
{
    // The division ignores an incomplete record at the end of the file.
    const std::size_t quantos = arquivo.tamanho() / TamanhoRegPalavra;
    if (quantos == 0)
        return semPalavraJogavel();

    for (std::size_t tentativa = 0; tentativa < TentativasDiretas; ++tentativa) {
        auto registro = lerRegistroNumero(arquivo, indiceSorteado(quantos, aleatorio));
        // A read failure ends the draw at once; only a record that was read but is not playable
        // leads to another attempt.
        if (!registro || jogavel(registro.valor()))
            return registro;
    }

    // Uma leitura só: o arquivo tem no máximo TamanhoMaximoArquivoPalavras bytes.
    const auto tudo = arquivo.lerTudo();
    if (!tudo)
        return tudo.falha();
    const auto registro = [&](std::size_t i) {
        return lerRegistro(std::string_view(tudo.valor()).substr(i * TamanhoRegPalavra, TamanhoRegPalavra));
    };
    std::vector<std::size_t> bons;
    for (std::size_t i = 0; i < quantos; ++i)
        if (jogavel(registro(i)))
            bons.push_back(i);
    // Also keeps indiceSorteado from being called with zero candidates.
    if (bons.empty())
        return semPalavraJogavel();
    return registro(bons[indiceSorteado(bons.size(), aleatorio)]);
}

Resultado<RegPalavra> sortearDoConferido(SistemaDeArquivos& sistema, const std::filesystem::path& caminho,
                                         const std::function<double()>& aleatorio)
{
    auto lugar = conferirArquivoSoDoJogador(caminho, sistema);
    if (!lugar)
        return lugar.falha();
    // A missing file is reported as an open that failed with ENOENT.
    if (!lugar.valor().estado)
        return falhaDoSistema(Operacao::Abrir, caminho, ENOENT);
    auto arquivo = ArquivoComum::abrirNaPasta(sistema, lugar.valor().pasta.numero(), lugar.valor().nome,
                                              lugar.valor().caminho, TamanhoMaximoArquivoPalavras);
    if (!arquivo)
        return arquivo.falha();
    return sortearDoArquivo(arquivo.valor(), aleatorio);
}

}

std::string codificarRegistro(const RegPalavra& registro)
{
    std::string bytes;
    bytes.reserve(TamanhoRegPalavra);
    for (const std::string* campo :
         {&registro.Palavra, &registro.Exibicao, &registro.Pista1, &registro.Pista2, &registro.Pista3})
        bytes += ajustarCampo(*campo, TamanhoCampo);
    bytes.resize(TamanhoRegPalavra, ' ');
    return bytes;
}

RegPalavra lerRegistro(std::string_view bytes)
{
    const auto campo = [bytes](std::size_t n) {
        // Input that ends early yields empty fields, where substr would throw for a start past the
        // end.
        return n * TamanhoCampo < bytes.size() ? bytes.substr(n * TamanhoCampo, TamanhoCampo)
                                               : std::string_view{};
    };
    // Palavra and Exibicao lose blanks on both sides because jogavel compares their lengths; the
    // hints keep their leading blanks.
    return {std::string(semBrancosNasPontas(campo(0))), std::string(semBrancosNasPontas(campo(1))),
            std::string(semBrancosNoFim(campo(2))), std::string(semBrancosNoFim(campo(3))),
            std::string(semBrancosNoFim(campo(4)))};
}

bool jogavel(const RegPalavra& registro)
{
    if (registro.Palavra.empty() || registro.Palavra.size() > MaiorPalavra
        || registro.Exibicao.size() != registro.Palavra.size())
        return false;
    // Bytes outside A to Z, including lowercase and accented letters, reject the record: "casa"
    // fails at its first letter.
    for (char c : registro.Palavra)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

// Sorteio por rejeição: cada tentativa é uniforme, então a aceita também é; se muitas
// caírem em registros estragados, a varredura escolhe uniformemente entre os bons.
Resultado<RegPalavra> sortearPalavra(const std::filesystem::path& caminho, const std::function<double()>& aleatorio,
                                     SistemaDeArquivos& sistema)
{
    auto sorteado = sortearDoConferido(sistema, caminho, aleatorio);
    if (!sorteado)
        return emContexto(sorteado.falha(), "sortear uma palavra de", caminho);
    return sorteado;
}

}
