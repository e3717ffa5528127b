// Tabela das letras com marca de Windows-1252 (0xC0–0xFF e as poucas da faixa 0x80–0x9F).
#include "tools/palavras/letras.h"

#include <array>

namespace Palavras {

namespace {

// Letra base de cada byte de 0xC0 a 0xFF; zero onde não há letra com marca (Æ, Ð, ×, Ø, Þ, ß...).
constexpr std::array<char, 64> BaseC0 = {
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   0,   'U', 'U', 'U', 'U', 'Y', 0,   0,
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',
    0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   0,   'u', 'u', 'u', 'u', 'y', 0,   'y'};

unsigned char byte(char c)
{
    return static_cast<unsigned char>(c);
}

}

char semMarca(char c)
{
    switch (byte(c)) {
    case 0x8A: return 'S';
    case 0x8E: return 'Z';
    case 0x9A: return 's';
    case 0x9E: return 'z';
    case 0x9F: return 'Y';
    }
    if (byte(c) >= 0xC0 && BaseC0[byte(c) - 0xC0] != 0)
        return BaseC0[byte(c) - 0xC0];
    return c;
}

bool maiuscula(char c)
{
    const auto b = byte(c);
    return (c >= 'A' && c <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A || b == 0x8C
           || b == 0x8E || b == 0x9F;
}

bool minuscula(char c)
{
    const auto b = byte(c);
    return (c >= 'a' && c <= 'z') || (b >= 0xDF && b != 0xF7) || b == 0x9A || b == 0x9C || b == 0x9E;
}

std::string dobrado(std::string_view texto)
{
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto) {
        const char base = semMarca(c);
        saida += base >= 'A' && base <= 'Z' ? static_cast<char>(base - 'A' + 'a') : base;
    }
    return saida;
}

}
