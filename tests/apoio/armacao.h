// O estado de uma partida posto pelo nome do que se arma, sem jogar até ele: a partida o mostra na sua vista.
#pragma once

#include <functional>

class Partida;
struct Estado;

class Armacao {
public:
    // Muda o estado e o mostra.
    static void armar(Partida& partida, const std::function<void(Estado&)>& mudar);
    // A seta da pista começa a piscar, como quando uma pista aparece.
    static void ligarOPisca(Partida& partida);
    // O jogo acaba como acaba depois do vencedor: o relógio para e o Jogar volta.
    static void terminarOJogo(Partida& partida);
};
