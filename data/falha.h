// O que falhou num arquivo e por quê, como valor: só o topo do programa o transforma em aviso.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Arquivos {

// Cada chamada ao sistema de arquivos, para dizer na mensagem em qual delas a falha veio.
enum class Operacao {
    Abrir,
    AbrirPasta,
    Criar,
    CriarPasta,
    Consultar,
    Preparar,
    Ler,
    Escrever,
    Truncar,
    Descarregar,
    CopiarAtributos,
    ManterDono,
    Fechar,
    Renomear,
    Remover,
    Listar,
    SeguirLink,
};

enum class Problema {
    Erro,  // o sistema recusou a operação: vale o errno
    Pasta,
    NaoComum,
    GrandeDemais,
    Protegido,
    Mudou,
    SemPalavraJogavel,
    Inseguro,  // outro usuário pode trocar o que o caminho aponta: o detalhe diz onde
};

struct Falha {
    Problema problema = Problema::Erro;
    int erro = 0;
    std::optional<Operacao> operacao;
    std::filesystem::path caminho;  // onde a falha aconteceu: o arquivo, um temporário, o destino de um link
    std::string detalhe;            // o tipo do que não é arquivo comum, os tamanhos, ou quem pode trocar o caminho
    std::string acao;               // "ler", "gravar"...: o que o jogo tentava fazer com o arquivo
    std::filesystem::path arquivo;  // o arquivo do jogo em questão
    // Gravado no lugar, o arquivo não voltou ao conteúdo antigo: pode estar pela metade, e o antigo
    // está na cópia ao lado, quando a pasta deixou fazê-la.
    bool pelaMetade = false;
    std::filesystem::path copiaDoAntigo;

    // "Não foi possível <acao> <arquivo>: <motivo> (ao <operação> <caminho>).", e o que ficou, se o
    // arquivo pode estar pela metade.
    std::string mensagem() const;
    std::string motivo() const;
};

Falha falhaDoSistema(Operacao operacao, const std::filesystem::path& caminho, int erro);
Falha falhaDoArquivo(Problema problema, const std::filesystem::path& caminho, std::string detalhe = {});

// Diz o que o jogo tentava fazer, sem apagar onde a falha aconteceu.
Falha emContexto(Falha falha, std::string acao, const std::filesystem::path& arquivo);

// Motivo legível, em português, de um errno.
std::string motivoDoErro(int erro, std::optional<Operacao> operacao = std::nullopt);

// O valor lido ou a falha que impediu a leitura; os dois leitores de arquivos devolvem isto.
template <class Valor>
class Resultado {
public:
    Resultado(Valor valor) : conteudo_(std::move(valor)) {}
    Resultado(Falha falha) : conteudo_(std::move(falha)) {}

    bool ok() const { return conteudo_.index() == 0; }
    explicit operator bool() const { return ok(); }
    Valor& valor() { return std::get<0>(conteudo_); }
    const Valor& valor() const { return std::get<0>(conteudo_); }
    const Falha& falha() const { return std::get<1>(conteudo_); }

private:
    std::variant<Valor, Falha> conteudo_;
};

}
