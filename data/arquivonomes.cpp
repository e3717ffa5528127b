// Leitura e gravação do arquivo de nomes com seu leiaute exato.
#include "data/arquivonomes.h"

#include "data/campos.h"
#include "data/gravacaosegura.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace Arquivos {

namespace {

// Lê o arquivo inteiro em conteudo (vazio se ele não existe); devolve o errno da falha, ou 0.
int lerConteudo(const std::filesystem::path& arquivo, std::string& conteudo)
{
    conteudo.clear();
    std::error_code erro;
    const auto tipo = std::filesystem::status(arquivo, erro).type();
    if (tipo == std::filesystem::file_type::not_found)
        return 0;
    if (tipo == std::filesystem::file_type::directory)
        return EISDIR;
    errno = 0;
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada)
        return errno ? errno : EACCES;
    conteudo.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    return entrada.bad() ? (errno ? errno : EIO) : 0;
}

// Os cinco registros no começo; o que passava de 160 bytes segue igual depois deles.
std::string registros(const Nomes& nomes, const std::string& antigo)
{
    std::string conteudo;
    for (const std::string& nome : nomes)
        conteudo += ajustarCampo(nome, TamanhoRegNome);
    if (antigo.size() > TamanhoArquivoNomes)
        conteudo += antigo.substr(TamanhoArquivoNomes);
    return conteudo;
}

}

std::string lerNomes(const std::filesystem::path& arquivo, Nomes& nomes)
{
    std::string conteudo;
    if (const int erro = lerConteudo(arquivo, conteudo))
        return mensagemDeFalha("ler", arquivo, erro);
    if (conteudo.size() != TamanhoArquivoNomes) {
        conteudo = registros(Nomes{}, conteudo);
        if (std::string motivo = substituirArquivo(arquivo, conteudo); !motivo.empty())
            return motivo;
    }
    for (std::size_t i = 0; i < QuantosNomes; ++i)
        nomes[i] = std::string(semBrancosNoFim(std::string_view(conteudo).substr(i * TamanhoRegNome, TamanhoRegNome)));
    return {};
}

std::string gravarNomes(const std::filesystem::path& arquivo, const Nomes& nomes)
{
    std::string antigo;
    if (const int erro = lerConteudo(arquivo, antigo))
        return mensagemDeFalha("gravar", arquivo, erro);
    return substituirArquivo(arquivo, registros(nomes, antigo));
}

}
