// O que vem de fora do jogo, entregue às janelas: tempo, acaso, bipe, área de trabalho, leitor de tela e onde ficam os arquivos.
#pragma once

#include <filesystem>

class Aleatorio;
class Anunciador;
class AreaDeTrabalho;
class Bipe;
class FonteDeTempo;

struct Ambiente {
    FonteDeTempo& tempo;
    Aleatorio& aleatorio;
    Bipe& bipe;
    AreaDeTrabalho& areaDeTrabalho;
    Anunciador& anunciador;
    std::filesystem::path arquivoDeNomes;
    std::filesystem::path arquivoDePalavras;
};
