// O sistema de arquivos de verdade, pelas chamadas POSIX.
#include "data/sistemadearquivos.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Arquivos {

namespace {

// Thin wrappers turn each system call into an errno value, and what the call yields comes back
// through reference parameters. Work on names starts from a directory descriptor the caller opened
// earlier, so opening, creating, renaming and removing can all happen inside that same directory.
// errnoSe reads errno only on failure, since a successful call may leave an old value there, and
// nothing may run between the call and that reading.
int errnoSe(bool falhou)
{
    return falhou ? errno : 0;
}

// Repeats the call while a signal interrupts it. The callable must report failure with a negative
// result and leave the reason in errno; other errors end the loop and go to the caller.
template <class Chamada>
int semInterrupcao(Chamada&& chamada)
{
    int resultado;
    do
        resultado = chamada();
    while (resultado < 0 && errno == EINTR);
    return resultado;
}

// Has no fields: a descriptor handed out by the opening methods belongs to the caller, who gives
// it back through fechar.
class SistemaReal : public SistemaDeArquivos {
public:
    int abrir(int pasta, const std::string& nome, int opcoes, int& descritor) override
    {
        // O_CLOEXEC goes in whatever the caller asks for, so a program started later does not
        // inherit the descriptor. On failure descritor is left negative.
        descritor = semInterrupcao([&] { return ::openat(pasta, nome.c_str(), opcoes | O_CLOEXEC); });
        return errnoSe(descritor < 0);
    }

    int abrirPasta(int pasta, const std::string& nome, int opcoes, int& descritor) override
    {
        // O_NOFOLLOW covers just the last component of nome; links in earlier components would
        // still be followed.
        descritor = semInterrupcao(
            [&] { return ::openat(pasta, nome.c_str(), opcoes | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
        return errnoSe(descritor < 0);
    }

    int criar(int pasta, const std::string& nome, mode_t modo, int& descritor) override
    {
        // The umask still takes bits away from modo. A link already holding the name, even a
        // dangling one, gives EEXIST.
        descritor = ::openat(pasta, nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modo);
        return errnoSe(descritor < 0);
    }

    int criarPasta(int pasta, const std::string& nome, mode_t modo) override
    {
        return errnoSe(::mkdirat(pasta, nome.c_str(), modo) != 0);
    }

    int consultar(int descritor, struct stat& estado) override
    {
        return errnoSe(::fstat(descritor, &estado) != 0);
    }

    int consultarNome(int pasta, const std::string& nome, bool seguirLinks, struct stat& estado) override
    {
        return errnoSe(::fstatat(pasta, nome.c_str(), &estado, seguirLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0);
    }

    int preparar(int descritor) override
    {
        // F_SETFL replaces the whole set of status flags, so the current ones are read first and
        // only O_NONBLOCK is cleared.
        const int opcoes = ::fcntl(descritor, F_GETFL);
        return errnoSe(opcoes < 0 || ::fcntl(descritor, F_SETFL, opcoes & ~O_NONBLOCK) != 0);
    }

    int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) override
    {
        const ssize_t n = semInterrupcao([&] { return ::pread(descritor, destino, tamanho, posicao); });
        // Zero bytes with a return of 0 means end of file when tamanho is not zero; a short read
        // is not an error either.
        lidos = n < 0 ? 0 : static_cast<std::size_t>(n);
        return errnoSe(n < 0);
    }

    int escrever(int descritor, const char* origem, std::size_t tamanho, off_t posicao,
                 std::size_t& escritos) override
    {
        const ssize_t n = semInterrupcao([&] { return ::pwrite(descritor, origem, tamanho, posicao); });
        // A partial write also returns 0: with 100 bytes asked and 60 written, escritos is 60 and
        // the caller must send the other 40 from posicao + 60.
        escritos = n < 0 ? 0 : static_cast<std::size_t>(n);
        return errnoSe(n < 0);
    }

    int truncar(int descritor, off_t tamanho) override
    {
        return errnoSe(semInterrupcao([&] { return ::ftruncate(descritor, tamanho); }) != 0);
    }

    int descarregar(int descritor) override { return errnoSe(::fsync(descritor) != 0); }

    // Primeiro os atributos que não são permissões, depois o modo e a ACL: nessa ordem nada fica
    // mais aberto que o antigo no meio do caminho.
    int copiarAtributos(int de, int para) override
    {
        // A failure here returns before the mode and ACL of para are touched.
        if (::attr_copy_fd(nullptr, de, nullptr, para, nullptr, nullptr) != 0)
            return errno;
        return errnoSe(::perm_copy_fd(nullptr, de, nullptr, para, nullptr) != 0);
    }

    int mudarDono(int descritor, uid_t dono, gid_t grupo) override
    {
        return errnoSe(::fchown(descritor, dono, grupo) != 0);
    }

    // Um close interrompido já fechou o descritor no Linux: repetir fecharia o de outro.
    int fechar(int descritor) override { return errnoSe(::close(descritor) != 0 && errno != EINTR); }

    int renomear(int pasta, const std::string& de, const std::string& para) override
    {
        // An existing para is replaced in one step, so its name never disappears in between.
        return errnoSe(::renameat(pasta, de.c_str(), pasta, para.c_str()) != 0);
    }

    int remover(int pasta, const std::string& nome) override
    {
        return errnoSe(::unlinkat(pasta, nome.c_str(), 0) != 0);
    }

    int listar(int pasta, std::vector<std::string>& nomes) override
    {
        nomes.clear();
        // closedir closes the descriptor it was given, so the listing uses a duplicate and pasta
        // stays open for the caller.
        const int copia = ::fcntl(pasta, F_DUPFD_CLOEXEC, 0);
        if (copia < 0)
            return errno;
        DIR* diretorio = ::fdopendir(copia);
        if (!diretorio) {
            // errno is saved before close can change it; the duplicate still belongs to this
            // method when fdopendir fails.
            const int erro = errno;
            ::close(copia);
            return erro;
        }
        // readdir returns null both at the end and on error, and only errno tells them apart. The
        // "." and ".." entries are kept in the list.
        errno = 0;
        while (const dirent* entrada = ::readdir(diretorio))
            nomes.emplace_back(entrada->d_name);
        const int erro = errno;
        ::closedir(diretorio);
        return erro;
    }

    int seguirLink(int pasta, const std::string& nome, std::string& destino) override
    {
        std::string buffer(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(pasta, nome.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        // readlinkat cuts a long target without warning and adds no terminator, so a completely
        // full buffer is treated as a cut one.
        if (static_cast<std::size_t>(n) == buffer.size())
            return ENAMETOOLONG;
        destino.assign(buffer.data(), static_cast<std::size_t>(n));
        return 0;
    }
};

}

SistemaDeArquivos& sistemaReal()
{
    static SistemaReal sistema;
    return sistema;
}

}
