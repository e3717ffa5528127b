// Abertura sem bloqueio, conferência do tipo e do tamanho antes de ler um só byte.
#include "data/arquivocomum.h"

#include <cerrno>
#include <fcntl.h>

namespace Arquivos {

namespace {

// Turns a path, or a name inside an already open directory, into a read-only handle on a regular
// file within a size limit. Both public openers go through abrirComo, which opens without
// blocking, queries the descriptor, checks the type and then the size, and prepares the descriptor
// before handing the object out. ler and lerTudo then read through that descriptor by absolute
// position, and lerTudo relies on the size recorded at opening.
std::string tipoDoArquivo(mode_t modo)
{
    if (S_ISFIFO(modo))
        return "um FIFO";
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return "um dispositivo";
    if (S_ISSOCK(modo))
        return "um soquete";
    return "um arquivo especial";
}

}

std::optional<Falha> falhaSeNaoForComum(mode_t modo, const std::filesystem::path& caminho)
{
    // A directory has its own problem code, so it is tested first; otherwise tipoDoArquivo would
    // call it "um arquivo especial".
    if (S_ISDIR(modo))
        return falhaDoArquivo(Problema::Pasta, caminho);
    if (!S_ISREG(modo))
        return falhaDoArquivo(Problema::NaoComum, caminho, tipoDoArquivo(modo));
    return std::nullopt;
}

std::string tamanhoLegivel(std::size_t bytes)
{
    constexpr std::size_t K = 1024;
    // Integer division rounds down: 1536 bytes gives "1 KB" and 1048575 bytes gives "1023 KB".
    if (bytes >= K * K)
        return std::to_string(bytes / (K * K)) + " MB";
    if (bytes >= K)
        return std::to_string(bytes / K) + " KB";
    return std::to_string(bytes) + " bytes";
}

ArquivoComum::ArquivoComum(SistemaDeArquivos& sistema, std::filesystem::path caminho, int descritor)
    : sistema_(sistema), caminho_(std::move(caminho)), descritor_(descritor)
{
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs to
// the new object.
ArquivoComum::ArquivoComum(ArquivoComum&& outro) noexcept
    : sistema_(outro.sistema_), caminho_(std::move(outro.caminho_)), descritor_(std::exchange(outro.descritor_, -1)),
      tamanho_(outro.tamanho_), modo_(outro.modo_)
{
}

// Um arquivo só lido não perde nada se o close falhar.
ArquivoComum::~ArquivoComum()
{
    if (descritor_ >= 0)
        sistema_.fechar(descritor_);
}

Resultado<ArquivoComum> ArquivoComum::abrir(SistemaDeArquivos& sistema, const std::filesystem::path& caminho,
                                            std::size_t limite)
{
    return abrirComo(sistema, AT_FDCWD, caminho.string(), 0, caminho, limite);
}

Resultado<ArquivoComum> ArquivoComum::abrirNaPasta(SistemaDeArquivos& sistema, int pasta, const std::string& nome,
                                                   const std::filesystem::path& caminho, std::size_t limite)
{
    return abrirComo(sistema, pasta, nome, O_NOFOLLOW, caminho, limite);
}

// Sem O_NONBLOCK, abrir um FIFO esperaria para sempre por quem escreve nele. Um soquete não se abre
// (ENXIO): o que ele é vem da consulta, para a mensagem dizer "um soquete".
Resultado<ArquivoComum> ArquivoComum::abrirComo(SistemaDeArquivos& sistema, int pasta, const std::string& nome,
                                                int opcoes, const std::filesystem::path& caminho, std::size_t limite)
{
    int descritor = -1;
    if (const int erro = sistema.abrir(pasta, nome, O_RDONLY | O_NONBLOCK | O_NOCTTY | opcoes, descritor)) {
        struct stat estado {};
        // Queries the name under the same link rule as the failed open. If the query fails too, or
        // finds a regular file, the original open error is the one reported.
        if (erro != ENOENT && sistema.consultarNome(pasta, nome, !(opcoes & O_NOFOLLOW), estado) == 0)
            if (auto falha = falhaSeNaoForComum(estado.st_mode, caminho))
                return std::move(*falha);
        return falhaDoSistema(Operacao::Abrir, caminho, erro);
    }
    // The object owns the descriptor from here on, so each early return below closes it through
    // the destructor.
    ArquivoComum arquivo(sistema, caminho, descritor);
    struct stat estado {};
    // Asking the descriptor, not the name, describes the very file that was opened, even if the
    // name is replaced meanwhile.
    if (const int erro = sistema.consultar(descritor, estado))
        return falhaDoSistema(Operacao::Consultar, caminho, erro);
    if (auto falha = falhaSeNaoForComum(estado.st_mode, caminho))
        return std::move(*falha);
    const auto tamanho = static_cast<std::size_t>(estado.st_size);
    if (tamanho > limite)
        return falhaDoArquivo(Problema::GrandeDemais, caminho,
                              "tem " + tamanhoLegivel(tamanho) + ", e o jogo lê até " + tamanhoLegivel(limite));
    if (const int erro = sistema.preparar(descritor))
        return falhaDoSistema(Operacao::Preparar, caminho, erro);
    arquivo.tamanho_ = tamanho;
    arquivo.modo_ = estado.st_mode;
    return arquivo;
}

std::optional<Falha> ArquivoComum::ler(std::size_t posicao, std::string& destino)
{
    std::size_t feito = 0;
    // A read may deliver less than asked: with 60 of 100 bytes done, the next call asks for 40 at
    // posicao + 60.
    while (feito < destino.size()) {
        std::size_t lidos = 0;
        if (const int erro = sistema_.ler(descritor_, destino.data() + feito, destino.size() - feito,
                                          static_cast<off_t>(posicao + feito), lidos))
            return falhaDoSistema(Operacao::Ler, caminho_, erro);
        // End of file before destino is full; without this return the loop would never advance.
        if (lidos == 0)
            return falhaDoArquivo(Problema::Mudou, caminho_);
        feito += lidos;
    }
    return std::nullopt;
}

Resultado<std::string> ArquivoComum::lerTudo()
{
    std::string conteudo(tamanho_, '\0');
    if (auto falha = ler(0, conteudo))
        return std::move(*falha);
    return conteudo;
}

}
