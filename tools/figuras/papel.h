// A folha de papel que se enrola e leva o boneco embora.
#pragma once

#include <QImage>
#include <QRect>

// Folha que ocupa o retângulo, com a borda de cima enrolada num rolo da altura dada.
void desenharPapel(QImage& imagem, QRect folha, int rolo);
