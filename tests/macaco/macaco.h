// O macaco: eventos ao acaso sobre a janela do jogo, reproduzíveis a partir de uma semente.
#pragma once

#include <QString>
#include <random>
#include <string>

class Mesa;
class QWidget;

class Macaco {
public:
    Macaco(Mesa& mesa, unsigned semente) : mesa_(mesa), sorte_(semente) {}

    // Sorteia um evento, entrega-o à janela e devolve como descrevê-lo no relato de falha.
    std::string proximoEvento();

private:
    int entre(int menor, int maior) { return std::uniform_int_distribution<int>(menor, maior)(sorte_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(sorte_); }

    std::string clicar(bool duplo);
    std::string teclarLetra();
    std::string teclarTexto(const QString& texto);
    std::string teclar(int tecla, const char* nome, bool comShift = false);
    std::string atalho();
    std::string digitarAPalavra();
    std::string moverBarra();
    std::string esperar();

    Mesa& mesa_;
    std::mt19937 sorte_;
};
