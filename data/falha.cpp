// As mensagens das falhas de arquivo, em português, com o caminho e o motivo.
#include "data/falha.h"

#include "data/caminholegivel.h"

#include <cerrno>
#include <cstring>

namespace Arquivos {

namespace {

// Cada operação sozinha e diante do caminho em que falhou: nenhuma frase fica sem o seu objeto.
struct NomeDaOperacao {
    // Used when the message has no second path to show, so it must read well with nothing after
    // it.
    const char* sozinha;
    // Followed by a space and the path, so it carries any preposition needed: "ao escrever em"
    // plus "/x".
    const char* diante;
};

NomeDaOperacao nomeDaOperacao(Operacao operacao)
{
    switch (operacao) {
    case Operacao::Abrir: return {"ao abrir", "ao abrir"};
    case Operacao::AbrirPasta: return {"ao abrir a pasta", "ao abrir a pasta"};
    case Operacao::Criar: return {"ao criar", "ao criar"};
    case Operacao::CriarPasta: return {"ao criar a pasta", "ao criar a pasta"};
    case Operacao::Consultar: return {"ao consultar", "ao consultar"};
    case Operacao::Preparar: return {"ao preparar a leitura", "ao preparar a leitura de"};
    case Operacao::Ler: return {"ao ler", "ao ler"};
    case Operacao::Escrever: return {"ao escrever", "ao escrever em"};
    case Operacao::Truncar: return {"ao acertar o tamanho", "ao acertar o tamanho de"};
    case Operacao::Descarregar: return {"ao descarregar no disco", "ao descarregar no disco"};
    case Operacao::CopiarAtributos: return {"ao copiar as permissões e os atributos", "ao copiar as permissões e os atributos para"};
    case Operacao::ManterDono: return {"ao manter o dono e o grupo", "ao manter o dono e o grupo de"};
    case Operacao::Fechar: return {"ao fechar", "ao fechar"};
    case Operacao::Renomear: return {"ao pôr no lugar", "ao pôr no lugar"};
    case Operacao::Remover: return {"ao apagar", "ao apagar"};
    case Operacao::Listar: return {"ao listar a pasta", "ao listar a pasta"};
    case Operacao::SeguirLink: return {"ao seguir o link", "ao seguir o link"};
    }
    // Reached only by a value outside the cases above; mensagem treats the empty phrase as no
    // operation.
    return {"", ""};
}

}

std::string motivoDoErro(int erro, std::optional<Operacao> operacao)
{
    switch (erro) {
    case EACCES:
    case EPERM:
        // An empty optional equals neither operation, so a caller that gives none gets the general
        // wording. When creating, the refusal is blamed on the folder, since the new entry doesn't
        // exist yet.
        return operacao == Operacao::Criar || operacao == Operacao::CriarPasta ? "sem permissão de gravar na pasta"
                                                                                : "sem permissão de acesso";
    case EROFS: return "o disco só permite leitura";
    case EISDIR: return "há uma pasta com esse nome";
    case ENOSPC:
    case EDQUOT: return "o disco está cheio";
    // A missing file is no obstacle to creating it, so ENOENT there points to the folder.
    case ENOENT: return operacao == Operacao::Criar ? "a pasta não existe" : "o arquivo não existe";
    case ENOTDIR: return "o caminho passa por algo que não é uma pasta";
    case ELOOP: return "há links demais no caminho (um link que aponta para si mesmo?)";
    case EIO: return "erro de entrada e saída no disco";
    case EMFILE:
    case ENFILE: return "há arquivos abertos demais";
    case ENAMETOOLONG: return "o caminho é longo demais";
    case EEXIST: return "já existe algo com esse nome";
    case EFBIG: return "o arquivo passou do tamanho que o disco aceita";
    case EBUSY:
    case ETXTBSY: return "o arquivo está em uso";
    case EAGAIN: return "o arquivo está bloqueado por outro programa";
    case EINTR: return "a operação foi interrompida";
    case ENOMEM: return "falta memória";
    case ENXIO: return "não há ninguém do outro lado (é um soquete, ou um dispositivo sem aparelho)";
    case ENODEV: return "não há aparelho para esse dispositivo";
    case EXDEV: return "o arquivo está em outro disco";
    // On Linux EOPNOTSUPP has the same value as ENOTSUP, and EWOULDBLOCK the same as EAGAIN;
    // adding either as its own case would not compile.
    case ENOTSUP: return "o sistema de arquivos não permite essa operação";
    case EINVAL: return "o sistema de arquivos não aceita essa operação";
    case ESTALE: return "o arquivo sumiu do servidor de rede";
    case ENOTEMPTY: return "a pasta não está vazia";
    case ETIMEDOUT: return "o servidor de rede não respondeu a tempo";
    default: {
        // O strerror viria em inglês sob C.UTF-8; o nome do errno ao menos se procura.
        const char* nome = ::strerrorname_np(erro);
        // strerrorname_np returns null for a number it doesn't know, and building a std::string
        // from null is undefined, hence the fallback word. EPIPE, which has no case here, gives
        // "erro EPIPE (nº 32)" on Linux.
        return "o sistema recusou a operação com o erro " + std::string(nome ? nome : "desconhecido") + " (nº "
               + std::to_string(erro) + ")";
    }
    }
}

Falha falhaDoSistema(Operacao operacao, const std::filesystem::path& caminho, int erro)
{
    // problema keeps its default and detalhe stays unfilled: the reason comes later from erro and
    // operacao. The action and the requested file are added by emContexto.
    Falha falha;
    falha.erro = erro;
    falha.operacao = operacao;
    falha.caminho = caminho;
    return falha;
}

Falha falhaDoArquivo(Problema problema, const std::filesystem::path& caminho, std::string detalhe)
{
    // With no operacao set, mensagem can show only the path in the parentheses. detalhe must fit
    // the sentence that motivo() builds for this problema.
    Falha falha;
    falha.problema = problema;
    falha.caminho = caminho;
    falha.detalhe = std::move(detalhe);
    return falha;
}

Falha emContexto(Falha falha, std::string acao, const std::filesystem::path& arquivo)
{
    // Only the action and the requested file are replaced; caminho still says where the failure
    // happened, which lets mensagem tell the two apart.
    falha.acao = std::move(acao);
    falha.arquivo = arquivo;
    return falha;
}

std::string Falha::motivo() const
{
    // The results are fragments without a final full stop, because mensagem and the notice
    // paragraphs put them inside longer sentences. For Inseguro, detalhe opens the fragment, so it
    // must be a clause that stands alone.
    switch (problema) {
    case Problema::Erro: return motivoDoErro(erro, operacao);
    case Problema::Pasta: return "é uma pasta, e não um arquivo";
    case Problema::NaoComum: return "não é um arquivo comum, e sim " + detalhe;
    case Problema::GrandeDemais: return "o arquivo é grande demais (" + detalhe + ")";
    case Problema::Protegido: return "o arquivo está protegido contra gravação";
    case Problema::Mudou: return "o arquivo mudou de tamanho durante a leitura";
    case Problema::SemPalavraJogavel: return "o arquivo não tem nenhuma palavra jogável (" + detalhe + ")";
    case Problema::Inseguro: return detalhe + ", e o jogo não lê nem grava por onde outro usuário pode trocar o arquivo";
    }
    return {};
}

std::string Falha::mensagem() const
{
    // A falha de um caminho inseguro já diz no motivo onde ele é inseguro.
    const bool outroCaminho = !caminho.empty() && caminho != arquivo && problema != Problema::Inseguro;
    std::string onde;
    // Say arquivo is /a/n and opening the folder /a failed with EACCES: the message ends "sem
    // permissão de acesso (ao abrir a pasta /a)." Had caminho been /a/n itself, the path would not
    // be repeated and the parentheses would hold only "ao abrir a pasta".
    if (operacao)
        onde = outroCaminho ? nomeDaOperacao(*operacao).diante : nomeDaOperacao(*operacao).sozinha;
    // Without an operation, the path still needs a link to the sentence, so it becomes "em /a".
    if (outroCaminho)
        onde += (onde.empty() ? "em " : " ") + caminhoLegivel(caminho);
    std::string resto;
    // This warning follows the full stop of the main sentence, so it starts with a space and
    // brings its own punctuation. The old copy is mentioned only when its path is known.
    if (pelaMetade)
        resto = copiaDoAntigo.empty() ? " O arquivo pode ter ficado pela metade."
                                      : " O arquivo pode ter ficado pela metade; o conteúdo antigo está em "
                                            + caminhoLegivel(copiaDoAntigo) + ".";
    // Expects emContexto to have run: without it the action would be blank and the empty arquivo
    // would show as ".".
    return "Não foi possível " + acao + " " + caminhoLegivel(arquivo) + ": " + motivo()
           + (onde.empty() ? "" : " (" + onde + ")") + "." + resto;
}

}
