// Pedidos que o Wayland leva ao compositor: decoração ou não, maximizada ou em tela cheia.
#include "platform/areadetrabalhowayland.h"

#include <QResizeEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

// O tamanho é sempre o que o compositor manda: o weston derruba o cliente que responde a uma configuração
// de maximizada com outro tamanho, e o sway, com um comando ou ao soltar a janela do ladrilho, impõe o seu
// por cima de mínimo e máximo; preso a outro, o jogo desenhava além da moldura. Sem mínimo nem máximo, o
// Qt aceita cada configuração, e o leiaute fica no canto, recortado onde a janela é menor. A maximizada, se
// sai desse estado (o maximizar desenhado pelo Qt, um atalho do compositor), pede para voltar a ele.
class DeVoltaAMaximizada : public QObject {
public:
    explicit DeVoltaAMaximizada(QWidget& janela)
        : QObject(&janela), janela_(janela), tamanhoDoLeiaute_(janela.size())
    {
    }

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize) {
            // O tamanho do leiaute ainda não veio do compositor: é o que o próprio Qt entrega ao mostrar.
            if (janela_.isMaximized() && static_cast<QResizeEvent*>(evento)->size() != tamanhoDoLeiaute_) {
                maximizadaPeloCompositor_ = true;
                pediuDeVolta_ = false;
            }
        } else if (evento->type() == QEvent::WindowStateChange && evento->spontaneous()) {
            // Só as mudanças vindas do compositor: o próprio pedido de maximizar já marca a janela. Se ele
            // recusa o pedido de volta, não se pede outra vez.
            const Qt::WindowStates agora = janela_.windowState();
            if (maximizadaPeloCompositor_ && !pediuDeVolta_
                && !(agora & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
                pediuDeVolta_ = true;
                // Depois da configuração em curso: pedido no meio dela, não chegava ao compositor.
                QMetaObject::invokeMethod(
                    this, [this] { janela_.setWindowState(janela_.windowState() | Qt::WindowMaximized); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QWidget& janela_;
    const QSize tamanhoDoLeiaute_;
    bool maximizadaPeloCompositor_ = false;
    bool pediuDeVolta_ = false;
};

}

// Um cliente Wayland não esconde seu botão da barra: o compositor decide.
void AreaDeTrabalhoWayland::mostrarFixaMaximizada(QWidget& janela)
{
    janela.setWindowFlags(MolduraFixa);
    janela.setMinimumSize(0, 0);
    janela.installEventFilter(new DeVoltaAMaximizada(janela));
    janela.showMaximized();
}

// Tela cheia, e não maximizada: o compositor tira a moldura dele e a põe sobre painéis e barras.
void AreaDeTrabalhoWayland::mostrarSemBordaForaDaBarra(QWidget& janela)
{
    janela.setWindowFlags(SemMoldura);
    janela.showFullScreen();
}

// O cliente não sabe a moldura antes: a do sway é do compositor, a do weston é desenhada pelo Qt.
QMargins AreaDeTrabalhoWayland::molduraPrevista()
{
    return MolduraProvavel;
}
