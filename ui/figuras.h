// As figuras do jogo, embutidas no programa e montadas uma vez só.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace Figuras {

const QImage& imagem(const char* nome);  // por exemplo "forca"
// Ponto ativo lido do texto "PontoAtivo" da figura; desenhado nos pixels da tela de escala dada.
QCursor cursor(const char* nome, qreal escalaDaTela);
QIcon icone();

}
