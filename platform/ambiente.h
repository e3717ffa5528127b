// O que vem de fora do jogo, entregue às janelas: tempo, acaso, bipe e onde ficam os arquivos.
#pragma once

#include <filesystem>

class Aleatorio;
class Bipe;
class FonteDeTempo;

struct Ambiente {
    FonteDeTempo& tempo;
    Aleatorio& aleatorio;
    Bipe& bipe;
    std::filesystem::path arquivoDeNomes;
    std::filesystem::path arquivoDePalavras;
};
