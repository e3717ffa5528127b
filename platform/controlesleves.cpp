// Pintura dos controles leves; cada mudança pede ao quadro que repinte só o seu retângulo.
#include "platform/controlesleves.h"

#include "platform/quadro.h"

#include <QPainter>

// Draws labels, images, outlined rectangles and lines that are not widgets: each holds a rectangle
// and paints itself with the QPainter it is given. A setter that changes the look stores the new
// value and then calls atualizar, which hands the rectangle to the Quadro. The Quadro is kept by
// reference, so it must outlive its controls.
ControleLeve::ControleLeve(Quadro& quadro, QRect retangulo) : quadro_(quadro), retangulo_(retangulo) {}

void ControleLeve::setVisible(bool visivel)
{
    if (visivel_ == visivel)
        return;
    visivel_ = visivel;
    atualizar();
}

void ControleLeve::setLeft(int esquerda)
{
    if (retangulo_.left() == esquerda)
        return;
    // Moving from 10 to 50 dirties two places: this request covers the one being left, where the
    // old drawing would otherwise stay, and the second covers the new one.
    atualizar();
    retangulo_.moveLeft(esquerda);
    atualizar();
}

void ControleLeve::atualizar() const
{
    quadro_.atualizar(retangulo_);
}

QString ControleLeve::textoAcessivel(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Name)
        return nomeAcessivel;
    if (tipo == QAccessible::Description && descricaoAcessivel)
        return descricaoAcessivel();
    return {};
}

QString Rotulo::textoAcessivel(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Name)
        return legenda_;
    if (tipo == QAccessible::Description)
        return nomeAcessivel;
    return {};
}

Rotulo::Rotulo(Quadro& quadro, QRect retangulo, QString legenda)
    : ControleLeve(quadro, retangulo), legenda_(std::move(legenda))
{
}

void Rotulo::setCaption(const QString& legenda)
{
    if (legenda_ == legenda)
        return;
    legenda_ = legenda;
    atualizar();
}

void Rotulo::setFont(const QFont& fonte)
{
    fonte_ = fonte;
    atualizar();
}

void Rotulo::setForeColor(QColor cor)
{
    frente_ = cor;
    atualizar();
}

void Rotulo::setBackColor(std::optional<QColor> cor)
{
    fundo_ = cor;
    atualizar();
}

void Rotulo::pintar(QPainter& pintor) const
{
    if (fundo_)
        pintor.fillRect(retangulo(), *fundo_);
    pintor.setFont(fonte_);
    pintor.setPen(frente_);
    pintor.drawText(retangulo(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legenda_);
}

// A loaded figure sets the size and the given rectangle only the corner; a null one keeps the
// rectangle and paints nothing. The base is built first, so the size is read before the move
// empties figura.
Imagem::Imagem(Quadro& quadro, QRect retangulo, QImage figura)
    : ControleLeve(quadro, figura.isNull() ? retangulo : QRect(retangulo.topLeft(), figura.size())),
      figura_(std::move(figura))
{
}

void Imagem::pintar(QPainter& pintor) const
{
    if (!figura_.isNull())
        pintor.drawImage(retangulo().topLeft(), figura_);
}

Forma::Forma(Quadro& quadro, QRect retangulo, QColor contorno, std::optional<QColor> preenchimento)
    : ControleLeve(quadro, retangulo), contorno_(contorno), preenchimento_(preenchimento)
{
}

void Forma::pintar(QPainter& pintor) const
{
    const QRect& r = retangulo();
    if (preenchimento_)
        pintor.fillRect(r, *preenchimento_);
    // The outline goes over the fill, which covers the whole rectangle. right() and bottom() are
    // the last pixels inside: left 10 and width 5 put the right edge at 14.
    pintor.fillRect(r.left(), r.top(), r.width(), 1, contorno_);
    pintor.fillRect(r.left(), r.bottom(), r.width(), 1, contorno_);
    pintor.fillRect(r.left(), r.top(), 1, r.height(), contorno_);
    pintor.fillRect(r.right(), r.top(), 1, r.height(), contorno_);
}

// span counts both ends: (2, 5) to (8, 5) gives 7 by 1 pixels.
Linha::Linha(Quadro& quadro, QPoint de, QPoint ate, QColor cor)
    : ControleLeve(quadro, QRect::span(de, ate)), cor_(cor)
{
}

// Linhas do leiaute são horizontais ou verticais: um retângulo de um pixel de largura, com as duas
// pontas, seja qual for o sentido em que a linha foi dada.
void Linha::pintar(QPainter& pintor) const
{
    pintor.fillRect(retangulo(), cor_);
}
