// O que tem de valer no estado de uma partida depois de cada evento, seja qual for a sequência que levou
// até ali: o macaco (com a janela) e as partidas inteiras (sem ela) conferem o mesmo.
#pragma once

#include "engine/estado.h"

#include <string>

class Partida;

const char* nomeDaFase(Fase fase);

// Vazio quando tudo vale; senão, o que não vale, com o retrato do estado.
std::string conferirInvariantes(const Partida& partida);

// O estado que decide as fases, numa linha, para a mensagem de falha.
std::string retratoDoEstado(const Partida& partida);
