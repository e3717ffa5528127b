// A janela mostra o estado da partida: cada fase é um retrato dos controles, e a janela cabe em
// exatamente o da fase do estado; a faixa, as figuras e os rótulos dizem o mesmo que o estado.
#pragma once

#include <string>

class Mesa;

// Vazio quando a janela mostra o estado; senão, o que ela mostra de outro jeito, com o retrato dos controles.
std::string conferirJanela(Mesa& mesa);
