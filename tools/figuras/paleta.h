// As dezesseis cores padrão: toda figura do jogo usa só estas.
#pragma once

#include <QColor>
#include <QImage>

namespace Paleta {

constexpr QRgb Preto = 0xFF000000;
constexpr QRgb VermelhoEscuro = 0xFF800000;
constexpr QRgb VerdeEscuro = 0xFF008000;
constexpr QRgb Oliva = 0xFF808000;
constexpr QRgb Marinho = 0xFF000080;
constexpr QRgb Roxo = 0xFF800080;
constexpr QRgb Petroleo = 0xFF008080;
constexpr QRgb CinzaClaro = 0xFFC0C0C0;
constexpr QRgb CinzaEscuro = 0xFF808080;
constexpr QRgb Vermelho = 0xFFFF0000;
constexpr QRgb Verde = 0xFF00FF00;
constexpr QRgb Amarelo = 0xFFFFFF00;
constexpr QRgb Azul = 0xFF0000FF;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb Ciano = 0xFF00FFFF;
constexpr QRgb Branco = 0xFFFFFFFF;

// Transparente só vale nos cursores, que levam máscara.
constexpr QRgb Transparente = 0x00000000;

constexpr QRgb Todas[] = {Preto,      VermelhoEscuro, VerdeEscuro, Oliva,   Marinho, Roxo,
                          Petroleo,   CinzaClaro,     CinzaEscuro, Vermelho, Verde,  Amarelo,
                          Azul,       Magenta,        Ciano,       Branco};

inline bool pertence(QRgb cor)
{
    if (qAlpha(cor) == 0)
        return true;
    for (QRgb c : Todas)
        if (c == cor)
            return true;
    return false;
}

// Imagem de 32 bits preenchida com a cor de fundo.
inline QImage novaImagem(int largura, int altura, QRgb fundo)
{
    QImage imagem(largura, altura, QImage::Format_ARGB32);
    imagem.fill(fundo);
    return imagem;
}

}
