// As cores do gerador são as do jogo (ui/cores.h); aqui só o que desenhar acrescenta.
#pragma once

#include "ui/cores.h"

#include <QImage>

namespace Paleta {

using namespace Cores;

// Transparente só vale nos cursores, que levam máscara.
constexpr QRgb Transparente = 0x00000000;

// Imagem de 32 bits preenchida com a cor de fundo.
inline QImage novaImagem(int largura, int altura, QRgb fundo)
{
    QImage imagem(largura, altura, QImage::Format_ARGB32);
    imagem.fill(fundo);
    return imagem;
}

}
