// Preenchimento e corte dos campos de tamanho fixo.
#include "data/campos.h"

namespace Arquivos {

// Fits text into fixed-width fields by cutting it or padding with spaces, and strips those spaces
// again.
std::string ajustarCampo(std::string_view texto, std::size_t tamanho)
{
    std::string campo(texto.substr(0, tamanho));
    campo.resize(tamanho, ' ');
    return campo;
}

std::string_view semBrancosNoFim(std::string_view texto)
{
    const auto fim = texto.find_last_not_of(' ');
    return fim == std::string_view::npos ? std::string_view{} : texto.substr(0, fim + 1);
}

std::string_view semBrancosNasPontas(std::string_view texto)
{
    const auto inicio = texto.find_first_not_of(' ');
    // All-blank text must return early, because substr(npos) would throw std::out_of_range.
    return inicio == std::string_view::npos ? std::string_view{} : semBrancosNoFim(texto.substr(inicio));
}

}
