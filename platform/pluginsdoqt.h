// Os plugins do Qt só das pastas do Qt instalado: nenhum da pasta do programa, de quem quer que ela seja.
#pragma once

#include <filesystem>

// Antes de criar o QApplication, que já carrega o plugin da tela e os de tema e de teclado: tira a
// pasta do programa da lista de onde o Qt os procura. Depois de criado, tirarPastaDoProgramaDosPlugins
// confere que ela não voltou.
void semPluginsDaPastaDoPrograma(const std::filesystem::path& pastaDoPrograma);

// Com o QApplication já criado: a pasta do programa fora da lista, se uma versão do Qt a tiver posto de volta.
void tirarPastaDoProgramaDosPlugins();
