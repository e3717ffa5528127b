// Conferência do caminho pasta a pasta, a partir da raiz, com as pastas abertas.
#include "data/caminhoconfiavel.h"

#include "data/arquivocomum.h"
#include "data/caminholegivel.h"

#include <acl/libacl.h>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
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

// A ACL de acesso, que se solta sozinha.
struct Acl {
    acl_t acl;
    int erro;  // o errno de quando não se leu
    explicit Acl(const std::filesystem::path& caminho)
        : acl(::acl_get_file(caminho.c_str(), ACL_TYPE_ACCESS)), erro(acl ? 0 : errno)
    {
    }
    Acl(const Acl&) = delete;
    Acl& operator=(const Acl&) = delete;
    ~Acl()
    {
        if (acl)
            ::acl_free(acl);
    }
};

bool daGravacao(acl_entry_t entrada)
{
    acl_permset_t permissoes = nullptr;
    return ::acl_get_permset(entrada, &permissoes) == 0 && ::acl_get_perm(permissoes, ACL_WRITE) == 1;
}

// O usuário ou o grupo que uma entrada nomeada da ACL diz.
template <class Id>
Id qualificador(acl_entry_t entrada)
{
    void* dado = ::acl_get_qualifier(entrada);
    if (!dado)
        return static_cast<Id>(-1);
    const Id id = *static_cast<Id*>(dado);
    ::acl_free(dado);
    return id;
}

// Alguém além do dono, do root e do jogador grava por uma entrada da ACL: o grupo dono e cada usuário e
// grupo nomeados pelo que ela lhes dá com a máscara aplicada (os outros já contam pelos bits do modo).
// Só o dono da pasta ou do arquivo muda a ACL, e ele aqui é o jogador ou o root: ler pelo caminho já
// conferido não abre corrida a ninguém.
bool outrosGravamPelaAcl(acl_t acl, gid_t grupoDono)
{
    bool mascaraGrava = true;
    acl_entry_t entrada = nullptr;
    for (int tem = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entrada); tem == 1;
         tem = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entrada)) {
        acl_tag_t tipo = ACL_UNDEFINED_TAG;
        if (::acl_get_tag_type(entrada, &tipo) == 0 && tipo == ACL_MASK)
            mascaraGrava = daGravacao(entrada);
    }
    if (!mascaraGrava)
        return false;
    for (int tem = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entrada); tem == 1;
         tem = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entrada)) {
        acl_tag_t tipo = ACL_UNDEFINED_TAG;
        if (::acl_get_tag_type(entrada, &tipo) != 0 || !daGravacao(entrada))
            continue;
        if (tipo == ACL_GROUP_OBJ && !grupoParticular(grupoDono))
            return true;
        if (tipo == ACL_GROUP && !grupoParticular(qualificador<gid_t>(entrada)))
            return true;
        if (tipo == ACL_USER && !doJogadorOuDoRoot(qualificador<uid_t>(entrada)))
            return true;
    }
    return false;
}

// Quem além do dono pode criar, apagar e trocar nomes na pasta, ou mudar o arquivo, como o sistema decide.
// Sem poder ler a ACL (um sistema de arquivos sem ela), valem os bits do grupo; sem ela por outra razão,
// qualquer bit de gravação do grupo, que então é a máscara, conta como de outro.
bool outrosGravam(const struct stat& estado, const std::filesystem::path& caminho)
{
    if (estado.st_mode & S_IWOTH)
        return true;
    const Acl lida(caminho);
    if (lida.acl)
        return outrosGravamPelaAcl(lida.acl, estado.st_gid);
    return (estado.st_mode & S_IWGRP) && !(lida.erro == ENOTSUP && grupoParticular(estado.st_gid));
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
    // Criando, toda parte do caminho é uma pasta, e a que falta nasce dentro da anterior, já conferida.
    Caminhada(SistemaDeArquivos& sistema, bool criando = false)
        : sistema_(sistema), pasta_(sistema, -1), criando_(criando)
    {
    }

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
            const bool ultimo = faltam.empty() && !criando_;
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
                if (erro != ENOENT || !criando_)
                    return falhaDoSistema(Operacao::Consultar, aqui, erro);
                if (auto falha = criar(nome, aqui, estado))
                    return std::move(*falha);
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
        if (criando_)
            return LugarConferido{std::move(pasta_), {}, caminho_, estado_, estado_};
        return falhaDoArquivo(Problema::Pasta, caminho_);
    }

private:
    // A pasta que falta, só do dono; se outro a fez no meio-tempo, vale a que ficou, pela mesma regra.
    std::optional<Falha> criar(const std::string& nome, const std::filesystem::path& aqui, struct stat& estado)
    {
        if (const int erro = sistema_.criarPasta(pasta_.numero(), nome, 0700); erro && erro != EEXIST)
            return falhaDoSistema(Operacao::CriarPasta, aqui, erro);
        if (const int erro = sistema_.consultarNome(pasta_.numero(), nome, false, estado))
            return falhaDoSistema(Operacao::Consultar, aqui, erro);
        return std::nullopt;
    }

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
    bool criando_;
    struct stat estado_ {};
    std::filesystem::path caminho_;
};

Resultado<LugarConferido> caminhar(const std::filesystem::path& caminho, SistemaDeArquivos& sistema, bool criando)
{
    std::error_code erro;
    const std::filesystem::path absoluto = std::filesystem::absolute(caminho, erro);
    if (erro)
        return falhaDoSistema(Operacao::Consultar, caminho, erro.value());
    Caminhada caminhada(sistema, criando);
    if (auto falha = caminhada.irParaARaiz())
        return std::move(*falha);
    return caminhada.andar(partes(absoluto));
}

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
    return caminhar(arquivo, sistema, false);
}

std::optional<std::string> outroPodeMudarOArquivo(const struct stat& arquivo, const std::filesystem::path& caminho)
{
    if (!doJogadorOuDoRoot(arquivo.st_uid))
        return "o arquivo " + caminhoLegivel(caminho) + " é de outro usuário";
    if (outrosGravam(arquivo, caminho))
        return "o arquivo " + caminhoLegivel(caminho) + " pode ser mudado por outros usuários";
    return std::nullopt;
}

Resultado<LugarConferido> conferirArquivoSoDoJogador(const std::filesystem::path& arquivo, SistemaDeArquivos& sistema)
{
    auto lugar = conferirCaminho(arquivo, sistema);
    // O que não é arquivo comum não se lê como um: quem o abre diz o que ele é.
    if (!lugar || !lugar.valor().estado || !S_ISREG(lugar.valor().estado->st_mode))
        return lugar;
    if (auto porque = outroPodeMudarOArquivo(*lugar.valor().estado, lugar.valor().caminho))
        return inseguro(lugar.valor().caminho, *porque);
    return lugar;
}

std::optional<Falha> criarPastasConferidas(const std::filesystem::path& pasta, SistemaDeArquivos& sistema)
{
    auto lugar = caminhar(pasta, sistema, true);
    if (!lugar)
        return lugar.falha();
    return std::nullopt;
}

}
