// Só a biblioteca padrão e POSIX: serve também aos fuzzers, que não ligam o Qt.
#include "sistemacomfalha.h"

#include <algorithm>

using Arquivos::Operacao;

void Arquivos::PrintTo(Operacao operacao, std::ostream* saida)
{
    static constexpr const char* Nomes[] = {"Abrir",   "Criar",   "Consultar", "Preparar",         "Ler",
                                            "Escrever", "Descarregar", "CopiarPermissoes", "Fechar",
                                            "Renomear", "Remover", "Listar",    "SeguirLink",       "ConferirPermissao"};
    *saida << Nomes[static_cast<int>(operacao)];
}

void SistemaComFalha::falharNa(int n, int erro)
{
    operacoes_ = 0;
    chamadas_.clear();
    falharEm_ = n;
    erro_ = erro;
    falhou_.reset();
    falhouNumCriado_ = false;
    criados_.clear();
}

int SistemaComFalha::passo(Operacao operacao)
{
    chamadas_.push_back(operacao);
    if (++operacoes_ != falharEm_)
        return 0;
    falhou_ = operacao;
    return erro_;
}

template <class Chamada>
int SistemaComFalha::atraves(Operacao operacao, Chamada&& chamada)
{
    if (const int erro = passo(operacao))
        return erro;
    return chamada();
}

int SistemaComFalha::abrir(const std::filesystem::path& caminho, int opcoes, int& descritor)
{
    return atraves(Operacao::Abrir, [&] { return real_.abrir(caminho, opcoes, descritor); });
}

int SistemaComFalha::criar(const std::filesystem::path& caminho, mode_t modo, int& descritor)
{
    const int erro = atraves(Operacao::Criar, [&] { return real_.criar(caminho, modo, descritor); });
    if (!erro)
        criados_.push_back(descritor);
    return erro;
}

int SistemaComFalha::consultar(int descritor, struct stat& estado)
{
    return atraves(Operacao::Consultar, [&] { return real_.consultar(descritor, estado); });
}

int SistemaComFalha::consultarCaminho(const std::filesystem::path& caminho, struct stat& estado)
{
    return atraves(Operacao::Consultar, [&] { return real_.consultarCaminho(caminho, estado); });
}

int SistemaComFalha::preparar(int descritor)
{
    return atraves(Operacao::Preparar, [&] { return real_.preparar(descritor); });
}

int SistemaComFalha::ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos)
{
    return atraves(Operacao::Ler, [&] { return real_.ler(descritor, destino, tamanho, posicao, lidos); });
}

int SistemaComFalha::escrever(int descritor, const char* origem, std::size_t tamanho, std::size_t& escritos)
{
    return atraves(Operacao::Escrever, [&] { return real_.escrever(descritor, origem, tamanho, escritos); });
}

int SistemaComFalha::descarregar(int descritor)
{
    return atraves(Operacao::Descarregar, [&] { return real_.descarregar(descritor); });
}

int SistemaComFalha::copiarPermissoes(int descritor, mode_t modo)
{
    return atraves(Operacao::CopiarPermissoes, [&] { return real_.copiarPermissoes(descritor, modo); });
}

// Um close que falha já fechou o descritor: o real fecha sempre, e a falha é só devolvida.
int SistemaComFalha::fechar(int descritor)
{
    const int erro = passo(Operacao::Fechar);
    if (erro && std::find(criados_.begin(), criados_.end(), descritor) != criados_.end())
        falhouNumCriado_ = true;
    const int real = real_.fechar(descritor);
    return erro ? erro : real;
}

int SistemaComFalha::renomear(const std::filesystem::path& de, const std::filesystem::path& para)
{
    return atraves(Operacao::Renomear, [&] { return real_.renomear(de, para); });
}

int SistemaComFalha::remover(const std::filesystem::path& caminho)
{
    return atraves(Operacao::Remover, [&] { return real_.remover(caminho); });
}

int SistemaComFalha::listar(const std::filesystem::path& pasta, std::vector<std::string>& nomes)
{
    return atraves(Operacao::Listar, [&] { return real_.listar(pasta, nomes); });
}

int SistemaComFalha::seguirLink(const std::filesystem::path& link, std::string& destino)
{
    return atraves(Operacao::SeguirLink, [&] { return real_.seguirLink(link, destino); });
}

int SistemaComFalha::conferirPermissao(const std::filesystem::path& caminho)
{
    return atraves(Operacao::ConferirPermissao, [&] { return real_.conferirPermissao(caminho); });
}
