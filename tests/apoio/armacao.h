// O estado de uma partida posto pelo nome do que se arma, sem jogar até ele; a partida o mostra na sua vista.
#pragma once

#include <cstdint>

class Partida;

class Armacao {
public:
    static void primeiroJogador(Partida& partida, int jogador);  // a vez do próximo jogo começa nele
    static void jogadorDaVez(Partida& partida, int jogador);     // no meio do jogo, a vez passa a ser dele
    static void comErros(Partida& partida, int jogador, int erros);
    static void pistaMarcadaPara(Partida& partida, std::int32_t hora);  // a hora da próxima pista
    static void contagem(Partida& partida, int contagem);       // com 0, o próximo tique esgota o tempo da vez
    static void piscando(Partida& partida, double ate);          // a seta da pista pisca até essa hora
    static void palavraCompleta(Partida& partida);  // a palavra acabou e o Continuar leva à seguinte
    static void fimDeJogo(Partida& partida);        // o jogo acaba como depois do vencedor
    // Toda letra livre de novo, sem palavra nova: a faixa fica como estava.
    static void letrasLivres(Partida& partida);
};
