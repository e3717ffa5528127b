// Conferência do UTF-8 byte a byte, sem depender da codificação do sistema.
#include "data/caminholegivel.h"

#include <cstdio>

namespace Arquivos {

namespace {

// Quantos bytes tem a sequência UTF-8 válida que começa em i, ou 0 se ela não vale.
std::size_t sequenciaValida(const std::string& s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return 1;
    std::size_t tamanho;
    unsigned int minimo;
    unsigned int valor;
    if (b >= 0xC2 && b <= 0xDF) {
        tamanho = 2, minimo = 0x80, valor = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        tamanho = 3, minimo = 0x800, valor = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        tamanho = 4, minimo = 0x10000, valor = b & 0x07;
    } else {
        return 0;
    }
    if (i + tamanho > s.size())
        return 0;
    for (std::size_t k = 1; k < tamanho; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        valor = (valor << 6) | (byte(i + k) & 0x3F);
    }
    // Formas longas demais, metades de pares UTF-16 e o que passa de U+10FFFF não são texto.
    if (valor < minimo || (valor >= 0xD800 && valor <= 0xDFFF) || valor > 0x10FFFF)
        return 0;
    return tamanho;
}

}

std::string caminhoLegivel(const std::filesystem::path& caminho)
{
    const std::string& bytes = caminho.native();
    if (bytes.empty())
        return ".";
    std::string texto;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t tamanho = sequenciaValida(bytes, i);
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (tamanho == 0 || b < 0x20 || b == 0x7F || b == '\\') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            texto += escape;
            ++i;
        } else {
            texto.append(bytes, i, tamanho);
            i += tamanho;
        }
    }
    return texto;
}

}
