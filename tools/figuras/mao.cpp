// O cursor de mão sobre a tira de letras, com o indicador apontando para cima.
#include "desenho.h"
#include "figuras.h"
#include "paleta.h"

// Builds the hand cursor from a character map on a transparent 32 × 32 image and attaches the hot
// spot as text, so picture and coordinates travel in the same PNG. The map has 30 rows starting at
// row 0, which leaves rows 30 and 31 with the transparent fill. Those pixels also make paraGravar
// in main.cpp return the image as it is, with its alpha, instead of converting it to the 16-colour
// table.
QImage desenharMao()
{
    QImage mao = Paleta::novaImagem(32, 32, Paleta::Transparente);
    Desenho::pintarMapa(mao, 0, 0,
                        {
                            "................................",
                            "...........###..................",
                            "..........#www#.................",
                            "..........#wwg#.................",
                            "..........#wwg#.................",
                            "..........#wwg#.................",
                            "..........#wwg#.................",
                            "..........#wwg###...............",
                            "..........#wwg#ww##.............",
                            "..........#wwg#wwg###...........",
                            "..........#wwg#wwg#ww##.........",
                            "..........#wwg#wwg#wwg##........",
                            "....##....#wwg#wwg#wwg#g#.......",
                            "...#ww#...#wwwwwwwwwwg#g#.......",
                            "...#wwg#..#wwwwwwwwwwwwg#.......",
                            "....#wwg#.#wwwwwwwwwwwwg#.......",
                            ".....#wwg##wwwwwwwwwwwwg#.......",
                            "......#wwwwwwwwwwwwwwwgg#.......",
                            ".......#wwwwwwwwwwwwwwgg#.......",
                            "........#wwwwwwwwwwwwwg#........",
                            ".........#wwwwwwwwwwwgg#........",
                            "..........#wwwwwwwwwgg#.........",
                            "...........#wwwwwwwwwg#.........",
                            "............#wwwwwwwwg#.........",
                            "............mbbmmmmmmmm.........",
                            "............mbbmmmmmmmm.........",
                            "............mbbmmmmmmmm.........",
                            "............mbbmmmmmmmm.........",
                            "............mbbmmmmmmmm.........",
                            "............mbbmmmmmmmm.........",
                        },
                        {{'#', Paleta::Preto},
                         {'w', Paleta::Branco},
                         {'g', Paleta::CinzaClaro},
                         {'m', Paleta::Marinho},
                         {'b', Paleta::Azul}});
    // A ponta do dedo é o ponto ativo; o jogo o lê deste texto do PNG.
    mao.setText("PontoAtivo", "12,1");
    // The hot spot counts from zero: row 1 of the map has its three black pixels at columns 11 to
    // 13, and 12 is the middle one. If the drawing shifts in the map, the text must be changed by
    // hand, as nothing derives it from the pixels.
    return mao;
}
