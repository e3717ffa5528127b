// Gravação por arquivo temporário e renomeação, que o sistema faz de uma vez.
#include "data/gravacaosegura.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Arquivos {

std::string motivoDaFalha(int erro)
{
    switch (erro) {
    case EACCES:
    case EPERM:
        return "sem permissão de acesso";
    case EROFS:
        return "a pasta só permite leitura";
    case EISDIR:
        return "há uma pasta com esse nome no lugar do arquivo";
    case ENOSPC:
    case EDQUOT:
        return "o disco está cheio";
    case ENOENT:
        return "a pasta não existe";
    case ENOTDIR:
        return "o caminho passa por algo que não é uma pasta";
    default:
        return std::strerror(erro);
    }
}

std::string mensagemDeFalha(const char* acao, const std::filesystem::path& arquivo, int erro)
{
    return std::string("Não foi possível ") + acao + " " + arquivo.string() + ": " + motivoDaFalha(erro) + ".";
}

std::string substituirArquivo(const std::filesystem::path& arquivo, const std::string& conteudo)
{
    const std::filesystem::path temporario = arquivo.string() + ".novo";
    const auto falhou = [&](int erro) {
        std::remove(temporario.c_str());
        return mensagemDeFalha("gravar", arquivo, erro);
    };

    std::FILE* saida = std::fopen(temporario.c_str(), "wb");
    if (!saida)
        return falhou(errno);
    const bool escrito = std::fwrite(conteudo.data(), 1, conteudo.size(), saida) == conteudo.size()
                         && std::fflush(saida) == 0 && ::fsync(::fileno(saida)) == 0;
    const int erroEscrita = errno;
    if (std::fclose(saida) != 0 || !escrito)
        return falhou(escrito ? errno : erroEscrita);
    if (std::rename(temporario.c_str(), arquivo.c_str()) != 0)
        return falhou(errno);
    return {};
}

}
