// O ícone da gravidade pintado à mão, o OK sem figura e a janela dona que o jogador vê.
#include "platform/caixademensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int Lado = 32;

// Os ícones do estilo são PNG lidos por um QImageReader, que antes de ler carrega cada plugin de
// imagem instalado: pintados aqui, não há leitura nenhuma.
QPixmap iconeDa(Gravidade gravidade, qreal escala)
{
    QPixmap figura(QSize(Lado, Lado) * escala);
    figura.setDevicePixelRatio(escala);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    QColor fundo = Qt::darkBlue, letra = Qt::white;
    QString sinal = QStringLiteral("i");
    if (gravidade == Gravidade::Aviso) {
        fundo = Qt::yellow, letra = Qt::black, sinal = QStringLiteral("!");
        QPainterPath triangulo;
        triangulo.moveTo(Lado / 2.0, 2);
        triangulo.lineTo(Lado - 2, Lado - 3);
        triangulo.lineTo(2, Lado - 3);
        triangulo.closeSubpath();
        pintor.setPen(QPen(Qt::black, 1.5));
        pintor.setBrush(fundo);
        pintor.drawPath(triangulo);
    } else {
        if (gravidade == Gravidade::Erro)
            fundo = Qt::red, sinal = QStringLiteral("!");
        pintor.setPen(QPen(Qt::black, 1.5));
        pintor.setBrush(fundo);
        pintor.drawEllipse(QRectF(2, 2, Lado - 4, Lado - 4));
    }
    QFont fonte = QApplication::font();
    fonte.setBold(true);
    fonte.setPixelSize(20);
    pintor.setFont(fonte);
    pintor.setPen(letra);
    pintor.drawText(QRect(0, gravidade == Gravidade::Aviso ? 3 : 0, Lado, Lado), Qt::AlignCenter, sinal);
    return figura;
}

// A janela que o jogador vê: a dada, se visível; senão a ativa, ou qualquer uma à mostra.
QWidget* janelaVisivel(QWidget* janela)
{
    if (janela && janela->isVisible())
        return janela->window();
    if (QWidget* ativa = QApplication::activeWindow())
        return ativa;
    for (QWidget* outra : QApplication::topLevelWidgets())
        if (outra->isVisible() && outra->isWindow())
            return outra;
    return nullptr;
}

}

void mostrarMensagem(QWidget* janela, Gravidade gravidade, const QString& titulo, const QString& texto,
                     Qt::TextFormat formato)
{
    QWidget* dona = janelaVisivel(janela);
    QMessageBox caixa(dona);
    caixa.setWindowTitle(titulo);
    caixa.setTextFormat(formato);
    caixa.setText(texto);
    caixa.setIconPixmap(iconeDa(gravidade, dona ? dona->devicePixelRatioF() : qApp->devicePixelRatio()));
    // Um botão padrão traria o ícone do estilo; com legenda própria, vem sem figura.
    caixa.setDefaultButton(caixa.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole));
    caixa.exec();
}
