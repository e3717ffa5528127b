// O quadro transitório vale só para a pintura que ele mesmo pediu.
#include "platform/caixadefiguras.h"

#include "platform/foco.h"
#include "platform/teclado.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

CaixaDeFiguras::CaixaDeFiguras(QWidget* pai, QColor fundo) : QWidget(pai), fundo_(fundo)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A tecla morta (~ e depois a) e os métodos de entrada só entregam o caractere composto a quem
    // aceita texto confirmado; sem isso a faixa veria o a sozinho e o escolheria.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void CaixaDeFiguras::setPicture(const QImage& figura)
{
    limpar();
    QPainter pintor(&mantido_);
    pintor.drawImage(0, 0, figura);
}

void CaixaDeFiguras::limpar()
{
    mantido_ = QImage(size(), QImage::Format_RGB32);
    mantido_.fill(fundo_);
    transitorio_.reset();
    update();
}

QRgb CaixaDeFiguras::pixel(int x, int y) const
{
    return mantido_.valid(x, y) ? mantido_.pixel(x, y) | 0xFF000000u : 0;
}

void CaixaDeFiguras::trocarCor(const QRect& area, QRgb de, QRgb para)
{
    const QRect dentro = area & mantido_.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(mantido_.scanLine(y));
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if ((linha[x] | 0xFF000000u) == de)
                linha[x] = para;
    }
    update();
}

void CaixaDeFiguras::copiar(const QImage& origem, const QRect& retangulo, int destinoX, int destinoY)
{
    const auto copiar = [&](QImage& alvo) {
        QPainter pintor(&alvo);
        pintor.setCompositionMode(QPainter::CompositionMode_Source);
        pintor.drawImage(QPoint(destinoX, destinoY), origem, retangulo);
    };
    if (autoRedraw_) {
        copiar(mantido_);
        transitorio_.reset();
    } else {
        if (!transitorio_)
            transitorio_ = mantido_;
        copiar(*transitorio_);
        pinturaPropria_ = true;
        // A janela nativa pode ter sido trocada desde o último quadro; instalar de novo não duplica.
        if (QWindow* janela = window()->windowHandle())
            janela->installEventFilter(this);
    }
    update();
}

// Uma janela descoberta ou restaurada é reposta pelo Qt da cópia que ele guarda da tela, sem
// paintEvent: o quadro transitório voltaria com ela. Largado aqui, a reposição pinta o mantido.
bool CaixaDeFiguras::eventFilter(QObject* janela, QEvent* evento)
{
    if (evento->type() == QEvent::Expose && transitorio_) {
        transitorio_.reset();
        update();
    }
    return QWidget::eventFilter(janela, evento);
}

void CaixaDeFiguras::paintEvent(QPaintEvent*)
{
    if (!pinturaPropria_)
        transitorio_.reset();
    pinturaPropria_ = false;
    QPainter pintor(this);
    pintor.drawImage(0, 0, desenhoNaTela());
}

void CaixaDeFiguras::resizeEvent(QResizeEvent*)
{
    if (mantido_.size() == size())
        return;
    QImage anterior = mantido_;
    limpar();
    QPainter pintor(&mantido_);
    pintor.drawImage(0, 0, anterior);
}

void CaixaDeFiguras::mouseMoveEvent(QMouseEvent* evento)
{
    if (aoMoverMouse)
        aoMoverMouse(evento->position().x(), evento->position().y());
}

void CaixaDeFiguras::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && aoDuploClique)
        aoDuploClique();
}

void CaixaDeFiguras::keyPressEvent(QKeyEvent* evento)
{
    const int codigo = codigoDaTecla(evento);
    if (codigo < 0 || !aoTeclar) {
        QWidget::keyPressEvent(evento);
        return;
    }
    aoTeclar(static_cast<char32_t>(codigo));
}

void CaixaDeFiguras::inputMethodEvent(QInputMethodEvent* evento)
{
    for (const uint caractere : evento->commitString().toUcs4())
        if (isEnabled() && aoTeclar)
            aoTeclar(static_cast<char32_t>(caractere));
}

void CaixaDeFiguras::focusOutEvent(QFocusEvent* evento)
{
    QWidget::focusOutEvent(evento);
    deixarFocoAJanelaSeDesabilitado(this);
    if (aoPerderFoco)
        aoPerderFoco();
}

bool CaixaDeFiguras::focusNextPrevChild(bool proximo)
{
    return guardarFocoDesabilitado(this) || QWidget::focusNextPrevChild(proximo);
}
