// Os números das regras: jogadores, letras, estágios do boneco, a contagem da vez, a velocidade e os relógios.
#pragma once

#include <cstdint>

namespace Regras {

constexpr int Jogadores = 5;  // um por coluna da janela, indexados de 0 a 4 da esquerda para a direita
constexpr int Letras = 26;  // A a Z, numeradas de 1 a 26 como as células da faixa
constexpr int PistasPorPalavra = 3;

// Estágios do boneco, depois dos seis erros que o desenham.
constexpr int EstagioEnforcado = 7;  // o sétimo erro tira o jogador da partida
constexpr int EstagioVencedor = 8;   // o último que restou, desenhado comemorando

// A vez conta de ContagemDaVez até 0, um número por tique do relógio da vez; abaixo de 0 o tempo estourou.
constexpr std::int16_t ContagemDaVez = 9;

// A velocidade, de 0 a 10, marca o tique da vez e o intervalo entre as pistas; a janela abre em 3.
constexpr int VelocidadeMinima = 0;
constexpr int VelocidadeMaxima = 10;
constexpr int VelocidadeInicial = 3;
// Um segundo a mais por ponto: de 1 a 11 s.
constexpr int milissegundosPorTique(int velocidade)
{
    return velocidade * 1000 + 1000;
}
// A pista seguinte vem tantos segundos depois da anterior: de 20 a 220.
constexpr int segundosEntrePistas(int velocidade)
{
    return velocidade * 20 + 20;
}

// A animação de cada estágio: quatro quadros, um por tique; o último é o que fica.
constexpr int QuadrosDaAnimacao = 4;
constexpr int MilissegundosPorQuadro = 600;

// A seta da pista nova pisca por alguns segundos, trocando entre os seus quadros.
constexpr int QuadrosDoPisca = 3;
constexpr int MilissegundosDoPisca = 500;
constexpr double SegundosPiscando = 5;

}
