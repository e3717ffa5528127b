// A pasta do programa em execução, com os bytes que o sistema dá ao nome.
#pragma once

#include <filesystem>

// Lida do próprio executável (/proc/self/exe), não do texto que o Qt decodifica: um nome de
// pasta que não é UTF-8 válido chega inteiro. Sem /proc, do argv[0] tornado absoluto.
std::filesystem::path pastaDoPrograma(const char* argv0);
