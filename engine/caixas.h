// O que cada caixa de texto da janela do jogo aceita, lado a lado: a regra vale para cada tecla e
// para tudo o mais que tente entrar (colagem, arrasto, método de entrada).
#pragma once

#include "data/arquivonomes.h"

class QString;

// O arquivo de nomes guarda um registro de tantos bytes por nome, um byte por caractere.
constexpr int TamanhoMaximoDoNome = static_cast<int>(Arquivos::TamanhoRegNome);

// O nome: no máximo TamanhoMaximoDoNome caracteres, cada um num byte de Windows-1252, como o arquivo
// de nomes o guarda, e nenhum de controle.
bool cabeNaCaixaDoNome(const QString& nome);
// Só o tamanho: o que passa dele é recusado por ser longo, não pelo caractere.
bool nomeCabeNoArquivo(const QString& nome);

// A palavra: só maiúsculas de A a Z, e no máximo tantas quantas a palavra sorteada tem.
bool cabeNaCaixaDaPalavra(const QString& texto, const QString& palavra);
