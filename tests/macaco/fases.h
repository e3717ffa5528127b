// As fases de uma vez, reconhecidas só pelo estado dos controles da janela do jogo.
#pragma once

#include "engine/estado.h"

#include <string>
#include <vector>

class Mesa;

const char* nomeDaFase(Fase fase);

// Todas as fases cujo retrato os controles mostram agora; vazio quando nenhuma cabe.
std::vector<Fase> fasesQueCabem(Mesa& mesa);

// Os controles que decidem a fase, numa linha, para a mensagem de falha.
std::string retratoDosControles(Mesa& mesa);
