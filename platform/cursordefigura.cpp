// O ponto ativo de um cursor ampliado: o X o lê em pixels da figura ampliada; o Wayland, em pixels da
// superfície do cursor, e o compositor a mostra no tamanho da escala que o Qt lhe dá.
#include "platform/cursordefigura.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <qpa/qplatformscreen.h>

QCursor cursorDeFigura(const QImage& figura, QPoint pontoAtivo, qreal escalaDaTela)
{
    const int fator = std::max(1, qRound(escalaDaTela));
    QPixmap ampliada =
        QPixmap::fromImage(figura.scaled(figura.size() * fator, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        ampliada.setDevicePixelRatio(fator);
        return QCursor(ampliada, pontoAtivo.x() * fator, pontoAtivo.y() * fator);
    }
    // O compositor só conhece a escala da saída; a que o jogo põe por cima dela (a escala inteira, o
    // QT_SCALE_FACTOR) fica no tamanho da figura, senão o cursor sairia com o tamanho de escala 1.
    const QScreen* tela = QGuiApplication::primaryScreen();
    const qreal daSaida = tela ? std::max<qreal>(1, tela->handle()->devicePixelRatio()) : 1;
    ampliada.setDevicePixelRatio(daSaida);
    return QCursor(ampliada, qRound(pontoAtivo.x() * fator / daSaida), qRound(pontoAtivo.y() * fator / daSaida));
}
