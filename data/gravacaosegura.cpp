// Gravação por arquivo temporário exclusivo e renomeação, ou no lugar quando só assim o arquivo continua o mesmo.
#include "data/gravacaosegura.h"

#include "data/arquivocomum.h"
#include "data/caminhoconfiavel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Arquivos {

namespace {

constexpr int NomesTentados = 100;
constexpr const char* SufixoTemporario = ".novo";
constexpr const char* SufixoDaCopia = ".antigo";

bool semPermissao(int erro)
{
    return erro == EACCES || erro == EPERM;
}

struct Temporario {
    std::string nome;
    Descritor descritor;
};

// Um arquivo novo e só de quem grava, ao lado do destino, com um nome que ninguém mais usa.
Resultado<Temporario> criarTemporario(SistemaDeArquivos& sistema, const LugarConferido& lugar, const char* sufixo,
                                      mode_t modo, int& erro)
{
    static std::atomic<unsigned> contador{0};
    std::string nome;
    int numero = -1;
    erro = EEXIST;
    for (int tentativa = 0; tentativa < NomesTentados && erro == EEXIST; ++tentativa) {
        nome = lugar.nome + sufixo + "-" + std::to_string(::getpid()) + "-" + std::to_string(++contador);
        erro = sistema.criar(lugar.pasta.numero(), nome, modo, numero);
    }
    if (erro)
        return falhaDoSistema(Operacao::Criar, lugar.caminho.parent_path() / nome, erro);
    return Temporario{nome, Descritor(sistema, numero)};
}

std::optional<Falha> escreverTudo(SistemaDeArquivos& sistema, int descritor, const std::filesystem::path& caminho,
                                  const std::string& conteudo)
{
    std::size_t feito = 0;
    while (feito < conteudo.size()) {
        std::size_t escritos = 0;
        if (const int erro = sistema.escrever(descritor, conteudo.data() + feito, conteudo.size() - feito,
                                              static_cast<off_t>(feito), escritos))
            return falhaDoSistema(Operacao::Escrever, caminho, erro);
        if (escritos == 0)
            return falhaDoSistema(Operacao::Escrever, caminho, ENOSPC);
        feito += escritos;
    }
    return std::nullopt;
}

// O conteúdo inteiro no disco, e o arquivo fechado; a falha diz qual passo falhou.
std::optional<Falha> escreverNoDisco(SistemaDeArquivos& sistema, Temporario& temporario,
                                     const std::filesystem::path& caminho, const std::string& conteudo)
{
    auto falha = escreverTudo(sistema, temporario.descritor.numero(), caminho, conteudo);
    if (!falha)
        if (const int erro = sistema.descarregar(temporario.descritor.numero()))
            falha = falhaDoSistema(Operacao::Descarregar, caminho, erro);
    if (const int erro = temporario.descritor.fechar(); erro && !falha)
        falha = falhaDoSistema(Operacao::Fechar, caminho, erro);
    return falha;
}

// A renomeação já vale; descarregar a pasta a torna durável. Se isso falhar, o arquivo novo já
// está no lugar e nada se perde: no pior caso, depois de uma queda de energia, volta o antigo.
void descarregarPasta(SistemaDeArquivos& sistema, const LugarConferido& lugar)
{
    sistema.descarregar(lugar.pasta.numero());
}

std::optional<Falha> gravarNovo(SistemaDeArquivos& sistema, const LugarConferido& lugar, const std::string& conteudo,
                                mode_t modo)
{
    int erro = 0;
    auto temporario = criarTemporario(sistema, lugar, SufixoTemporario, modo, erro);
    if (!temporario)
        return temporario.falha();
    const std::filesystem::path caminho = lugar.caminho.parent_path() / temporario.valor().nome;
    auto falha = escreverNoDisco(sistema, temporario.valor(), caminho, conteudo);
    if (!falha)
        if (const int erroAoPor = sistema.renomear(lugar.pasta.numero(), temporario.valor().nome, lugar.nome))
            falha = falhaDoSistema(Operacao::Renomear, caminho, erroAoPor);
    if (falha) {
        sistema.remover(lugar.pasta.numero(), temporario.valor().nome);
        return falha;
    }
    descarregarPasta(sistema, lugar);
    return std::nullopt;
}

// Troca pela renomeação quando o arquivo novo pode ser igual ao antigo: um nome só, o mesmo dono e
// grupo, a mesma ACL e os mesmos atributos. Falso quando só gravando no lugar ele continua o mesmo.
Resultado<bool> trocarPorRenomeacao(SistemaDeArquivos& sistema, const LugarConferido& lugar, int antigo,
                                    const struct stat& estado, const std::string& conteudo)
{
    if (estado.st_nlink > 1)
        return false;
    int erro = 0;
    // Só do dono enquanto é escrito: as permissões do antigo vêm depois, com a ACL.
    auto criado = criarTemporario(sistema, lugar, SufixoTemporario, 0600, erro);
    if (!criado)
        return semPermissao(erro) ? Resultado<bool>(false) : Resultado<bool>(criado.falha());
    Temporario& temporario = criado.valor();
    const std::filesystem::path caminho = lugar.caminho.parent_path() / temporario.nome;
    const int numero = temporario.descritor.numero();
    const auto desistir = [&](std::optional<Falha> falha) -> Resultado<bool> {
        temporario.descritor.fechar();
        sistema.remover(lugar.pasta.numero(), temporario.nome);
        if (falha)
            return std::move(*falha);
        return false;
    };

    struct stat novo {};
    if (const int erroAoConsultar = sistema.consultar(numero, novo))
        return desistir(falhaDoSistema(Operacao::Consultar, caminho, erroAoConsultar));
    // Antes da cópia do modo: mudar o dono apaga os bits de setuid e setgid.
    if (novo.st_uid != estado.st_uid || novo.st_gid != estado.st_gid)
        if (const int erroAoMudar = sistema.mudarDono(numero, estado.st_uid, estado.st_gid))
            return desistir(semPermissao(erroAoMudar) ? std::nullopt
                                                       : std::optional(falhaDoSistema(Operacao::ManterDono, caminho, erroAoMudar)));
    if (const int erroAoCopiar = sistema.copiarAtributos(antigo, numero))
        return desistir(semPermissao(erroAoCopiar) || erroAoCopiar == ENOTSUP
                            ? std::nullopt
                            : std::optional(falhaDoSistema(Operacao::CopiarAtributos, caminho, erroAoCopiar)));
    if (auto falha = escreverNoDisco(sistema, temporario, caminho, conteudo))
        return desistir(std::move(falha));
    // Um arquivo montado sozinho (bind mount) não se troca: grava-se nele.
    if (const int erroAoPor = sistema.renomear(lugar.pasta.numero(), temporario.nome, lugar.nome))
        return desistir(erroAoPor == EXDEV || erroAoPor == EBUSY
                            ? std::nullopt
                            : std::optional(falhaDoSistema(Operacao::Renomear, caminho, erroAoPor)));
    descarregarPasta(sistema, lugar);
    return true;
}

std::optional<Falha> lerTudo(SistemaDeArquivos& sistema, int descritor, const std::filesystem::path& caminho,
                             std::string& conteudo)
{
    std::size_t feito = 0;
    while (feito < conteudo.size()) {
        std::size_t lidos = 0;
        if (const int erro = sistema.ler(descritor, conteudo.data() + feito, conteudo.size() - feito,
                                         static_cast<off_t>(feito), lidos))
            return falhaDoSistema(Operacao::Ler, caminho, erro);
        if (lidos == 0)
            return falhaDoArquivo(Problema::Mudou, caminho);
        feito += lidos;
    }
    return std::nullopt;
}

// O conteúdo e o tamanho, no disco.
std::optional<Falha> reescrever(SistemaDeArquivos& sistema, int descritor, const std::filesystem::path& caminho,
                                const std::string& conteudo, std::size_t tamanhoAntes)
{
    auto falha = escreverTudo(sistema, descritor, caminho, conteudo);
    if (!falha && conteudo.size() < tamanhoAntes)
        if (const int erro = sistema.truncar(descritor, static_cast<off_t>(conteudo.size())))
            falha = falhaDoSistema(Operacao::Truncar, caminho, erro);
    if (!falha)
        if (const int erro = sistema.descarregar(descritor))
            falha = falhaDoSistema(Operacao::Descarregar, caminho, erro);
    return falha;
}

// No lugar, o arquivo guarda tudo o que era (links físicos, dono, ACL). O antigo fica numa cópia ao
// lado, no disco, até o novo estar no disco; sem pasta gravável não há cópia. Uma escrita que falha
// devolve o conteúdo antigo ao arquivo; se nem isso der, a cópia fica.
std::optional<Falha> gravarNoLugar(SistemaDeArquivos& sistema, const LugarConferido& lugar, const Descritor& arquivo,
                                   const struct stat& estado, const std::string& conteudo)
{
    std::string antigo(static_cast<std::size_t>(estado.st_size), '\0');
    if (auto falha = lerTudo(sistema, arquivo.numero(), lugar.caminho, antigo))
        return falha;

    std::optional<std::string> copia;
    int erro = 0;
    auto criada = criarTemporario(sistema, lugar, SufixoDaCopia, 0600, erro);
    if (criada) {
        copia = criada.valor().nome;
        if (auto falha = escreverNoDisco(sistema, criada.valor(), lugar.caminho.parent_path() / *copia, antigo)) {
            sistema.remover(lugar.pasta.numero(), *copia);
            return falha;
        }
        descarregarPasta(sistema, lugar);
    } else if (!semPermissao(erro)) {
        return criada.falha();
    }

    auto falha = reescrever(sistema, arquivo.numero(), lugar.caminho, conteudo, antigo.size());
    const bool antigoDeVolta = !falha || !reescrever(sistema, arquivo.numero(), lugar.caminho, antigo, conteudo.size());
    // O close depois do fsync não tem mais o que dizer sobre o conteúdo: o descritor fecha sozinho.
    if (copia && antigoDeVolta)
        sistema.remover(lugar.pasta.numero(), *copia);
    // Sem o antigo de volta, a cópia fica, e quem lê a falha fica sabendo onde.
    if (!antigoDeVolta) {
        falha->pelaMetade = true;
        if (copia)
            falha->copiaDoAntigo = lugar.caminho.parent_path() / *copia;
    }
    return falha;
}

// Só arquivos comuns com o nome de temporário e parados há muito: o de outra cópia do jogo
// gravando agora tem segundos de idade. Falhar aqui não impede nada: fica para a próxima.
void apagarAbandonados(SistemaDeArquivos& sistema, const LugarConferido& lugar)
{
    std::vector<std::string> nomes;
    if (sistema.listar(lugar.pasta.numero(), nomes))
        return;
    const std::time_t limite = std::time(nullptr) - SegundosDeTemporarioAbandonado;
    for (const std::string& nome : nomes) {
        if (!ehTemporarioDe(nome, lugar.nome))
            continue;
        struct stat estado {};
        if (sistema.consultarNome(lugar.pasta.numero(), nome, false, estado) == 0 && S_ISREG(estado.st_mode)
            && estado.st_mtime < limite)
            sistema.remover(lugar.pasta.numero(), nome);
    }
}

bool soAlgarismos(std::string_view texto)
{
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// O arquivo existente, aberto para gravar; como root o sistema deixa gravar até sem bit de escrita,
// mas o arquivo sem nenhum foi protegido por alguém.
Resultado<Descritor> abrirExistente(SistemaDeArquivos& sistema, const LugarConferido& lugar, struct stat& estado)
{
    if (auto falha = falhaSeNaoForComum(lugar.estado->st_mode, lugar.caminho))
        return std::move(*falha);
    if ((lugar.estado->st_mode & 0222) == 0)
        return falhaDoArquivo(Problema::Protegido, lugar.caminho);
    int numero = -1;
    if (const int erro = sistema.abrir(lugar.pasta.numero(), lugar.nome, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                                       numero))
        return semPermissao(erro) ? falhaDoArquivo(Problema::Protegido, lugar.caminho)
                                  : falhaDoSistema(Operacao::Abrir, lugar.caminho, erro);
    Descritor arquivo(sistema, numero);
    if (const int erro = sistema.consultar(numero, estado))
        return falhaDoSistema(Operacao::Consultar, lugar.caminho, erro);
    if (auto falha = falhaSeNaoForComum(estado.st_mode, lugar.caminho))
        return std::move(*falha);
    return arquivo;
}

std::optional<Falha> gravar(SistemaDeArquivos& sistema, const LugarConferido& lugar, const std::string& conteudo,
                            mode_t modoDoNovo)
{
    if (!lugar.estado)
        return gravarNovo(sistema, lugar, conteudo, modoDoNovo);
    struct stat estado {};
    auto aberto = abrirExistente(sistema, lugar, estado);
    if (!aberto)
        return aberto.falha();
    const auto trocado = trocarPorRenomeacao(sistema, lugar, aberto.valor().numero(), estado, conteudo);
    if (!trocado)
        return trocado.falha();
    if (trocado.valor())
        return std::nullopt;
    return gravarNoLugar(sistema, lugar, aberto.valor(), estado, conteudo);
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
                                       mode_t modoDoNovo, SistemaDeArquivos& sistema)
{
    auto lugar = conferirCaminho(arquivo, sistema);
    if (!lugar)
        return emContexto(lugar.falha(), "gravar", arquivo);
    if (auto falha = gravar(sistema, lugar.valor(), conteudo, modoDoNovo))
        return emContexto(std::move(*falha), "gravar", arquivo);
    apagarAbandonados(sistema, lugar.valor());
    return std::nullopt;
}

}
