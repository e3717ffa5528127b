// Cliques e cursores das imagens vêm do quadro, que sabe quem está à frente.
#include "platform/quadro.h"

#include "platform/controlesleves.h"
#include "platform/foco.h"
#include "platform/quadroacessivel.h"

#include <QChildEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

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
    agendarCursor();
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
    setCursor(cursorDaImagemEm(evento->position().toPoint()));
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
        controle->installEventFilter(this);
    }
}

bool Quadro::eventFilter(QObject* controle, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::CursorChange:
        agendarCursor();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(controle, evento);
}

// Uma vez por volta do laço de eventos, depois de tudo o que o manipulador mudou.
void Quadro::agendarCursor()
{
    if (cursorAgendado_ || !isWindow())
        return;
    cursorAgendado_ = true;
    QMetaObject::invokeMethod(this, &Quadro::reverCursor, Qt::QueuedConnection);
}

// O Qt só revê o cursor quando o mouse se move, e às vezes ao mostrar um controle; e um controle que
// recebeu o mouse desabilitado fica com a seta quando é habilitado: a mão não aparecia sobre a faixa que
// surgia sob o mouse parado e só depois era habilitada. Aqui o cursor da janela passa a ser o do que está
// sob o mouse agora, pela mesma regra do Qt: o do controle, a seta se ele está desabilitado, e sobre o
// quadro, o da imagem à frente.
void Quadro::reverCursor()
{
    cursorAgendado_ = false;
    QWindow* janela = windowHandle();
    if (!janela || !isVisible() || !underMouse())
        return;
    const QPoint ponto = mapFromGlobal(QCursor::pos(screen()));
    if (!rect().contains(ponto))
        return;
    QWidget* controle = childAt(ponto);
    while (controle && !controle->testAttribute(Qt::WA_SetCursor))
        controle = controle->parentWidget();
    QCursor esperado(Qt::ArrowCursor);
    if (controle && controle->isEnabled())
        esperado = controle->cursor();
    else if (!controle)
        esperado = cursorDaImagemEm(ponto);
    if (janela->cursor() != esperado)
        janela->setCursor(esperado);
}

QCursor Quadro::cursorDaImagemEm(QPoint ponto) const
{
    const Imagem* imagem = imagemEm(ponto, false);
    return imagem && imagem->cursor() ? *imagem->cursor() : QCursor(Qt::ArrowCursor);
}
