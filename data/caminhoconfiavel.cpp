// Conferência do caminho pasta a pasta, a partir da raiz, com as pastas abertas.
#include "data/caminhoconfiavel.h"

#include "data/arquivocomum.h"
#include "data/caminholegivel.h"

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Arquivos {

namespace {

constexpr int SaltosDeLink = 40;  // o mesmo limite do Linux para um caminho

bool doJogadorOuDoRoot(uid_t dono)
{
    return dono == 0 || dono == ::geteuid();
}

// O grupo particular do jogador (o de mesmo nome, criado com ele, sem outro membro): com umask 002,
// as pastas dele nascem graváveis por esse grupo, e isso não abre nada a mais ninguém.
bool grupoParticular(gid_t grupo)
{
    if (::geteuid() == 0 || grupo != ::getegid())
        return false;
    std::vector<char> memoria(16384);
    passwd conta{};
    passwd* achada = nullptr;
    if (::getpwuid_r(::geteuid(), &conta, memoria.data(), memoria.size(), &achada) != 0 || !achada)
        return false;
    const std::string nome = conta.pw_name;
    std::vector<char> memoriaDoGrupo(16384);
    group dados{};
    group* achado = nullptr;
    if (::getgrgid_r(grupo, &dados, memoriaDoGrupo.data(), memoriaDoGrupo.size(), &achado) != 0 || !achado)
        return false;
    if (nome != dados.gr_name)
        return false;
    for (char** membro = dados.gr_mem; *membro; ++membro)
        if (nome != *membro)
            return false;
    return true;
}

// Com ACL, os bits do grupo são a máscara dela, que vale também para os usuários nomeados. Só o dono
// da pasta muda a ACL, e a pasta aqui é do jogador: ler pelo caminho não abre corrida a outro.
bool semAcl(const std::filesystem::path& pasta)
{
    return ::lgetxattr(pasta.c_str(), "system.posix_acl_access", nullptr, 0) < 0
           && (errno == ENODATA || errno == ENOTSUP);
}

// Quem além do dono pode criar, apagar e trocar nomes na pasta.
bool outrosGravam(const struct stat& pasta, const std::filesystem::path& caminho)
{
    if (pasta.st_mode & S_IWOTH)
        return true;
    return (pasta.st_mode & S_IWGRP) && !(grupoParticular(pasta.st_gid) && semAcl(caminho));
}

bool compartilhadaComSticky(const struct stat& pasta, const std::filesystem::path& caminho)
{
    return (pasta.st_mode & S_ISVTX) && outrosGravam(pasta, caminho);
}

Falha inseguro(const std::filesystem::path& caminho, const std::string& porque)
{
    return falhaDoArquivo(Problema::Inseguro, caminho, porque);
}

// A pasta pode ser atravessada: do jogador ou do root, e fechada aos outros ou com sticky bit.
// Os bits do grupo mostram a máscara da ACL: um usuário nomeado que pode gravar também aparece.
std::optional<std::string> porQueNaoSeAtravessa(const struct stat& pasta, const std::filesystem::path& caminho)
{
    if (!doJogadorOuDoRoot(pasta.st_uid))
        return "a pasta " + caminhoLegivel(caminho) + " é de outro usuário";
    if (outrosGravam(pasta, caminho) && !(pasta.st_mode & S_ISVTX))
        return "a pasta " + caminhoLegivel(caminho) + " pode ser mudada por outros usuários";
    return std::nullopt;
}

std::optional<Falha> conferirPasta(const struct stat& pasta, const std::filesystem::path& caminho)
{
    if (auto porque = porQueNaoSeAtravessa(pasta, caminho))
        return inseguro(caminho, *porque);
    return std::nullopt;
}

// Numa pasta com sticky bit, só o dono de um nome o apaga ou troca: o nome tem de ser do jogador ou do root.
std::optional<Falha> conferirNome(const struct stat& pasta, const struct stat& entrada,
                                  const std::filesystem::path& caminho)
{
    if (compartilhadaComSticky(pasta, caminho.parent_path()) && !doJogadorOuDoRoot(entrada.st_uid))
        return inseguro(caminho, caminhoLegivel(caminho) + " é de outro usuário, numa pasta compartilhada");
    return std::nullopt;
}

std::deque<std::string> partes(const std::filesystem::path& caminho)
{
    std::deque<std::string> nomes;
    for (const auto& parte : caminho.relative_path())
        nomes.push_back(parte.string());
    return nomes;
}

class Caminhada {
public:
    Caminhada(SistemaDeArquivos& sistema) : sistema_(sistema), pasta_(sistema, -1) {}

    std::optional<Falha> irParaARaiz()
    {
        return mudarPara(AT_FDCWD, "/", "/");
    }

    std::optional<Falha> entrar(const std::string& nome)
    {
        return mudarPara(pasta_.numero(), nome, caminho_ / nome);
    }

    std::optional<Falha> subir()
    {
        return mudarPara(pasta_.numero(), "..", caminho_.parent_path());
    }

    Resultado<LugarConferido> andar(std::deque<std::string> faltam)
    {
        int saltos = 0;
        while (!faltam.empty()) {
            const std::string nome = std::move(faltam.front());
            faltam.pop_front();
            const bool ultimo = faltam.empty();
            if (nome.empty() || nome == ".") {
                if (ultimo)
                    return falhaDoArquivo(Problema::Pasta, caminho_);
                continue;
            }
            if (nome == "..") {
                if (ultimo)
                    return falhaDoArquivo(Problema::Pasta, caminho_.parent_path());
                if (auto falha = subir())
                    return std::move(*falha);
                continue;
            }
            const std::filesystem::path aqui = caminho_ / nome;
            struct stat estado {};
            if (const int erro = sistema_.consultarNome(pasta_.numero(), nome, false, estado)) {
                if (erro == ENOENT && ultimo)
                    return chegar(nome, std::nullopt);
                return falhaDoSistema(Operacao::Consultar, aqui, erro);
            }
            if (auto falha = conferirNome(estado_, estado, aqui))
                return std::move(*falha);
            if (S_ISLNK(estado.st_mode)) {
                if (++saltos > SaltosDeLink)
                    return falhaDoSistema(Operacao::SeguirLink, aqui, ELOOP);
                std::string alvo;
                if (const int erro = sistema_.seguirLink(pasta_.numero(), nome, alvo))
                    return falhaDoSistema(Operacao::SeguirLink, aqui, erro);
                const std::filesystem::path destino(alvo);
                auto mais = partes(destino);
                faltam.insert(faltam.begin(), mais.begin(), mais.end());
                if (destino.is_absolute())
                    if (auto falha = irParaARaiz())
                        return std::move(*falha);
                continue;
            }
            if (ultimo)
                return chegar(nome, estado);
            if (!S_ISDIR(estado.st_mode))
                return falhaDoSistema(Operacao::AbrirPasta, aqui, ENOTDIR);
            if (auto falha = entrar(nome))
                return std::move(*falha);
        }
        return falhaDoArquivo(Problema::Pasta, caminho_);
    }

private:
    // A pasta nome, aberta a partir de de, passa a ser a atual se a regra deixa atravessá-la.
    std::optional<Falha> mudarPara(int de, const std::string& nome, const std::filesystem::path& destino)
    {
        int numero = -1;
        if (const int erro = sistema_.abrirPasta(de, nome, O_PATH, numero))
            return falhaDoSistema(Operacao::AbrirPasta, destino, erro);
        Descritor nova(sistema_, numero);
        struct stat estado {};
        if (const int erro = sistema_.consultar(numero, estado))
            return falhaDoSistema(Operacao::Consultar, destino, erro);
        if (auto falha = conferirPasta(estado, destino))
            return falha;
        pasta_ = std::move(nova);
        estado_ = estado;
        caminho_ = destino;
        return std::nullopt;
    }

    // A pasta final se abre de novo para leitura, para listar e descarregar; sem permissão de
    // leitura nela, fica a aberta só para atravessar.
    Resultado<LugarConferido> chegar(const std::string& nome, std::optional<struct stat> estado)
    {
        int numero = -1;
        if (const int erro = sistema_.abrirPasta(pasta_.numero(), ".", O_RDONLY, numero)) {
            if (erro != EACCES)
                return falhaDoSistema(Operacao::AbrirPasta, caminho_, erro);
        } else {
            pasta_ = Descritor(sistema_, numero);
        }
        return LugarConferido{std::move(pasta_), nome, caminho_ / nome, estado_, estado};
    }

    SistemaDeArquivos& sistema_;
    Descritor pasta_;
    struct stat estado_ {};
    std::filesystem::path caminho_;
};

}

Descritor::Descritor(Descritor&& outro) noexcept
    : sistema_(outro.sistema_), numero_(std::exchange(outro.numero_, -1))
{
}

Descritor& Descritor::operator=(Descritor&& outro) noexcept
{
    if (this != &outro) {
        fechar();
        sistema_ = outro.sistema_;
        numero_ = std::exchange(outro.numero_, -1);
    }
    return *this;
}

Descritor::~Descritor()
{
    fechar();
}

int Descritor::fechar()
{
    if (numero_ < 0)
        return 0;
    return sistema_->fechar(std::exchange(numero_, -1));
}

std::optional<std::string> outroPodeMudar(const struct stat& pasta, const std::filesystem::path& caminho)
{
    if (compartilhadaComSticky(pasta, caminho))
        return "a pasta " + caminhoLegivel(caminho) + " é compartilhada com outros usuários";
    return porQueNaoSeAtravessa(pasta, caminho);
}

Resultado<LugarConferido> conferirCaminho(const std::filesystem::path& arquivo, SistemaDeArquivos& sistema)
{
    std::error_code erro;
    const std::filesystem::path absoluto = std::filesystem::absolute(arquivo, erro);
    if (erro)
        return falhaDoSistema(Operacao::Consultar, arquivo, erro.value());
    Caminhada caminhada(sistema);
    if (auto falha = caminhada.irParaARaiz())
        return std::move(*falha);
    return caminhada.andar(partes(absoluto));
}

}
