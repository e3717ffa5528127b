// As mensagens das falhas de arquivo, em português, com o caminho e o motivo.
#include "data/falha.h"

#include "data/caminholegivel.h"

#include <cerrno>
#include <cstring>

namespace Arquivos {

namespace {

const char* nomeDaOperacao(Operacao operacao)
{
    switch (operacao) {
    case Operacao::Abrir: return "ao abrir";
    case Operacao::Criar: return "ao criar";
    case Operacao::Consultar: return "ao consultar";
    case Operacao::Preparar: return "ao preparar a leitura de";
    case Operacao::Ler: return "ao ler";
    case Operacao::Escrever: return "ao escrever";
    case Operacao::Descarregar: return "ao descarregar no disco";
    case Operacao::CopiarPermissoes: return "ao copiar as permissões para";
    case Operacao::Fechar: return "ao fechar";
    case Operacao::Renomear: return "ao pôr no lugar";
    case Operacao::Remover: return "ao apagar";
    case Operacao::Listar: return "ao listar";
    case Operacao::SeguirLink: return "ao seguir o link";
    case Operacao::ConferirPermissao: return "ao conferir a permissão de";
    }
    return "";
}

}

std::string motivoDoErro(int erro, std::optional<Operacao> operacao)
{
    switch (erro) {
    case EACCES:
    case EPERM: return operacao == Operacao::Criar ? "sem permissão de gravar na pasta" : "sem permissão de acesso";
    case EROFS: return "o disco só permite leitura";
    case EISDIR: return "há uma pasta com esse nome";
    case ENOSPC:
    case EDQUOT: return "o disco está cheio";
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
    default: return "erro " + std::to_string(erro) + " do sistema (" + std::strerror(erro) + ")";
    }
}

Falha falhaDoSistema(Operacao operacao, const std::filesystem::path& caminho, int erro)
{
    Falha falha;
    falha.erro = erro;
    falha.operacao = operacao;
    falha.caminho = caminho;
    return falha;
}

Falha falhaDoArquivo(Problema problema, const std::filesystem::path& caminho, std::string detalhe)
{
    Falha falha;
    falha.problema = problema;
    falha.caminho = caminho;
    falha.detalhe = std::move(detalhe);
    return falha;
}

Falha emContexto(Falha falha, std::string acao, const std::filesystem::path& arquivo)
{
    falha.acao = std::move(acao);
    falha.arquivo = arquivo;
    return falha;
}

std::string Falha::motivo() const
{
    switch (problema) {
    case Problema::Erro: return motivoDoErro(erro, operacao);
    case Problema::Pasta: return "é uma pasta, e não um arquivo";
    case Problema::NaoComum: return "não é um arquivo comum, e sim " + detalhe;
    case Problema::GrandeDemais: return "o arquivo é grande demais (" + detalhe + ")";
    case Problema::Protegido: return "o arquivo está protegido contra gravação";
    case Problema::Mudou: return "o arquivo mudou de tamanho durante a leitura";
    case Problema::SemPalavraJogavel: return "o arquivo não tem nenhuma palavra jogável";
    }
    return {};
}

std::string Falha::mensagem() const
{
    std::string onde;
    if (operacao)
        onde = nomeDaOperacao(*operacao);
    if (!caminho.empty() && caminho != arquivo)
        onde += (onde.empty() ? "em " : " ") + caminhoLegivel(caminho);
    return "Não foi possível " + acao + " " + caminhoLegivel(arquivo) + ": " + motivo()
           + (onde.empty() ? "" : " (" + onde + ")") + ".";
}

}
