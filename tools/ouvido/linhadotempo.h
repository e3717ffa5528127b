// Do registro do Orca ao que um jogador ouve: cada fala começa quando chega ou quando a anterior acaba,
// o que vier depois, e um corte (uma tecla) cala a que está sendo dita e as que esperavam na fila.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Ouvido {

struct Evento {
    double hora;  // segundos
    bool corte;  // senão, uma fala
    double duracao = 0;  // segundos que a voz leva para dizer a fala inteira
    std::string texto;
};

enum class Estado { Inteira, Cortada, Calada };

struct Ouvida {
    double enviada;
    double inicio;
    double fim;
    Estado estado;
    std::string texto;
};

// Os eventos em ordem de hora.
std::vector<Ouvida> ouvir(const std::vector<Evento>& eventos);

// Linhas "HORA\tfala\tDURACAO\tTEXTO" e "HORA\tcorte"; devolve false e o motivo numa linha ruim.
bool lerEventos(std::istream& entrada, std::vector<Evento>& eventos, std::string& motivo);
void escrever(std::ostream& saida, const std::vector<Ouvida>& ouvidas);

}
