// Pedidos que o Wayland leva ao compositor: sem decoração ou com ela, e maximizada.
#include "platform/areadetrabalhowayland.h"

#include <QWidget>

// Um cliente Wayland não esconde seu botão da barra nem impede o redimensionamento de uma janela
// maximizada: o compositor decide, e pedir mais só renderia avisos.
void AreaDeTrabalhoWayland::mostrarFixaMaximizada(QWidget& janela)
{
    janela.setWindowFlags(MolduraFixa);
    janela.showMaximized();
}

void AreaDeTrabalhoWayland::mostrarSemBordaForaDaBarra(QWidget& janela)
{
    janela.setWindowFlags(SemMoldura);
    janela.showMaximized();
}
