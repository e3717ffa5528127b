// Os números das regras: os jogadores, as letras da faixa, os estágios do boneco, a contagem da vez e as colunas.
#pragma once

#include <cstdint>

namespace Regras {

constexpr int Jogadores = 5;  // um por coluna da janela, indexados de 0 a 4 da esquerda para a direita
constexpr int Letras = 26;  // A a Z, numeradas de 1 a 26 como as células da faixa

// Estágios do boneco em Erros, depois dos seis erros que o desenham.
constexpr std::uint8_t EstagioEnforcado = 7;  // o sétimo erro tira o jogador da partida
constexpr std::uint8_t EstagioVencedor = 8;   // o último que restou, desenhado comemorando

// A vez conta de 9 até 0, um número por tique do Timer1; abaixo de 0 o tempo estourou.
constexpr std::int16_t ContagemDaVez = 9;

constexpr int DistanciaEntreColunas = 112;  // de uma coluna de jogador à seguinte
constexpr int MarcaNaPrimeiraColuna = 60;   // a borda esquerda da marca sobre a coluna 0

}
