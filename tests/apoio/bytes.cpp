// Só a biblioteca padrão: serve também aos fuzzers, que não ligam o Qt.
#include "bytes.h"

#include <fstream>
#include <iterator>

void gravarBytes(const std::filesystem::path& arquivo, const std::string& bytes)
{
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string lerBytes(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}
