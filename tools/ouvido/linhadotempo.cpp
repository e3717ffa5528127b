// A linha do tempo do que se ouve, tirada das horas em que o Orca mandou cada fala à voz.
#include "linhadotempo.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

namespace Ouvido {

std::vector<Ouvida> ouvir(const std::vector<Evento>& eventos)
{
    std::vector<Ouvida> ouvidas;
    double livre = 0;  // quando a voz acaba o que já tem
    for (const Evento& evento : eventos) {
        if (!evento.corte) {
            const double inicio = std::max(evento.hora, livre);
            ouvidas.push_back({evento.hora, inicio, inicio + evento.duracao, Estado::Inteira, evento.texto});
            livre = inicio + evento.duracao;
            continue;
        }
        for (Ouvida& ouvida : ouvidas) {
            if (ouvida.fim <= evento.hora)
                continue;
            ouvida.estado = ouvida.inicio < evento.hora ? Estado::Cortada : Estado::Calada;
            ouvida.inicio = std::min(ouvida.inicio, evento.hora);
            ouvida.fim = evento.hora;
        }
        livre = std::min(livre, evento.hora);
    }
    return ouvidas;
}

bool lerEventos(std::istream& entrada, std::vector<Evento>& eventos, std::string& motivo)
{
    std::string linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        std::istringstream campos(linha);
        std::string hora, tipo, duracao;
        std::getline(campos, hora, '\t');
        std::getline(campos, tipo, '\t');
        Evento evento{};
        try {
            evento.hora = std::stod(hora);
            if (tipo == "fala") {
                std::getline(campos, duracao, '\t');
                evento.duracao = std::stod(duracao);
                std::getline(campos, evento.texto);
            } else if (tipo == "corte") {
                evento.corte = true;
            } else {
                motivo = "linha " + std::to_string(numero) + ": tipo \"" + tipo + "\" não é fala nem corte";
                return false;
            }
        } catch (const std::exception&) {
            motivo = "linha " + std::to_string(numero) + ": número ruim em \"" + linha + "\"";
            return false;
        }
        if (!eventos.empty() && evento.hora < eventos.back().hora) {
            motivo = "linha " + std::to_string(numero) + ": hora antes da linha anterior";
            return false;
        }
        eventos.push_back(evento);
    }
    return true;
}

void escrever(std::ostream& saida, const std::vector<Ouvida>& ouvidas)
{
    static const char* const nomes[] = {"inteira", "cortada", "calada"};
    char numeros[64];
    for (const Ouvida& ouvida : ouvidas) {
        std::snprintf(numeros, sizeof numeros, "%.3f\t%.3f\t%.3f", ouvida.enviada, ouvida.inicio, ouvida.fim);
        saida << numeros << '\t' << nomes[static_cast<int>(ouvida.estado)] << '\t' << ouvida.texto << '\n';
    }
}

}
