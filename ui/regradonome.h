// O que uma caixa de nome aceita: o que o arquivo de nomes consegue guardar.
#pragma once

class QString;

// Cada caractere cabe num byte de Windows-1252 e nenhum é de controle.
bool nomeCabeNoArquivo(const QString& nome);
