// Os dois sentidos entre a fonte e o arquivo de palavras: montar os bytes e voltar ao texto.
#pragma once

#include "data/arquivopalavras.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palavras {

// Os registros de 512 bytes um atrás do outro, na ordem dada.
std::string montarArquivo(const std::vector<Arquivos::RegPalavra>& registros);

struct TextoDoArquivo {
    std::string texto;  // a fonte com cabeçalho, em UTF-8
    std::string erro;   // vazio quando deu certo
};

// A fonte que descreve um arquivo de palavras; falha se o tamanho não fecha em registros
// inteiros ou se algum campo tem tabulação ou quebra de linha, que a fonte não comporta.
TextoDoArquivo textoDoArquivo(std::string_view bytes);

}
