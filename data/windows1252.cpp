// Tabela da faixa 0x80–0x9F, a única em que Windows-1252 difere de Latin-1.
#include "data/windows1252.h"

#include <array>

namespace Arquivos {

namespace {

// Text crosses between the encodings one code point at a time. Going to bytes, lerUtf8 decodes and
// byteDe looks for the byte, and the first failure discards the whole result; coming back, each
// byte has a code point and nothing fails. Both directions use this one table, whose position is
// the byte minus 0x80, so the order of its entries must not change.
constexpr std::array<char32_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside the table's range the byte equals the code point. Otherwise the position found gives it:
// 0x2019 is at index 18, so the byte is 0x80 + 18 = 0x92.
std::optional<unsigned char> byteDe(char32_t codigo)
{
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF))
        return static_cast<unsigned char>(codigo);
    for (std::size_t i = 0; i < Faixa80.size(); ++i)
        if (Faixa80[i] == codigo)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Three bytes are enough because no code point in the table goes above 0xFFFF. For example, 0x20AC
// becomes E2 82 AC.
void acrescentarUtf8(std::string& saida, char32_t c)
{
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Lê um ponto de código a partir de i e avança i; nada se a sequência for inválida.
std::optional<char32_t> lerUtf8(std::string_view texto, std::size_t& i)
{
    // The caller guarantees that i is inside the text. On failure i does not move.
    const auto b = static_cast<unsigned char>(texto[i]);
    int extras = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extras = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extras = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extras = 3;
        c = b & 0x07;
    } else {
        return std::nullopt;
    }
    // The last continuation byte must exist: with i = 4, extras = 2 and a size of 6, index 6 is
    // past the end and the sequence is refused.
    if (i + extras >= texto.size())
        return std::nullopt;
    for (int k = 1; k <= extras; ++k) {
        const auto seguinte = static_cast<unsigned char>(texto[i + k]);
        if ((seguinte & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (seguinte & 0x3F);
    }
    i += extras + 1;
    return c;
}

}

bool cabeEmWindows1252(char32_t codigo)
{
    return byteDe(codigo).has_value();
}

std::optional<std::string> paraWindows1252(std::string_view utf8)
{
    std::string saida;
    // Each code point takes at least one UTF-8 byte and yields exactly one here, so the output
    // never outgrows this reservation.
    saida.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto codigo = lerUtf8(utf8, i);
        if (!codigo)
            return std::nullopt;
        const auto byte = byteDe(*codigo);
        if (!byte)
            return std::nullopt;
        saida += static_cast<char>(*byte);
    }
    return saida;
}

std::string deWindows1252(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // char may be signed, and a negative value would break the range test and the table index.
        const auto b = static_cast<unsigned char>(ch);
        acrescentarUtf8(saida, (b >= 0x80 && b < 0xA0) ? Faixa80[b - 0x80] : char32_t{b});
    }
    return saida;
}

}
