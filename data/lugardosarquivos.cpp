// Escolha da pasta dos arquivos pelo que o sistema responde.
#include "data/lugardosarquivos.h"

#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Arquivos {

LugarDosArquivos naPasta(const std::filesystem::path& pasta)
{
    return {pasta / NomeArquivoNomes, pasta / NomeArquivoPalavras};
}

Sondas sondasDoSistema()
{
    return {
        [](const char* nome) -> std::optional<std::string> {
            const char* valor = std::getenv(nome);
            return valor ? std::optional<std::string>(valor) : std::nullopt;
        },
        [](const std::filesystem::path& pasta) { return ::access(pasta.c_str(), W_OK) == 0; },
        [](const std::filesystem::path& arquivo) { return ::access(arquivo.c_str(), F_OK) == 0; },
    };
}

std::optional<std::filesystem::path> pastaDoUsuario(const Sondas& sondas)
{
    // Um caminho relativo nessas variáveis não vale: seria relativo a onde o jogo foi aberto.
    const auto absoluta = [&](const char* nome) -> std::optional<std::filesystem::path> {
        const auto valor = sondas.variavel(nome);
        if (!valor || valor->empty() || valor->front() != '/')
            return std::nullopt;
        return std::filesystem::path(*valor);
    };
    if (const auto dados = absoluta("XDG_DATA_HOME"))
        return *dados / "zelvo";
    if (const auto casa = absoluta("HOME"))
        return *casa / ".local" / "share" / "zelvo";
    return std::nullopt;
}

LugarDosArquivos lugarDosArquivos(const std::filesystem::path& pastaDoPrograma, const Sondas& sondas)
{
    LugarDosArquivos lugar = naPasta(pastaDoPrograma);
    if (sondas.gravavel(pastaDoPrograma))
        return lugar;
    const auto doUsuario = pastaDoUsuario(sondas);
    if (!doUsuario)
        return lugar;
    lugar.nomes = *doUsuario / NomeArquivoNomes;
    if (const auto palavras = *doUsuario / NomeArquivoPalavras; sondas.existe(palavras))
        lugar.palavras = palavras;
    return lugar;
}

void criarPastaQueFalta(const std::filesystem::path& pasta)
{
    std::filesystem::path caminho;
    for (const auto& parte : pasta) {
        caminho /= parte;
        ::mkdir(caminho.c_str(), 0700);
    }
}

}
