// A forca com o boneco enforcado, de cara zangada, riscado por um X vermelho.
#include "boneco.h"
#include "desenho.h"
#include "figuras.h"
#include "paleta.h"
#include "sobreposicao.h"

namespace {

// Takes the image from desenharForca, adds the complete angry figure, then reddens each pixel
// close enough to either of two crossing segments. The red pass must come last so that the X
// covers both the gallows and the figure.
constexpr double MeiaLarguraDoX = 4.3;

bool noX(int x, int y)
{
    const QPointF p(x, y);
    return Desenho::distanciaAoSegmento(p, {8, 18}, {88, 117}) <= MeiaLarguraDoX ||
           Desenho::distanciaAoSegmento(p, {97, 26}, {10, 121}) <= MeiaLarguraDoX;
}

}

QImage desenharEnforcado()
{
    QImage enforcado = desenharForca();
    desenharPartes(enforcado, Sobreposicao::CaixaDoBoneco, TotalDePartes, Humor::Zangado);
    for (int y = 0; y < enforcado.height(); ++y)
        for (int x = 0; x < enforcado.width(); ++x)
            if (noX(x, y))
                enforcado.setPixel(x, y, Paleta::Vermelho);
    return enforcado;
}
