// O sistema de arquivos de verdade, pelas chamadas POSIX.
#include "data/sistemadearquivos.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Arquivos {

namespace {

int errnoSe(bool falhou)
{
    return falhou ? errno : 0;
}

class SistemaReal : public SistemaDeArquivos {
public:
    int abrir(const std::filesystem::path& caminho, int opcoes, int& descritor) override
    {
        do
            descritor = ::open(caminho.c_str(), opcoes);
        while (descritor < 0 && errno == EINTR);
        return errnoSe(descritor < 0);
    }

    int criar(const std::filesystem::path& caminho, mode_t modo, int& descritor) override
    {
        descritor = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modo);
        return errnoSe(descritor < 0);
    }

    int consultar(int descritor, struct stat& estado) override
    {
        return errnoSe(::fstat(descritor, &estado) != 0);
    }

    int consultarCaminho(const std::filesystem::path& caminho, struct stat& estado) override
    {
        return errnoSe(::lstat(caminho.c_str(), &estado) != 0);
    }

    int preparar(int descritor) override
    {
        const int opcoes = ::fcntl(descritor, F_GETFL);
        return errnoSe(opcoes < 0 || ::fcntl(descritor, F_SETFL, opcoes & ~O_NONBLOCK) != 0);
    }

    int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) override
    {
        ssize_t n;
        do
            n = ::pread(descritor, destino, tamanho, posicao);
        while (n < 0 && errno == EINTR);
        lidos = n < 0 ? 0 : static_cast<std::size_t>(n);
        return errnoSe(n < 0);
    }

    int escrever(int descritor, const char* origem, std::size_t tamanho, std::size_t& escritos) override
    {
        ssize_t n;
        do
            n = ::write(descritor, origem, tamanho);
        while (n < 0 && errno == EINTR);
        escritos = n < 0 ? 0 : static_cast<std::size_t>(n);
        return errnoSe(n < 0);
    }

    int descarregar(int descritor) override { return errnoSe(::fsync(descritor) != 0); }

    int copiarPermissoes(int descritor, mode_t modo) override { return errnoSe(::fchmod(descritor, modo) != 0); }

    // Um close interrompido já fechou o descritor no Linux: repetir fecharia o de outro.
    int fechar(int descritor) override { return errnoSe(::close(descritor) != 0 && errno != EINTR); }

    int renomear(const std::filesystem::path& de, const std::filesystem::path& para) override
    {
        return errnoSe(::rename(de.c_str(), para.c_str()) != 0);
    }

    int remover(const std::filesystem::path& caminho) override { return errnoSe(::unlink(caminho.c_str()) != 0); }

    int listar(const std::filesystem::path& pasta, std::vector<std::string>& nomes) override
    {
        nomes.clear();
        DIR* diretorio = ::opendir(pasta.c_str());
        if (!diretorio)
            return errno;
        errno = 0;
        while (const dirent* entrada = ::readdir(diretorio))
            nomes.emplace_back(entrada->d_name);
        const int erro = errno;
        ::closedir(diretorio);
        return erro;
    }

    int seguirLink(const std::filesystem::path& link, std::string& destino) override
    {
        std::string buffer(PATH_MAX, '\0');
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) == buffer.size())
            return ENAMETOOLONG;
        destino.assign(buffer.data(), static_cast<std::size_t>(n));
        return 0;
    }

    int conferirPermissao(const std::filesystem::path& caminho) override
    {
        return errnoSe(::faccessat(AT_FDCWD, caminho.c_str(), W_OK, AT_EACCESS) != 0);
    }
};

}

SistemaDeArquivos& sistemaReal()
{
    static SistemaReal sistema;
    return sistema;
}

}
