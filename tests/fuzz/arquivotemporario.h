// Apoio dos fuzzers: um arquivo numa pasta temporária do processo, regravado a cada entrada, e a falha que ela provoca.
#pragma once

#include "bytes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

// A pasta é criada na primeira chamada, serve o processo inteiro e é apagada na saída.
std::filesystem::path arquivoTemporario(const char* nome);


// Qual chamada ao sistema falha, e com que errno, tirados dos bytes da entrada: cada entrada do
// corpus passa também por um caminho de erro.
std::pair<int, int> falhaDaEntrada(const std::string& bytes);

// Interrompe o processo, e o fuzzer guarda a entrada, quando uma propriedade não vale.
void exigir(bool vale, const char* propriedade);
