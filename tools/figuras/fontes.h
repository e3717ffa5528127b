// Fontes das figuras, lidas do arquivo de cada uma para não depender do fontconfig.
#pragma once

#include <QFont>

struct Fonte {
    const char* arquivo;
    bool negrito;
    bool italico;
};

namespace Fontes {

inline constexpr Fonte SerifaNegrito{"/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf", true, false};
inline constexpr Fonte Sans{"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", false, false};
inline constexpr Fonte SansNegrito{"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", true, false};
// Caligráfica do pacote fonts-urw-base35, para as capitulares do monograma.
inline constexpr Fonte Caligrafica{"/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", false, true};

}

// Fonte sem suavização no tamanho dado; encerra o gerador se o arquivo faltar.
QFont carregarFonte(const Fonte& fonte, int pixels);
