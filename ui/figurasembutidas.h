// As figuras de assets/ dentro do programa, como o zelvo-embutir as escreve: paleta e um índice por pixel.
#pragma once

#include <QRgb>

struct FiguraEmbutida {
    const char* nome;  // o nome do arquivo sem ".png"
    int largura, altura;
    const QRgb* cores;
    int quantasCores;
    const char* pixels;           // linha após linha, um índice de cores por pixel
    const char* const* textos;    // pares chave, valor dos textos do PNG; nullptr no fim
};

extern const FiguraEmbutida FigurasEmbutidas[];
extern const int QuantasFigurasEmbutidas;
