// Escolha da pasta dos arquivos pelo que o sistema responde.
#include "data/lugardosarquivos.h"

#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "data/caminhoconfiavel.h"
#include "data/caminholegivel.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Arquivos {

namespace {

// O /usr é dos pacotes (FHS): nem o root guarda nomes nele.
bool ehDePacote(const std::filesystem::path& pasta)
{
    // Normalising is purely textual, so "/usr/../srv/jogo" becomes "/srv/jogo" and does not match,
    // while "/usr/local/jogo" does. The slash in the prefix keeps "/usr2" out.
    const auto texto = pasta.lexically_normal().string();
    return texto == "/usr" || texto.starts_with("/usr/");
}

// A pasta em si também conta: nela o jogo criaria o arquivo de nomes.
PastaDoPrograma conferirPastaDoPrograma(const std::filesystem::path& pasta)
{
    using Tipo = PastaDoPrograma::Tipo;
    if (ehDePacote(pasta))
        return {Tipo::Instalada, {}, {}};
    const auto lugar = conferirCaminho(pasta);
    if (!lugar) {
        const Falha& falha = lugar.falha();
        // Only an unsafe path keeps its detail and location, which lugarDosArquivos can pass on as
        // the reason the names live elsewhere. Other failures count as an ordinary installed
        // folder.
        if (falha.problema == Problema::Inseguro)
            return {Tipo::Insegura, falha.detalhe, falha.caminho};
        return {Tipo::Instalada, {}, {}};
    }
    const auto& estado = lugar.valor().estado;
    if (!estado || !S_ISDIR(estado->st_mode))
        return {Tipo::Instalada, {}, {}};
    // Tested before ownership, so a folder the player owns but others can change is still Insegura
    // and carries its reason.
    if (auto motivo = outroPodeMudar(*estado, lugar.valor().caminho))
        return {Tipo::Insegura, *motivo, lugar.valor().caminho};
    // Não se pergunta ao access(W_OK), que o root sempre passa: a pasta tem de ser do jogador e gravável por ele.
    if (estado->st_uid != ::geteuid() || !(estado->st_mode & S_IWUSR))
        return {Tipo::Instalada, {}, {}};
    return {Tipo::DoJogador, {}, {}};
}

// An empty result means only that no unsafe path was found: other failures are dropped here, so it
// does not prove that the file can be read.
std::optional<Falha> quemTrocaOArquivo(const std::filesystem::path& arquivo)
{
    const auto lugar = conferirArquivoSoDoJogador(arquivo);
    if (!lugar && lugar.falha().problema == Problema::Inseguro)
        return lugar.falha();
    return std::nullopt;
}

std::optional<std::filesystem::path> casaDoBancoDeContas()
{
    std::vector<char> memoria(16384);
    passwd conta{};
    passwd* achada = nullptr;
    // A user without an entry gives return value 0 with achada null, so both are tested. pw_dir
    // points into memoria, and the returned path copies the text before that buffer is freed.
    if (::getpwuid_r(::geteuid(), &conta, memoria.data(), memoria.size(), &achada) != 0 || !achada || !conta.pw_dir)
        return std::nullopt;
    return std::filesystem::path(conta.pw_dir);
}

bool absoluto(const std::optional<std::string>& valor)
{
    return valor && !valor->empty() && valor->front() == '/';
}

// A pasta pessoal: HOME, ou a do banco de contas quando ela falta ou é relativa; o motivo quando não há.
PastaDeDados casa(const Sondas& sondas)
{
    const auto home = sondas.variavel("HOME");
    // An absolute HOME is final: if its folder does not exist, the result is a reason, not a
    // fallback to the account database.
    if (absoluto(home)) {
        const std::filesystem::path pasta(*home);
        if (!sondas.existe(pasta))
            return {std::nullopt, "a pasta pessoal " + caminhoLegivel(pasta) + ", da variável HOME, não existe"};
        return {pasta, {}};
    }
    const std::string semHome = home ? (home->empty() ? "a variável HOME está vazia"
                                                      : "a variável HOME (" + caminhoLegivel(*home)
                                                            + ") não é um caminho completo")
                                     : "a variável HOME não está definida";
    const auto daConta = sondas.casaDaConta();
    if (!daConta || !daConta->is_absolute())
        return {std::nullopt, semHome + ", e o banco de contas do sistema não dá uma pasta pessoal ao usuário "
                                  + std::to_string(::geteuid())};
    if (!sondas.existe(*daConta))
        return {std::nullopt, semHome + ", e a pasta pessoal que o banco de contas dá ao usuário, "
                                  + caminhoLegivel(*daConta) + ", não existe"};
    return {*daConta, {}};
}

// As palavras ao lado do programa, a não ser que outro usuário possa trocá-las: então as do jogador, se
// houver, ou as do pacote; nenhuma, se nem essas.
void escolherPalavras(LugarDosArquivos& lugar, const std::optional<std::filesystem::path>& doJogador,
                      const Sondas& sondas)
{
    // The refusal stays recorded even when another list replaces this one below, so the caller can
    // still tell that the first was rejected.
    lugar.palavrasRecusadas = sondas.quemTroca(lugar.palavras);
    if (!lugar.palavrasRecusadas)
        return;
    if (doJogador && sondas.existe(*doJogador)) {
        lugar.palavras = *doJogador;
        return;
    }
    const std::filesystem::path doPacote = PalavrasDoPacote;
    // The package list must differ from the path just refused, exist, and pass the same check
    // itself.
    if (lugar.palavras != doPacote && sondas.existe(doPacote) && !sondas.quemTroca(doPacote)) {
        lugar.palavras = doPacote;
        return;
    }
    // An empty path is how the caller learns that there is no usable word list.
    lugar.palavras.clear();
}

}

LugarDosArquivos naPasta(const std::filesystem::path& pasta)
{
    // The values are matched to the members by position, so they must follow the declaration order
    // of LugarDosArquivos.
    return {pasta / NomeArquivoNomes, pasta / NomeArquivoPalavras, std::nullopt, std::nullopt, {}, {}, std::nullopt,
            std::nullopt, {}};
}

Sondas sondasDoSistema()
{
    return {
        [](const char* nome) -> std::optional<std::string> {
            const char* valor = std::getenv(nome);
            // Unset and empty stay distinct, because casa words its reason differently for each.
            return valor ? std::optional<std::string>(valor) : std::nullopt;
        },
        conferirPastaDoPrograma,
        [](const std::filesystem::path& arquivo) {
            struct stat estado {};
            // lstat does not follow links, so a link counts as existing even when its target is
            // gone.
            return ::lstat(arquivo.c_str(), &estado) == 0;
        },
        quemTrocaOArquivo,
        casaDoBancoDeContas,
    };
}

PastaDeDados pastaDoUsuario(const Sondas& sondas)
{
    // Um caminho relativo nessas variáveis não vale: seria relativo a onde o jogo foi aberto.
    std::filesystem::path pasta;
    // With XDG_DATA_HOME at "/srv/dados" the result is "/srv/dados/zelvo" and HOME is not
    // consulted. If it is unset, empty or relative, a home of "/srv/casa" gives
    // "/srv/casa/.local/share/zelvo".
    if (const auto dados = sondas.variavel("XDG_DATA_HOME"); absoluto(dados)) {
        pasta = std::filesystem::path(*dados) / "zelvo";
    } else {
        auto pessoal = casa(sondas);
        if (!pessoal.pasta)
            return pessoal;
        pasta = *pessoal.pasta / ".local" / "share" / "zelvo";
    }
    if (ehDePacote(pasta))
        return {std::nullopt, "a pasta de dados " + caminhoLegivel(pasta) + " fica dentro do /usr, que é dos pacotes"};
    return {pasta, {}};
}

LugarDosArquivos lugarDosArquivos(const std::filesystem::path& programa, const Sondas& sondas)
{
    const std::filesystem::path pastaDoPrograma = programa.parent_path();
    // Both files start beside the program; the branches below move the names, the words or both,
    // depending on who controls that folder.
    LugarDosArquivos lugar = naPasta(pastaDoPrograma);
    lugar.programaTrocavel = sondas.quemTroca(programa);
    const PastaDoPrograma pasta = sondas.pastaDoPrograma(pastaDoPrograma);
    const auto doUsuario = pastaDoUsuario(sondas);
    if (pasta.tipo == PastaDoPrograma::Tipo::DoJogador) {
        std::optional<std::filesystem::path> palavrasDoJogador;
        if (doUsuario.pasta)
            palavrasDoJogador = *doUsuario.pasta / NomeArquivoPalavras;
        // The names stay beside the program here; the data folder only offers a substitute word
        // list.
        escolherPalavras(lugar, palavrasDoJogador, sondas);
        return lugar;
    }
    if (!doUsuario.pasta) {
        // Sem pasta de dados não há onde guardar os nomes: nunca ao lado do programa, que não é só do jogador.
        lugar.nomes.clear();
        lugar.semPastaDeDados = doUsuario.semEla;
        escolherPalavras(lugar, std::nullopt, sondas);
        return lugar;
    }
    lugar.nomes = *doUsuario.pasta / NomeArquivoNomes;
    // Once a names file exists in the data folder, nomesAntigos stays unset, so prepararNomes does
    // not bring the old names in again.
    if (pasta.tipo == PastaDoPrograma::Tipo::Insegura && !sondas.existe(lugar.nomes)) {
        lugar.nomesLonge = pasta.motivo;
        lugar.ondeNomesLonge = pasta.onde;
        lugar.nomesAntigos = pastaDoPrograma / NomeArquivoNomes;
    }
    if (const auto palavras = *doUsuario.pasta / NomeArquivoPalavras; sondas.existe(palavras)) {
        // The player's own list wins over the one beside the program, whose path is kept here
        // before being overwritten.
        lugar.palavrasInstaladas = lugar.palavras;
        lugar.palavras = palavras;
        return lugar;
    }
    escolherPalavras(lugar, std::nullopt, sondas);
    return lugar;
}

NomesPreparados prepararNomes(const LugarDosArquivos& lugar)
{
    NomesPreparados preparo;
    // The destination folder must be ready before old names can be brought into it, so a failure
    // here ends the preparation.
    if (auto falha = criarPastasConferidas(lugar.nomes.parent_path())) {
        preparo.semPasta = emContexto(std::move(*falha), "criar a pasta dos nomes", lugar.nomes.parent_path());
        return preparo;
    }
    struct stat estado {};
    if (!lugar.nomesAntigos || ::lstat(lugar.nomesAntigos->c_str(), &estado) != 0)
        return preparo;
    const auto trazidos = trazerNomes(*lugar.nomesAntigos, lugar.nomes);
    if (trazidos)
        preparo.antigosVieram = trazidos.valor();
    else
        preparo.antigosFicaram = trazidos.falha();
    return preparo;
}

}
