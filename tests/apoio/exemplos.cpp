// Os registros de exemplo, com os mesmos codificadores que o jogo lê.
#include "exemplos.h"

#include "bytes.h"
#include "data/arquivopalavras.h"
#include "data/windows1252.h"

#include <stdexcept>

namespace {

// Builds the sample word and name records, passing the text through emBytes so that UTF-8 becomes
// Windows-1252 before a record is laid out; a character outside that code page throws instead of
// yielding a damaged sample.
std::string emBytes(const std::string& utf8)
{
    const auto bytes = Arquivos::paraWindows1252(utf8);
    if (!bytes)
        throw std::invalid_argument("fora de Windows-1252: " + utf8);
    return *bytes;
}

}

void gravarPalavras(const std::filesystem::path& arquivo, const std::vector<Palavra>& palavras)
{
    std::string bytes;
    for (const Palavra& p : palavras)
        bytes += Arquivos::codificarRegistro(
            {emBytes(p.palavra), emBytes(p.exibicao), emBytes(p.pista1), emBytes(p.pista2), emBytes(p.pista3)});
    gravarBytes(arquivo, bytes);
}

std::string registroDeNomes(const std::array<std::string, 5>& nomes)
{
    std::string bytes;
    // "Ana" grows to 35 bytes with the spaces and is cut to 32; a longer name loses its tail, and
    // five names give 160 bytes.
    for (const std::string& nome : nomes)
        bytes += (emBytes(nome) + std::string(32, ' ')).substr(0, 32);
    return bytes;
}
