// Cache das figuras embutidas: montadas da paleta na primeira vez, sem decodificar nem carregar plugins.
#include "ui/figuras.h"

#include "platform/cursordefigura.h"
#include "ui/figurasembutidas.h"

#include <QHash>
#include <QPixmap>
#include <algorithm>
#include <cstring>

namespace {

// Builds figures from the embedded palettes and pixel indexes and hands them out by name as image,
// cursor or icon. Both cursor and icone go through imagem, which calls montar only for a name that
// is in the table and not yet cached. montar copies line by line because QImage pads scan lines to
// a multiple of four bytes: a 5-pixel line takes 8.
QImage montar(const FiguraEmbutida& figura)
{
    QImage indexada(figura.largura, figura.altura, QImage::Format_Indexed8);
    indexada.setColorTable(QList<QRgb>(figura.cores, figura.cores + figura.quantasCores));
    for (int y = 0; y < figura.altura; ++y)
        std::memcpy(indexada.scanLine(y), figura.pixels + static_cast<qsizetype>(y) * figura.largura, figura.largura);
    QImage imagem = indexada.convertToFormat(QImage::Format_ARGB32);
    for (const char* const* texto = figura.textos; *texto; texto += 2)
        imagem.setText(QString::fromUtf8(texto[0]), QString::fromUtf8(texto[1]));
    return imagem;
}

}

namespace Figuras {

const QImage& imagem(const char* nome)
{
    static QHash<QString, QImage> cache;
    const QString chave = QString::fromLatin1(nome);
    auto encontrada = cache.find(chave);
    if (encontrada == cache.end()) {
        const FiguraEmbutida* fim = FigurasEmbutidas + QuantasFigurasEmbutidas;
        const FiguraEmbutida* figura =
            std::find_if(FigurasEmbutidas, fim, [nome](const FiguraEmbutida& f) { return std::strcmp(f.nome, nome) == 0; });
        // An unknown name is cached too, as a null image, so the table is searched once per name.
        encontrada = cache.insert(chave, figura == fim ? QImage() : montar(*figura));
    }
    return *encontrada;
}

QCursor cursor(const char* nome, qreal escalaDaTela)
{
    const QImage& figura = imagem(nome);
    const QStringList ponto = figura.text("PontoAtivo").split(',');
    // "7,3" gives x 7 and y 3; without the text, split returns a single empty piece and the point
    // falls back to 0, 0.
    const int x = ponto.size() == 2 ? ponto[0].toInt() : 0;
    const int y = ponto.size() == 2 ? ponto[1].toInt() : 0;
    return cursorDeFigura(figura, QPoint(x, y), escalaDaTela);
}

QIcon icone()
{
    return QIcon(QPixmap::fromImage(imagem("icone")));
}

}
