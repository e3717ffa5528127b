// O monograma "ZV" de capitulares caligráficas, comum ao título e ao cartão.
#pragma once

#include <QImage>

// Tinta do monograma esticada até encher a caixa; a bola do floreio fica no alto à direita,
// a cerca de 1/4 da altura, a ponta direita da tinta.
QImage tintaDoMonograma(QSize caixa);
