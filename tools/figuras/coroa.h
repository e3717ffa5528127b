// A coroa de ouro que o vencedor põe na cabeça.
#pragma once

#include <QImage>
#include <QPoint>

constexpr int LarguraDaCoroa = 24;
constexpr int AlturaDaCoroa = 20;

// Coroa de 24 × 20 com o canto de cima à esquerda em canto.
void desenharCoroa(QImage& imagem, QPoint canto);
