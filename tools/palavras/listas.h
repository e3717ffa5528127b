// As listas de data/ que a ferramenta traz dentro de si, para conferir igual depois de instalada,
// longe do repositório: palavras de duplo sentido e falsos parentes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Palavras {

// O texto de data/palavras-duplo-sentido.txt e de data/palavras-falsos-parentes.txt.
extern const std::string_view TextoDuploSentido;
extern const std::string_view TextoFalsosParentes;

// Os campos de cada linha, separados por tabulação; linhas em branco e com # no começo não contam.
std::vector<std::vector<std::string>> linhasDaLista(std::string_view texto);

// Palavra (A a Z) e o seu outro sentido, em UTF-8.
const std::map<std::string, std::string>& palavrasDeDuploSentido();

// Palavra (A a Z) e os começos de termo que não são da família dela, já dobrados.
const std::multimap<std::string, std::string>& falsosParentes();

}
