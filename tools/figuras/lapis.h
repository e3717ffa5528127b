// O lápis amarelo que desenha o boneco.
#pragma once

#include <QImage>
#include <QPoint>

// Lápis inclinado para cima e à direita, com a ponta de grafite sobre o pixel dado.
void desenharLapis(QImage& imagem, QPoint ponta);
