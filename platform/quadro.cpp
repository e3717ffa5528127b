// Cliques e cursores das imagens vêm do quadro, que sabe quem está à frente.
#include "platform/quadro.h"

#include "platform/controlesleves.h"
#include "platform/foco.h"
#include "platform/quadroacessivel.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

Quadro::Quadro(QWidget* pai) : QWidget(pai)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    instalarQuadroAcessivel();
}

Quadro::~Quadro() = default;

void Quadro::atualizar(const QRect& area)
{
    update(area);
}

Imagem* Quadro::imagemEm(QPoint ponto, bool soHabilitadas) const
{
    for (auto controle = controles_.rbegin(); controle != controles_.rend(); ++controle) {
        auto* imagem = dynamic_cast<Imagem*>(controle->get());
        if (imagem && imagem->isVisible() && (imagem->isEnabled() || !soHabilitadas)
            && imagem->retangulo().contains(ponto))
            return imagem;
    }
    return nullptr;
}

std::vector<const ControleLeve*> Quadro::controlesAcessiveis() const
{
    std::vector<const ControleLeve*> nomeados;
    for (const auto& controle : controles_)
        if (!controle->nomeAcessivel.isEmpty())
            nomeados.push_back(controle.get());
    return nomeados;
}

void Quadro::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    for (const auto& controle : controles_)
        if (controle->isVisible() && controle->retangulo().intersects(evento->rect()))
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

// O cursor é o da imagem à frente sob o mouse, habilitada ou não. O quadro o põe em si mesmo,
// e por isso cada controle com janela própria tem o seu (a seta, se não ganhou outro): senão
// herdaria o da imagem de onde o mouse veio.
void Quadro::mouseMoveEvent(QMouseEvent* evento)
{
    const Imagem* imagem = imagemEm(evento->position().toPoint(), false);
    if (imagem && imagem->cursor())
        setCursor(*imagem->cursor());
    else
        unsetCursor();
}

bool Quadro::focusNextPrevChild(bool proximo)
{
    return guardarFocoNaJanela(this) || QWidget::focusNextPrevChild(proximo);
}

void Quadro::childEvent(QChildEvent* evento)
{
    QWidget::childEvent(evento);
    if (evento->polished() && evento->child()->isWidgetType()) {
        auto* controle = static_cast<QWidget*>(evento->child());
        if (!controle->testAttribute(Qt::WA_SetCursor))
            controle->setCursor(Qt::ArrowCursor);
    }
}
