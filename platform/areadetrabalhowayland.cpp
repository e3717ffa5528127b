// Pedidos que o Wayland leva ao compositor: decoração ou não, maximizada ou em tela cheia, e os
// tamanhos mínimo e máximo.
#include "platform/areadetrabalhowayland.h"

#include <QResizeEvent>
#include <QWidget>

namespace {

// O tamanho da área útil só se sabe quando o compositor o manda, na primeira configuração com tamanho
// (maximizada, ou ladrilhada num compositor de ladrilhos): ali ele vira o mínimo e o máximo da janela, e o
// compositor não a deixa mais mudar de tamanho pelas bordas nem pelo maximizar desenhado pelo Qt. Antes
// disso não: um tamanho fixo no primeiro quadro faz o sway abrir a janela flutuando do tamanho do jogo.
class FixaNoTamanhoDoCompositor : public QObject {
public:
    explicit FixaNoTamanhoDoCompositor(QWidget& janela) : QObject(&janela), janela_(janela) {}

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize) {
            janela_.setFixedSize(static_cast<QResizeEvent*>(evento)->size());
            deleteLater();
        }
        return false;
    }

private:
    QWidget& janela_;
};

}

// Um cliente Wayland não esconde seu botão da barra: o compositor decide.
void AreaDeTrabalhoWayland::mostrarFixaMaximizada(QWidget& janela)
{
    janela.setWindowFlags(MolduraFixa);
    janela.showMaximized();
    // Depois de mostrar: o redimensionamento que o próprio show() entrega ainda é o do leiaute.
    janela.installEventFilter(new FixaNoTamanhoDoCompositor(janela));
}

// Tela cheia, e não maximizada: o compositor tira a moldura dele e a põe sobre painéis e barras.
void AreaDeTrabalhoWayland::mostrarSemBordaForaDaBarra(QWidget& janela)
{
    janela.setWindowFlags(SemMoldura);
    janela.showFullScreen();
}
