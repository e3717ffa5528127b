// Cache das figuras dos recursos: a animação e o leiaute nunca decodificam de novo.
#include "ui/figuras.h"

#include <QHash>
#include <QPixmap>

// Recursos de uma biblioteca estática só existem depois de registrados à mão.
static void registrarRecursos()
{
    static const bool registrados = [] {
        Q_INIT_RESOURCE(figuras);
        return true;
    }();
    (void)registrados;
}

namespace Figuras {

const QImage& imagem(const char* nome)
{
    registrarRecursos();
    static QHash<QString, QImage> cache;
    const QString chave = QString::fromLatin1(nome);
    auto encontrada = cache.find(chave);
    if (encontrada == cache.end())
        encontrada = cache.insert(chave, QImage(":/figuras/" + chave + ".png", "PNG").convertToFormat(QImage::Format_ARGB32));
    return *encontrada;
}

QCursor cursor(const char* nome)
{
    const QImage& figura = imagem(nome);
    const QStringList ponto = figura.text("PontoAtivo").split(',');
    const int x = ponto.size() == 2 ? ponto[0].toInt() : 0;
    const int y = ponto.size() == 2 ? ponto[1].toInt() : 0;
    return QCursor(QPixmap::fromImage(figura), x, y);
}

QIcon icone()
{
    return QIcon(QPixmap::fromImage(imagem("icone")));
}

}
