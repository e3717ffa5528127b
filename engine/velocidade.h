// A velocidade em palavras: o que cada ponto do controle quer dizer em segundos, tirado das regras.
#pragma once

#include <QString>

// "3, 40 segundos por vez, uma pista a cada 80 segundos": o valor como o leitor de tela o lê.
QString velocidadeEmPalavras(int velocidade);
// A dica do controle: o mesmo, e para que lado ele é mais rápido.
QString dicaDaVelocidade(int velocidade);
// Sem o valor: de que ponta a que ponta ele vai.
QString descricaoDaVelocidade();
