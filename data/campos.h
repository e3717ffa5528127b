// Campos de tamanho fixo, preenchidos com brancos à direita, como os dois arquivos os guardam.
#pragma once

#include <string>
#include <string_view>

namespace Arquivos {

// O texto alinhado à esquerda no campo: cortado no tamanho ou completado com brancos.
std::string ajustarCampo(std::string_view texto, std::size_t tamanho);

std::string_view semBrancosNoFim(std::string_view texto);
std::string_view semBrancosNasPontas(std::string_view texto);

}
