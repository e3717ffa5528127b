// O ponto ativo de um cursor ampliado: o X o lê em pixels da figura ampliada; o Wayland, em pixels da
// superfície do cursor, que o Qt põe na escala da figura, isto é, em pixels da figura original.
#include "platform/cursordefigura.h"

#include <QGuiApplication>
#include <QPixmap>
#include <algorithm>

QCursor cursorDeFigura(const QImage& figura, QPoint pontoAtivo, qreal escalaDaTela)
{
    const int fator = std::max(1, qRound(escalaDaTela));
    QPixmap ampliada =
        QPixmap::fromImage(figura.scaled(figura.size() * fator, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ampliada.setDevicePixelRatio(fator);
    const bool superficieEscalada = QGuiApplication::platformName() == QLatin1String("wayland");
    const QPoint ponto = superficieEscalada ? pontoAtivo : pontoAtivo * fator;
    return QCursor(ampliada, ponto.x(), ponto.y());
}
