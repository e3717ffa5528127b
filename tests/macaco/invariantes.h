// O que tem de valer depois de cada evento, seja qual for a sequência que levou até ali.
#pragma once

#include "fases.h"

#include <string>

class Mesa;

struct Conferencia {
    std::string falha;  // vazio quando tudo vale
    Fase fase = Fase::Preparo;
};

// O retrato de agora: fase única, faixa, jogadores, saída, padrão, contagem e vencedor.
Conferencia conferirInvariantes(Mesa& mesa);
