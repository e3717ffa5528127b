// Do registro do Orca ao que um jogador ouve: cada fala começa quando chega ou quando a anterior acaba,
// o que vier depois, e um corte (uma tecla) cala a que está sendo dita e as que esperavam na fila.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ouvido {

struct Evento {
    double hora;  // segundos
    bool corte;  // senão, uma fala
    double duracao = 0;  // segundos que a voz leva para dizer a fala inteira
    std::vector<double> fins;  // segundos do começo da fala até o fim de cada frase dela; a última é a duração
    bool eco = false;  // o eco de uma tecla, que o próprio Orca diz
    std::string texto;
};

enum class Estado { Inteira, Cortada, Calada };

struct Ouvida {
    double enviada;
    double inicio;
    double fim;
    Estado estado;
    std::string texto;
    std::vector<double> fins;
    bool eco = false;

    // A hora em que a frase que contém o trecho acaba de ser ouvida; nada se ela não foi ouvida até o fim.
    std::optional<double> ouvidaAteOFim(std::string_view trecho) const;
};

// Uma frase de uma fala, sem o "notificação " que o Orca diz antes do aviso, com as horas em que seria dita.
struct Frase {
    std::string texto;
    double inicio;
    double fim;
    bool ouvida;  // começou a ser dita
    bool inteira;  // foi dita até o fim
};
std::vector<Frase> frases(const Ouvida& ouvida);

// Onde acaba cada frase do texto (depois do ponto, da exclamação ou da interrogação seguidos de espaço, e no fim).
std::vector<std::size_t> finsDasFrases(std::string_view texto);

// Os eventos em ordem de hora.
std::vector<Ouvida> ouvir(const std::vector<Evento>& eventos);

// Linhas "HORA\tfala\tDURACAO\tFINS\tTEXTO" (ou "eco" no lugar de "fala"), com FINS separados por
// vírgula, e "HORA\tcorte"; devolve false e o motivo numa linha ruim.
bool lerEventos(std::istream& entrada, std::vector<Evento>& eventos, std::string& motivo);
void escreverEvento(std::ostream& saida, const Evento& evento);
// Linhas "ENVIADA\tINICIO\tFIM\tESTADO\tTEXTO".
void escrever(std::ostream& saida, const std::vector<Ouvida>& ouvidas);

}
