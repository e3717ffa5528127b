// Um arquivo numa pasta temporária do processo, regravado com os bytes de cada entrada do fuzzer.
#pragma once

#include "bytes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// A pasta é criada na primeira chamada, serve o processo inteiro e é apagada na saída.
std::filesystem::path arquivoTemporario(const char* nome);


// Interrompe o processo, e o fuzzer guarda a entrada, quando uma propriedade não vale.
void exigir(bool vale, const char* propriedade);
