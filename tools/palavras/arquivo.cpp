// Montagem e leitura do arquivo pelo leiaute do núcleo, que é o mesmo que o jogo lê.
#include "tools/palavras/arquivo.h"

#include "data/windows1252.h"
#include "tools/palavras/fonte.h"

#include <array>

namespace Palavras {

// Converts between word records and the bytes of the word file, in both directions. Building joins
// the encoded records with nothing between them, so a record's place in the file is its place in
// the vector. Reading back cuts the bytes at the same fixed size, decodes each piece and writes
// one source line for it under the header.
std::string montarArquivo(const std::vector<Arquivos::RegPalavra>& registros)
{
    std::string bytes;
    bytes.reserve(registros.size() * Arquivos::TamanhoRegPalavra);
    for (const auto& registro : registros)
        bytes += Arquivos::codificarRegistro(registro);
    return bytes;
}

TextoDoArquivo textoDoArquivo(std::string_view bytes)
{
    // With records of 512 bytes, 1024 bytes make two records and 1000 are refused. Zero bytes pass
    // and give the header alone.
    if (bytes.size() % Arquivos::TamanhoRegPalavra != 0)
        return {{}, "o tamanho, " + std::to_string(bytes.size()) + " bytes, não é um múltiplo de "
                        + std::to_string(Arquivos::TamanhoRegPalavra)};

    std::string texto(Cabecalho);
    texto += '\n';
    for (std::size_t inicio = 0; inicio < bytes.size(); inicio += Arquivos::TamanhoRegPalavra) {
        const auto registro = Arquivos::lerRegistro(bytes.substr(inicio, Arquivos::TamanhoRegPalavra));
        const std::array<const std::string*, 5> campos = {&registro.Palavra, &registro.Exibicao, &registro.Pista1,
                                                          &registro.Pista2, &registro.Pista3};
        for (std::size_t i = 0; i < campos.size(); ++i) {
            // A tab or line break inside a field would shift the columns or split the line when
            // the source is read again. The text built so far is dropped, and the record number in
            // the message counts from 1.
            if (campos[i]->find_first_of("\t\n\r") != std::string::npos)
                return {{}, "o registro " + std::to_string(inicio / Arquivos::TamanhoRegPalavra + 1)
                                + " tem tabulação ou quebra de linha num campo"};
            if (i > 0)
                texto += '\t';
            texto += Arquivos::deWindows1252(*campos[i]);
        }
        texto += '\n';
    }
    return {texto, {}};
}

}
