// Gravação por arquivo temporário exclusivo e renomeação, que o sistema faz de uma vez.
#include "data/gravacaosegura.h"

#include "data/arquivocomum.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <unistd.h>

namespace Arquivos {

namespace {

constexpr int SaltosDeLink = 40;   // o mesmo limite do Linux para um caminho
constexpr int NomesTentados = 100;
constexpr const char* SufixoTemporario = ".novo";

struct Destino {
    std::filesystem::path caminho;
    bool existe = false;
    mode_t modo = 0;
};

// O fim da corrente de links: o arquivo que de fato recebe o conteúdo (que pode ainda não existir).
Resultado<Destino> seguirLinks(SistemaDeArquivos& sistema, std::filesystem::path caminho)
{
    for (int salto = 0; salto <= SaltosDeLink; ++salto) {
        struct stat estado {};
        if (const int erro = sistema.consultarCaminho(caminho, estado)) {
            if (erro == ENOENT)
                return Destino{caminho};
            return falhaDoSistema(Operacao::Consultar, caminho, erro);
        }
        if (!S_ISLNK(estado.st_mode))
            return Destino{caminho, true, estado.st_mode};
        std::string alvo;
        if (const int erro = sistema.seguirLink(caminho, alvo))
            return falhaDoSistema(Operacao::SeguirLink, caminho, erro);
        const std::filesystem::path proximo(alvo);
        caminho = proximo.is_absolute() ? proximo : caminho.parent_path() / proximo;
    }
    return falhaDoSistema(Operacao::SeguirLink, caminho, ELOOP);
}

// Como root, o sistema deixa gravar até sem bit de escrita: o arquivo sem nenhum foi protegido por alguém.
std::optional<Falha> conferirGravavel(SistemaDeArquivos& sistema, const Destino& destino)
{
    if (!destino.existe)
        return std::nullopt;
    if (auto falha = falhaSeNaoForComum(destino.modo, destino.caminho))
        return falha;
    if ((destino.modo & 0222) == 0)
        return falhaDoArquivo(Problema::Protegido, destino.caminho);
    if (const int erro = sistema.conferirPermissao(destino.caminho)) {
        if (erro == EACCES || erro == EPERM)
            return falhaDoArquivo(Problema::Protegido, destino.caminho);
        return falhaDoSistema(Operacao::ConferirPermissao, destino.caminho, erro);
    }
    return std::nullopt;
}

std::filesystem::path nomeTemporario(const std::filesystem::path& destino)
{
    static std::atomic<unsigned> contador{0};
    return destino.string() + SufixoTemporario + "-" + std::to_string(::getpid()) + "-"
           + std::to_string(++contador);
}

std::optional<Falha> escreverTudo(SistemaDeArquivos& sistema, int descritor, const std::filesystem::path& caminho,
                                  const std::string& conteudo)
{
    std::size_t feito = 0;
    while (feito < conteudo.size()) {
        std::size_t escritos = 0;
        if (const int erro = sistema.escrever(descritor, conteudo.data() + feito, conteudo.size() - feito, escritos))
            return falhaDoSistema(Operacao::Escrever, caminho, erro);
        if (escritos == 0)
            return falhaDoSistema(Operacao::Escrever, caminho, ENOSPC);
        feito += escritos;
    }
    return std::nullopt;
}

// O temporário escrito, no disco, com as permissões do antigo; falhando, ele é apagado.
std::optional<Falha> gravarTemporario(SistemaDeArquivos& sistema, const Destino& destino,
                                      const std::filesystem::path& temporario, int descritor,
                                      const std::string& conteudo)
{
    auto falha = escreverTudo(sistema, descritor, temporario, conteudo);
    if (!falha && destino.existe)
        if (const int erro = sistema.copiarPermissoes(descritor, destino.modo & 07777))
            falha = falhaDoSistema(Operacao::CopiarPermissoes, temporario, erro);
    if (!falha)
        if (const int erro = sistema.descarregar(descritor))
            falha = falhaDoSistema(Operacao::Descarregar, temporario, erro);
    if (const int erro = sistema.fechar(descritor); erro && !falha)
        falha = falhaDoSistema(Operacao::Fechar, temporario, erro);
    if (!falha)
        if (const int erro = sistema.renomear(temporario, destino.caminho))
            falha = falhaDoSistema(Operacao::Renomear, temporario, erro);
    if (falha)
        sistema.remover(temporario);
    return falha;
}

// Só arquivos comuns com o nome de temporário e parados há muito: o de outra cópia do jogo
// gravando agora tem segundos de idade. Falhar aqui não impede nada: fica para a próxima.
void apagarAbandonados(SistemaDeArquivos& sistema, const std::filesystem::path& destino)
{
    const std::filesystem::path pasta = destino.parent_path().empty() ? "." : destino.parent_path();
    std::vector<std::string> nomes;
    if (sistema.listar(pasta, nomes))
        return;
    const std::time_t limite = std::time(nullptr) - SegundosDeTemporarioAbandonado;
    for (const std::string& nome : nomes) {
        if (!ehTemporarioDe(nome, destino.filename().string()))
            continue;
        struct stat estado {};
        if (sistema.consultarCaminho(pasta / nome, estado) == 0 && S_ISREG(estado.st_mode)
            && estado.st_mtime < limite)
            sistema.remover(pasta / nome);
    }
}

bool soAlgarismos(std::string_view texto)
{
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}

// Aceita também "<arquivo>.novo", o temporário único das versões anteriores.
bool ehTemporarioDe(const std::string& nome, const std::string& arquivo)
{
    const std::string prefixo = arquivo + SufixoTemporario;
    if (!nome.starts_with(prefixo))
        return false;
    std::string_view resto = std::string_view(nome).substr(prefixo.size());
    if (resto.empty())
        return true;
    if (resto.front() != '-')
        return false;
    resto.remove_prefix(1);
    const auto traco = resto.find('-');
    return traco != std::string_view::npos && soAlgarismos(resto.substr(0, traco)) && soAlgarismos(resto.substr(traco + 1));
}

std::optional<Falha> substituirArquivo(const std::filesystem::path& arquivo, const std::string& conteudo,
                                       SistemaDeArquivos& sistema)
{
    const auto comContexto = [&](Falha falha) { return emContexto(std::move(falha), "gravar", arquivo); };
    auto destino = seguirLinks(sistema, arquivo);
    if (!destino)
        return comContexto(destino.falha());
    if (auto falha = conferirGravavel(sistema, destino.valor()))
        return comContexto(std::move(*falha));

    std::filesystem::path temporario;
    int descritor = -1;
    int erro = EEXIST;
    for (int tentativa = 0; tentativa < NomesTentados && erro == EEXIST; ++tentativa) {
        temporario = nomeTemporario(destino.valor().caminho);
        erro = sistema.criar(temporario, 0666, descritor);
    }
    if (erro)
        return comContexto(falhaDoSistema(Operacao::Criar, temporario, erro));
    if (auto falha = gravarTemporario(sistema, destino.valor(), temporario, descritor, conteudo))
        return comContexto(std::move(*falha));
    apagarAbandonados(sistema, destino.valor().caminho);
    return std::nullopt;
}

}
