// O que vem de fora do jogo, entregue às janelas: tempo, acaso, bipe, área de trabalho e onde ficam os arquivos.
#pragma once

#include <filesystem>

class Aleatorio;
class AreaDeTrabalho;
class Bipe;
class FonteDeTempo;

struct Ambiente {
    FonteDeTempo& tempo;
    Aleatorio& aleatorio;
    Bipe& bipe;
    AreaDeTrabalho& areaDeTrabalho;
    std::filesystem::path arquivoDeNomes;
    std::filesystem::path arquivoDePalavras;
};
