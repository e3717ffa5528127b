// Arquivos inteiros como bytes, para os testes montarem e conferirem arquivos de exemplo.
#pragma once

#include <filesystem>
#include <string>

void gravarBytes(const std::filesystem::path& arquivo, const std::string& bytes);
std::string lerBytes(const std::filesystem::path& arquivo);
