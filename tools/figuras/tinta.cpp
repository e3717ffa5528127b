// Converte textos e contornos em tinta de pixels inteiros, sem suavização.
#include "tinta.h"

#include <QFontMetrics>
#include <QPainter>

QImage recortarTinta(const QImage& tinta)
{
    QRect caixa;
    for (int y = 0; y < tinta.height(); ++y)
        for (int x = 0; x < tinta.width(); ++x)
            if (temTinta(tinta, x, y))
                caixa |= QRect(x, y, 1, 1);
    return tinta.copy(caixa);
}

QImage tintaDoCaminho(const QPainterPath& caminho, QSize caixa)
{
    QImage tinta(caixa, QImage::Format_ARGB32);
    tinta.fill(Qt::transparent);
    const QRectF origem = caminho.boundingRect();
    QTransform ajuste;
    ajuste.scale(caixa.width() / origem.width(), caixa.height() / origem.height());
    ajuste.translate(-origem.left(), -origem.top());
    QPainter pintor(&tinta);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.fillPath(ajuste.map(caminho), Qt::black);
    return tinta;
}

QImage tintaDoTexto(const QFont& fonte, const QString& texto)
{
    const QFontMetrics medidas(fonte);
    // Folga larga: letras inclinadas e acentos passam da caixa que a fonte declara.
    const int folga = fonte.pixelSize();
    const QRect caixa = medidas.boundingRect(texto).adjusted(-folga, -folga, folga, folga);
    QImage tinta(caixa.size(), QImage::Format_ARGB32);
    tinta.fill(Qt::transparent);
    QPainter pintor(&tinta);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(-caixa.left(), -caixa.top(), texto);
    pintor.end();
    return recortarTinta(tinta);
}

namespace {

// Maior corpo em pixels cuja tinta cabe na altura.
int corpoParaAltura(const Fonte& fonte, const QString& texto, int altura)
{
    int escolhido = 4;
    for (int pixels = 4; pixels <= 4 * altura; ++pixels) {
        if (tintaDoTexto(carregarFonte(fonte, pixels), texto).height() > altura)
            break;
        escolhido = pixels;
    }
    return escolhido;
}

}

QImage textoNaAltura(const Fonte& fonte, const QString& texto, int altura)
{
    return tintaDoTexto(carregarFonte(fonte, corpoParaAltura(fonte, texto, altura)), texto);
}

QImage textoNaCaixa(const Fonte& fonte, const QString& texto, QSize caixa)
{
    const int pixels = corpoParaAltura(fonte, texto, caixa.height());
    // A largura não cresce sempre com o estiramento (o ajuste à grade a faz saltar): percorre tudo.
    QImage melhor;
    for (int estiramento = 50; estiramento <= 250; ++estiramento) {
        QFont esticada = carregarFonte(fonte, pixels);
        esticada.setStretch(estiramento);
        QImage tinta = tintaDoTexto(esticada, texto);
        if (melhor.isNull() || (tinta.width() <= caixa.width() && tinta.width() > melhor.width()))
            melhor = tinta;
    }
    return melhor;
}
