// Os pedidos à área de trabalho, guardados em ordem.
#include "areadetrabalhogravada.h"

void AreaDeTrabalhoGravada::mostrarFixaMaximizada(QWidget& janela)
{
    pedidos.push_back({Pedido::FixaMaximizada, &janela});
    janela.show();
}

void AreaDeTrabalhoGravada::mostrarSemBordaForaDaBarra(QWidget& janela)
{
    pedidos.push_back({Pedido::SemBordaForaDaBarra, &janela});
    janela.show();
}
