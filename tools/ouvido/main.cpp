// zelvo-ouvido: lê os eventos do registro do Orca (entrada padrão) e escreve o que se ouve e quando.
#include "linhadotempo.h"

#include <iostream>

int main()
{
    std::vector<Ouvido::Evento> eventos;
    std::string motivo;
    if (!Ouvido::lerEventos(std::cin, eventos, motivo)) {
        std::cerr << "zelvo-ouvido: " << motivo << '\n';
        return 1;
    }
    Ouvido::escrever(std::cout, Ouvido::ouvir(eventos));
    return 0;
}
