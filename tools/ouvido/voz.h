// Quanto tempo a voz leva para dizer uma fala: a voz pt-br do espeak-ng na velocidade que o Orca usa.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ouvido {

// A velocidade do Orca (0 a 99, 50 por padrão) em palavras por minuto do espeak-ng, pelo caminho que ela
// faz: o Orca manda ao speech-dispatcher 2·taxa − 98 (de −98 a 100), e o módulo espeak-ng dele a leva à
// escala do espeak-ng com EspeakMinRate 80, EspeakNormalRate 170 e EspeakMaxRate 449 (os do Debian, em
// /etc/speech-dispatcher/modules/espeak-ng.conf), em conta de inteiros do C.
int palavrasPorMinuto(int taxaDoOrca);

struct Duracao {
    double segundos;
    std::vector<double> fins;  // do começo até o fim de cada frase; o último é a duração
};

// Os segundos de áudio que o espeak-ng grava para o texto; mede cada começo de fala até o fim de uma
// frase. Guarda o que já mediu. Sem o espeak-ng, lança std::runtime_error.
class Voz {
public:
    Duracao medir(const std::string& texto, int palavrasPorMinuto);

private:
    double segundos(const std::string& texto, int palavrasPorMinuto);

    std::map<std::pair<std::string, int>, double> medidas_;
};

}
