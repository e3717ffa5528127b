// A fonte das palavras: texto UTF-8 separado por tabulações, um registro por linha.
#pragma once

#include "data/arquivopalavras.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palavras {

inline constexpr std::string_view Cabecalho = "palavra\texibição\tpista1\tpista2\tpista3";

struct Problema {
    std::size_t linha;
    std::string motivo;
};

struct LeituraDaFonte {
    std::vector<Arquivos::RegPalavra> registros;  // em Windows-1252, na ordem da fonte
    std::vector<Problema> problemas;              // vazio quando a fonte está toda certa
};

// Confere a fonte inteira e junta todos os problemas; com `exigidos`, a quantidade de
// palavras também precisa ser essa (o arquivo que acompanha o jogo tem 500).
LeituraDaFonte lerFonte(std::string_view texto, std::optional<std::size_t> exigidos = std::nullopt);

}
