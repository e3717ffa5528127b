// Monta o monograma: Z e V da fonte caligráfica, um traço cortando o Z, um floreio por baixo
// e uma bola na ponta do braço direito do V, que é onde fica o ponto secreto da abertura.
#include "monograma.h"

#include "fontes.h"
#include "tinta.h"

#include <QPainterPathStroker>
#include <QtMath>
#include <cmath>

namespace {

// Desenho feito nas medidas da tinta do título (147 × 82); o cartão o recebe encolhido.
constexpr QSizeF Projeto{147, 82};

QPainterPath letraNaCaixa(QChar letra, const QRectF& caixa)
{
    QPainterPath glifo;
    glifo.addText(0, 0, carregarFonte(Fontes::Caligrafica, 200), QString(letra));
    const QRectF origem = glifo.boundingRect();
    QTransform ajuste;
    ajuste.translate(caixa.left(), caixa.top());
    ajuste.scale(caixa.width() / origem.width(), caixa.height() / origem.height());
    ajuste.translate(-origem.left(), -origem.top());
    return ajuste.map(glifo);
}

QPainterPath traco(const QPainterPath& linha, qreal largura)
{
    QPainterPathStroker pincel;
    pincel.setWidth(largura);
    pincel.setCapStyle(Qt::RoundCap);
    return pincel.createStroke(linha);
}

// Traço de pena: fino nas pontas e mais grosso no meio da curva.
QPainterPath tracoDePena(const QPainterPath& linha, qreal larguraMaxima)
{
    constexpr int Passos = 48;
    QPolygonF ida, volta;
    for (int i = 0; i <= Passos; ++i) {
        const qreal t = qreal(i) / Passos;
        const QPointF ponto = linha.pointAtPercent(t);
        const qreal angulo = qDegreesToRadians(linha.angleAtPercent(t));
        // Normal à curva; o ângulo do Qt cresce no sentido anti-horário, com y para baixo.
        const QPointF normal(-std::sin(angulo), -std::cos(angulo));
        const qreal meia = larguraMaxima / 2 * std::sin(M_PI * t) + 0.4;
        ida << ponto + normal * meia;
        volta.prepend(ponto - normal * meia);
    }
    QPainterPath pena;
    pena.addPolygon(ida + volta);
    pena.closeSubpath();
    return pena;
}

QPainterPath bola(QPointF centro, qreal raio)
{
    QPainterPath circulo;
    circulo.addEllipse(centro, raio, raio);
    return circulo;
}

QPainterPath desenhoDoMonograma(qreal grossuraMinima)
{
    QPainterPath corte(QPointF(18, 41));
    corte.cubicTo(28, 32, 42, 46, 58, 35);

    QPainterPath floreio(QPointF(5, 79));
    floreio.cubicTo(45, 84, 105, 83, 136, 66);

    const QList<QPainterPath> partes{
        letraNaCaixa('Z', QRectF(3, 0, 70, 68)),
        letraNaCaixa('V', QRectF(84, 26, 58, 46)),
        tracoDePena(corte, 4.5),
        tracoDePena(floreio, 3.5),
        bola(QPointF(Projeto.width() - 7, 31), 7),
        bola(QPointF(3, 78.5), 2.5),
    };
    QPainterPath desenho;
    for (const QPainterPath& parte : partes)
        desenho = desenho.united(parte);
    // Engrossa os filetes para que nenhum suma quando o desenho encolhe.
    return desenho.united(traco(desenho, grossuraMinima));
}

}

QImage tintaDoMonograma(QSize caixa)
{
    const qreal escala = caixa.height() / Projeto.height();
    return tintaDoCaminho(desenhoDoMonograma(std::max(1.5, 1.0 / escala)), caixa);
}
