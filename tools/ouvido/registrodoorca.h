// O registro de depuração do Orca (--debug-file), lido aos pedaços enquanto ele escreve: cada fala mandada à
// voz, com a velocidade, cada vez que ele cala a voz, e cada tecla que o barramento de acessibilidade lhe deu.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ouvido {

struct LinhaDoOrca {
    enum class Tipo { Fala, Corte, Tecla };
    Tipo tipo;
    double hora;  // segundos desde a meia-noite, como o Orca escreve
    std::string texto;  // a fala, ou o nome da tecla ("F2", "Alt_L", "j")
    int taxa = 50;  // a velocidade da fala no Orca, de 0 a 99
    bool eco = false;  // a fala é o eco de uma tecla
    bool apertada = false;  // a tecla foi apertada (senão, solta)
};

class RegistroDoOrca {
public:
    // Um pedaço do arquivo, cortado em qualquer lugar; a linha incompleta espera o resto.
    void ler(std::string_view pedaco);
    // O que saiu das linhas lidas desde a última chamada.
    std::vector<LinhaDoOrca> novas();

private:
    void linha(std::string_view texto);

    std::string resto_;
    std::vector<LinhaDoOrca> novas_;
    bool ecoNaTecla_ = false;
    std::optional<LinhaDoOrca> teclaSemHora_;
    double ultimaHora_ = 0;
};

// "05:27:22.252340" em segundos; negativo se o texto não começa por uma hora assim.
double horaDoOrca(std::string_view texto);

}
