// Um caminho como texto que sempre se pode mostrar, qualquer que seja o nome das pastas.
#pragma once

#include <filesystem>
#include <string>

namespace Arquivos {

// O caminho em UTF-8 válido: os bytes que não formam UTF-8 e os de controle vêm como \xHH.
// Um caminho vazio vira ".", a pasta de onde o jogo foi aberto.
std::string caminhoLegivel(const std::filesystem::path& caminho);

}
