// Conversão entre UTF-8 e Windows-1252, a página de código dos dois arquivos.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Arquivos {

// Nada quando algum caractere não cabe num byte de Windows-1252 (ou o UTF-8 é inválido).
std::optional<std::string> paraWindows1252(std::string_view utf8);

// Os cinco bytes sem caractere definido viram os códigos de controle de mesmo número,
// para que ler e regravar nunca troque um byte por outro.
std::string deWindows1252(std::string_view bytes);

// Um único ponto de código Unicode cabe em Windows-1252?
bool cabeEmWindows1252(char32_t codigo);

}
