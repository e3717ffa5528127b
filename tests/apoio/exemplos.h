// Os arquivos de exemplo dos testes: palavras e nomes escritos em UTF-8 e gravados em Windows-1252.
#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// O GoogleTest mostra textos do Qt como texto, não como bytes.
inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

// Palavra, exibição e três pistas.
struct Palavra {
    std::string palavra, exibicao, pista1 = "Pista um", pista2 = "Pista dois", pista3 = "Pista tres";
};

void gravarPalavras(const std::filesystem::path& arquivo, const std::vector<Palavra>& palavras);
std::string registroDeNomes(const std::array<std::string, 5>& nomes);
