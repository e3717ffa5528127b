// Escolha da pasta dos arquivos pelo que o sistema responde.
#include "data/lugardosarquivos.h"

#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "data/caminhoconfiavel.h"
#include "data/caminholegivel.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Arquivos {

namespace {

// O /usr é dos pacotes (FHS): nem o root guarda nomes nele.
bool ehDePacote(const std::filesystem::path& pasta)
{
    const auto texto = pasta.lexically_normal().string();
    return texto == "/usr" || texto.starts_with("/usr/");
}

// A pasta em si também conta: nela o jogo criaria o arquivo de nomes.
PastaDoPrograma conferirPastaDoPrograma(const std::filesystem::path& pasta)
{
    using Tipo = PastaDoPrograma::Tipo;
    if (ehDePacote(pasta))
        return {Tipo::Instalada, {}};
    const auto lugar = conferirCaminho(pasta);
    if (!lugar) {
        const Falha& falha = lugar.falha();
        if (falha.problema == Problema::Inseguro)
            return {Tipo::Insegura, falha.detalhe};
        return {Tipo::Instalada, {}};
    }
    const auto& estado = lugar.valor().estado;
    if (!estado || !S_ISDIR(estado->st_mode))
        return {Tipo::Instalada, {}};
    if (auto motivo = outroPodeMudar(*estado, lugar.valor().caminho))
        return {Tipo::Insegura, *motivo};
    // Não se pergunta ao access(W_OK), que o root sempre passa: a pasta tem de ser do jogador e gravável por ele.
    if (estado->st_uid != ::geteuid() || !(estado->st_mode & S_IWUSR))
        return {Tipo::Instalada, {}};
    return {Tipo::DoJogador, {}};
}

}

LugarDosArquivos naPasta(const std::filesystem::path& pasta)
{
    return {pasta / NomeArquivoNomes, pasta / NomeArquivoPalavras, std::nullopt, {}, std::nullopt};
}

Sondas sondasDoSistema()
{
    return {
        [](const char* nome) -> std::optional<std::string> {
            const char* valor = std::getenv(nome);
            return valor ? std::optional<std::string>(valor) : std::nullopt;
        },
        conferirPastaDoPrograma,
        [](const std::filesystem::path& arquivo) {
            struct stat estado {};
            return ::lstat(arquivo.c_str(), &estado) == 0;
        },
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
    const PastaDoPrograma pasta = sondas.pastaDoPrograma(pastaDoPrograma);
    if (pasta.tipo == PastaDoPrograma::Tipo::DoJogador)
        return lugar;
    const auto doUsuario = pastaDoUsuario(sondas);
    if (!doUsuario) {
        // Sem HOME não há outro lugar: a leitura dos nomes falha dizendo o caminho, sem gravar nada.
        if (pasta.tipo == PastaDoPrograma::Tipo::Insegura)
            lugar.aviso = "Os nomes não podem ficar na pasta do programa: " + pasta.motivo
                          + ". E não há pasta de dados do usuário (HOME) para guardá-los.";
        return lugar;
    }
    lugar.nomes = *doUsuario / NomeArquivoNomes;
    if (pasta.tipo == PastaDoPrograma::Tipo::Insegura && !sondas.existe(lugar.nomes)) {
        lugar.aviso = "Os nomes dos jogadores ficam em " + caminhoLegivel(lugar.nomes) + ", e não na pasta do programa: "
                      + pasta.motivo + ", e outro usuário poderia trocar o arquivo de nomes.";
        lugar.nomesAntigos = pastaDoPrograma / NomeArquivoNomes;
    }
    if (const auto palavras = *doUsuario / NomeArquivoPalavras; sondas.existe(palavras)) {
        lugar.palavrasInstaladas = lugar.palavras;
        lugar.palavras = palavras;
    }
    return lugar;
}

void prepararNomes(const LugarDosArquivos& lugar)
{
    criarPastaQueFalta(lugar.nomes.parent_path());
    if (lugar.nomesAntigos)
        trazerNomes(*lugar.nomesAntigos, lugar.nomes);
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
