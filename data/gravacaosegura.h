// Troca do conteúdo de um arquivo sem risco de deixá-lo pela metade.
#pragma once

#include <filesystem>
#include <string>

namespace Arquivos {

// Motivo legível, em português, de uma falha de arquivo (errno).
std::string motivoDaFalha(int erro);

// "Não foi possível <acao> <arquivo>: <motivo>."
std::string mensagemDeFalha(const char* acao, const std::filesystem::path& arquivo, int erro);

// Escreve o conteúdo num arquivo temporário da mesma pasta e o renomeia por cima do original.
// Devolve a mensagem de falha com o caminho, ou vazio.
std::string substituirArquivo(const std::filesystem::path& arquivo, const std::string& conteudo);

}
