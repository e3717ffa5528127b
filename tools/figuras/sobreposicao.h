// Onde as figuras de uma coluna de jogador caem umas sobre as outras, em pixels da forca.
#pragma once

#include <QPoint>

namespace Sobreposicao {

// A caixa da animação do boneco: o alto dela é a linha logo abaixo da ponta da corda.
constexpr QPoint CaixaDoBoneco(25, 31);

// O canto do urubu, 28 px para dentro e 79 acima: ele cobre as 17 linhas de cima da forca e a trave dele
// repete a dela.
constexpr QPoint Urubu(28, -79);

}
