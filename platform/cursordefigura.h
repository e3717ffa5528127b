// Um cursor de figura nítido na escala da tela, com o ponto ativo onde a plataforma o lê.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

// A figura vai ampliada pelo inteiro mais próximo da escala, cada pixel num quadrado: o Qt não escala
// cursores de figura. O ponto ativo é dado em pixels da figura original.
QCursor cursorDeFigura(const QImage& figura, QPoint pontoAtivo, qreal escalaDaTela);
