// As figuras do jogo, embutidas no programa e montadas uma vez só.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace Figuras {

const QImage& imagem(const char* nome);  // por exemplo "forca"
QCursor cursor(const char* nome);        // ponto ativo lido do texto "PontoAtivo" da figura
QIcon icone();

}
