// O fator global do Qt é o que falta à escala da tela para chegar ao inteiro: sem decimais, cada pixel do
// leiaute vira um quadrado inteiro de pixels, as figuras ficam nítidas e o texto no seu tamanho.
#include "platform/escala.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <algorithm>
#include <cmath>

int fatorQueCabe(QSize leiaute, QSize areaUtil, QMargins moldura, qreal escalaPosta)
{
    const int largura = areaUtil.width() - moldura.left() - moldura.right();
    const int altura = areaUtil.height() - moldura.top() - moldura.bottom();
    const int cabe = std::min(largura / std::max(1, leiaute.width()), altura / std::max(1, leiaute.height()));
    // Uma escala posta como 2 chega aqui como 1,9999…: o que se pediu é 2.
    const int pedida = static_cast<int>(std::floor(escalaPosta + 1e-6));
    return std::max({1, cabe, pedida});
}

int escalarParaATela(QSize leiaute, QMargins moldura)
{
    QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        return 1;
    const qreal posta = tela->devicePixelRatio();
    bool definida = false;
    if (qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING", &definida) < 1 && definida)
        return std::max(1, qRound(posta));
    // Sem o fator global, sobra a escala que a tela já tem: a do desktop, a do Wayland, a de cada tela.
    QHighDpiScaling::setGlobalFactor(1);
    const qreal daTela = tela->devicePixelRatio();
    const QSize area = (QSizeF(tela->availableGeometry().size()) * daTela).toSize();
    // A moldura vem em pixels da plataforma; no Wayland de saída em escala 2, cada um são dois da tela.
    const qreal doSistema = tela->handle()->devicePixelRatio();
    const QMargins emPixelsDaTela(qRound(moldura.left() * doSistema), qRound(moldura.top() * doSistema),
                                  qRound(moldura.right() * doSistema), qRound(moldura.bottom() * doSistema));
    const int fator = fatorQueCabe(leiaute, area, emPixelsDaTela, posta);
    QHighDpiScaling::setGlobalFactor(fator / daTela);
    return fator;
}
