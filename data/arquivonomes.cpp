// Leitura e gravação do arquivo de nomes com seu leiaute exato.
#include "data/arquivonomes.h"

#include "data/arquivocomum.h"
#include "data/caminhoconfiavel.h"
#include "data/campos.h"
#include "data/gravacaosegura.h"

namespace Arquivos {

namespace {

// O arquivo inteiro; vazio se ele não existe. Pela mesma regra da gravação: os nomes mostrados nunca
// vêm de um arquivo que outro usuário pôde plantar no caminho.
Resultado<std::string> lerConteudo(SistemaDeArquivos& sistema, const std::filesystem::path& arquivo)
{
    auto lugar = conferirCaminho(arquivo, sistema);
    if (!lugar)
        return lugar.falha();
    if (!lugar.valor().estado)
        return std::string();
    auto aberto = ArquivoComum::abrirNaPasta(sistema, lugar.valor().pasta.numero(), lugar.valor().nome,
                                             lugar.valor().caminho, TamanhoMaximoArquivoNomes);
    if (!aberto)
        return aberto.falha();
    return aberto.valor().lerTudo();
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

// Controles C0, DEL e os cinco bytes que Windows-1252 não define.
bool ehControle(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string nomeDoRegistro(std::string_view registro)
{
    std::string nome(registro);
    for (char& c : nome)
        if (ehControle(c))
            c = ' ';
    return std::string(semBrancosNoFim(nome));
}

}

Resultado<Nomes> lerNomes(const std::filesystem::path& arquivo, SistemaDeArquivos& sistema)
{
    auto conteudo = lerConteudo(sistema, arquivo);
    if (!conteudo)
        return emContexto(conteudo.falha(), "ler", arquivo);
    std::string& bytes = conteudo.valor();
    if (bytes.size() != TamanhoArquivoNomes) {
        bytes = registros(Nomes{}, bytes);
        if (auto falha = substituirArquivo(arquivo, bytes, SoDoDono, sistema))
            return std::move(*falha);
    }
    Nomes nomes;
    for (std::size_t i = 0; i < QuantosNomes; ++i)
        nomes[i] = nomeDoRegistro(std::string_view(bytes).substr(i * TamanhoRegNome, TamanhoRegNome));
    return nomes;
}

std::optional<Falha> gravarNomes(const std::filesystem::path& arquivo, const Nomes& nomes, SistemaDeArquivos& sistema)
{
    const auto antigo = lerConteudo(sistema, arquivo);
    if (!antigo)
        return emContexto(antigo.falha(), "gravar", arquivo);
    return substituirArquivo(arquivo, registros(nomes, antigo.valor()), SoDoDono, sistema);
}

Resultado<bool> trazerNomes(const std::filesystem::path& de, const std::filesystem::path& para,
                            SistemaDeArquivos& sistema)
{
    const auto conteudo = lerConteudo(sistema, de);
    if (!conteudo)
        return emContexto(conteudo.falha(), "ler", de);
    if (conteudo.valor().size() != TamanhoArquivoNomes)
        return false;
    if (auto falha = substituirArquivo(para, conteudo.valor(), SoDoDono, sistema))
        return std::move(*falha);
    return true;
}

}
