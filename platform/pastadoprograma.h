// O programa em execução e a sua pasta, com os bytes que o sistema dá ao nome.
#pragma once

#include <filesystem>
#include <optional>

// Lida do próprio executável (/proc/self/exe), não do texto que o Qt decodifica: um nome de pasta
// que não é UTF-8 válido chega inteiro. Sem /proc, do caminho com que o sistema executou o programa
// (AT_EXECFN), só se absoluto, com os links resolvidos. Nunca da pasta atual, onde qualquer um pode
// ter deixado um arquivo de nomes: nada quando não se sabe.
std::optional<std::filesystem::path> pastaDoPrograma();

// O próprio executável, pelo mesmo caminho.
std::optional<std::filesystem::path> caminhoDoPrograma();
