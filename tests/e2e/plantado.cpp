// Um plugin do Qt que outro usuário plantaria ao lado do programa: ao ser carregado, deixa uma marca
// na pasta pessoal de quem o carregou. Compilado como plugin de imagem e como plugin de tema.
#include "plantado.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Roda ao ser carregado, antes de qualquer instância: é o que um plugin de verdade pode fazer.
const bool marcou = [] {
    const char* casa = std::getenv("HOME");
    if (!casa)
        return false;
    const std::string marca = std::string(casa) + "/PLANTADO-" + TIPO_DO_PLANTADO;
    if (std::FILE* arquivo = std::fopen(marca.c_str(), "w")) {
        std::fputs("carregado\n", arquivo);
        std::fclose(arquivo);
    }
    return true;
}();

}
