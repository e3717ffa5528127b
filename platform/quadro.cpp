// Cliques e cursores das imagens vêm do quadro, que sabe quem está à frente.
#include "platform/quadro.h"

#include "platform/controlesleves.h"

#include <QMouseEvent>
#include <QPainter>

Quadro::Quadro(QWidget* pai) : QWidget(pai)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void Quadro::acrescentar(ControleLeve* controle)
{
    controles_.push_back(controle);
}

void Quadro::atualizar(const QRect& area)
{
    update(area);
}

Imagem* Quadro::imagemEm(QPoint ponto) const
{
    for (auto controle = controles_.rbegin(); controle != controles_.rend(); ++controle) {
        auto* imagem = dynamic_cast<Imagem*>(*controle);
        if (imagem && imagem->Visible() && imagem->Enabled() && imagem->retangulo().contains(ponto))
            return imagem;
    }
    return nullptr;
}

void Quadro::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    for (const ControleLeve* controle : controles_)
        if (controle->Visible() && controle->retangulo().intersects(evento->rect()))
            controle->pintar(pintor);
}

void Quadro::mousePressEvent(QMouseEvent* evento)
{
    pressionada_ = evento->button() == Qt::LeftButton ? imagemEm(evento->position().toPoint()) : nullptr;
}

void Quadro::mouseReleaseEvent(QMouseEvent* evento)
{
    Imagem* imagem = imagemEm(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton && imagem && imagem == pressionada_ && imagem->aoClicar)
        imagem->aoClicar();
    pressionada_ = nullptr;
}

void Quadro::mouseMoveEvent(QMouseEvent* evento)
{
    for (auto controle = controles_.rbegin(); controle != controles_.rend(); ++controle) {
        auto* imagem = dynamic_cast<Imagem*>(*controle);
        if (imagem && imagem->Visible() && imagem->retangulo().contains(evento->position().toPoint())) {
            if (imagem->cursor())
                setCursor(*imagem->cursor());
            else
                unsetCursor();
            return;
        }
    }
    unsetCursor();
}
