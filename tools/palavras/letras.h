// Letras de Windows-1252: caixa e letra sem marca, para conferir exibições e pistas.
#pragma once

#include <string>
#include <string_view>

namespace Palavras {

// A letra sem acento, cedilha ou trema, na mesma caixa; os outros bytes ficam como estão.
char semMarca(char c);

bool maiuscula(char c);
bool minuscula(char c);

// Em minúsculas e sem marcas, para comparar textos sem ligar para caixa e acentos.
std::string dobrado(std::string_view texto);

}
