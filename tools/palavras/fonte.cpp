// Linhas, campos, palavra repetida e quantidade; as regras de cada registro e das pistas estão em regras.
#include "tools/palavras/fonte.h"

#include "data/windows1252.h"
#include "tools/palavras/quantidade.h"
#include "tools/palavras/regras.h"

#include <array>
#include <map>

namespace Palavras {

namespace {

// Turns the UTF-8 source into Windows-1252 records and gathers the problems found, with their line
// numbers, instead of stopping at the first. lerFonte drops the byte order mark, cuts the text
// into lines, checks the header and gives each non-empty line to registroDaLinha, which splits and
// converts it. A record that forms is then checked by itself, against the words already seen and
// against the hints already used. The quantity is judged last. Records with problems stay in the
// result, so callers must look at the problem list before using them.
constexpr std::string_view MarcaBom = "\xEF\xBB\xBF";
constexpr std::size_t CamposPorLinha = 5;
constexpr std::array<const char*, CamposPorLinha> NomesDosCampos = {"a palavra", "a exibição", "a pista 1",
                                                                     "a pista 2", "a pista 3"};

// Linhas sem o '\n' e sem o '\r' de quem edita no Windows; a última vazia não conta.
std::vector<std::string_view> linhasDe(std::string_view texto)
{
    std::vector<std::string_view> linhas;
    while (!texto.empty()) {
        const auto fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        linhas.push_back(linha);
        // The rest starts after the line break, so "a\r\n\nb\n" gives "a", an empty line and "b".
        // Empty lines in the middle are kept because the line numbers depend on them. The views
        // point into the caller's text, which must outlive them.
        texto = fim == std::string_view::npos ? std::string_view{} : texto.substr(fim + 1);
    }
    return linhas;
}

// Empty fields count: "a<TAB><TAB>b" gives three, and a line without tabs gives one. That lets the
// caller tell a missing field from an empty one.
std::vector<std::string_view> camposDe(std::string_view linha)
{
    std::vector<std::string_view> campos;
    for (;;) {
        const auto fim = linha.find('\t');
        campos.push_back(linha.substr(0, fim));
        if (fim == std::string_view::npos)
            return campos;
        linha = linha.substr(fim + 1);
    }
}

// Os campos em Windows-1252, ou o motivo pelo qual a linha não forma um registro.
std::optional<Arquivos::RegPalavra> registroDaLinha(std::string_view linha, std::vector<std::string>& motivos)
{
    const auto campos = camposDe(linha);
    if (campos.size() != CamposPorLinha) {
        motivos.push_back("a linha tem " + quantidade(campos.size(), "campo", "campos")
                          + "; são 5, separados por tabulação");
        return std::nullopt;
    }
    std::array<std::string, CamposPorLinha> bytes;
    for (std::size_t i = 0; i < CamposPorLinha; ++i) {
        // The first field that fails to convert ends the line, since no record can be formed
        // without it.
        auto convertido = Arquivos::paraWindows1252(campos[i]);
        if (!convertido) {
            motivos.push_back(std::string(NomesDosCampos[i])
                              + " tem um caractere que não existe em Windows-1252 (ou o texto não é UTF-8)");
            return std::nullopt;
        }
        bytes[i] = std::move(*convertido);
    }
    return Arquivos::RegPalavra{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]};
}

}

// O arquivo de palavras que o jogo aceita ler.
constexpr std::size_t MaximoDePalavras = Arquivos::TamanhoMaximoArquivoPalavras / Arquivos::TamanhoRegPalavra;

LeituraDaFonte lerFonte(std::string_view texto, std::optional<std::size_t> exigidos)
{
    LeituraDaFonte leitura;
    // The mark has to go first, or the header comparison would fail on a source that starts with
    // it.
    if (texto.starts_with(MarcaBom))
        texto.remove_prefix(MarcaBom.size());
    const auto linhas = linhasDe(texto);
    const auto problema = [&](std::size_t linha, std::string motivo) {
        leitura.problemas.push_back({linha, std::move(motivo)});
    };

    if (linhas.empty() || linhas.front() != Cabecalho)
        problema(1, "a primeira linha deve ser o cabeçalho \"palavra<TAB>exibição<TAB>pista1<TAB>pista2<TAB>pista3\"");

    std::map<std::string, std::size_t> linhaDaPalavra;
    PistasUsadas pistasUsadas;
    std::size_t linhasDeRegistro = 0;
    // The first line is never read as a record, even when it is not the header.
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const std::size_t numero = i + 1;
        if (linhas[i].empty())
            continue;
        // Counted before parsing, so a malformed line still counts as a word and does not also
        // cause a complaint about the quantity.
        ++linhasDeRegistro;
        std::vector<std::string> motivos;
        auto registro = registroDaLinha(linhas[i], motivos);
        if (registro) {
            motivos = problemasDoRegistro(*registro);
            // emplace keeps the first line where a word appeared, so a third copy also points to
            // the first one. An empty word is not reported as repeated.
            const auto [anterior, nova] = linhaDaPalavra.emplace(registro->Palavra, numero);
            if (!nova && !registro->Palavra.empty())
                motivos.push_back("a palavra " + Arquivos::deWindows1252(registro->Palavra) + " já está na linha "
                                  + std::to_string(anterior->second));
            for (auto& motivo : pistasUsadas.conferir(*registro, numero))
                motivos.push_back(std::move(motivo));
            // The record is moved only after the checks above have read it.
            leitura.registros.push_back(std::move(*registro));
        }
        for (auto& motivo : motivos)
            problema(numero, std::move(motivo));
    }

    const std::size_t ultima = std::max<std::size_t>(linhas.size(), 1);
    if (linhasDeRegistro == 0)
        problema(ultima, "a fonte não tem nenhuma palavra");
    else if (linhasDeRegistro > MaximoDePalavras)
        problema(ultima, "a fonte tem " + quantidade(linhasDeRegistro, "palavra", "palavras") + "; o jogo lê até "
                             + std::to_string(MaximoDePalavras));
    else if (exigidos && linhasDeRegistro != *exigidos)
        problema(ultima, "a fonte tem " + quantidade(linhasDeRegistro, "palavra", "palavras")
                             + (*exigidos == 1 ? "; é exigida 1" : "; são exigidas " + std::to_string(*exigidos)));
    return leitura;
}

}
