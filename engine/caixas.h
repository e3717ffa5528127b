// O que cada caixa de texto da janela do jogo aceita, lado a lado: a regra vale para cada tecla e
// para tudo o mais que tente entrar (colagem, arrasto, método de entrada).
#pragma once

class QString;

// O nome: cada caractere cabe num byte de Windows-1252, como o arquivo de nomes o guarda, e nenhum
// é de controle.
bool cabeNaCaixaDoNome(const QString& nome);

// A palavra: só maiúsculas de A a Z, e no máximo tantas quantas a palavra sorteada tem.
bool cabeNaCaixaDaPalavra(const QString& texto, const QString& palavra);
