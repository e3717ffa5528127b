// Leitura das figuras gravadas e recortes delas, para os testes das figuras do jogo.
#pragma once

#include "tools/figuras/paleta.h"
#include "ui/folhadequadros.h"

#include <QImage>
#include <QString>

namespace FigurasDoJogo {

using namespace Paleta;

inline QImage abrir(const QString& arquivo)
{
    return QImage(QString(PASTA_FIGURAS) + "/" + arquivo).convertToFormat(QImage::Format_ARGB32);
}

// O menor retângulo com todos os pixels que satisfazem o critério; vazio se não há nenhum.
template <typename Criterio>
QRect areaPintada(const QImage& imagem, Criterio criterio)
{
    QRect area;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (criterio(imagem.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

// A célula da etapa e do quadro, como a animação a copia da folha de quadros.
inline QImage celula(const QImage& folha, int etapa, int quadro)
{
    return folha.copy(FolhaDeQuadros::quadro(etapa, quadro));
}

}
