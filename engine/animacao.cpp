// Os quatro quadros da animação do boneco, um por tique do relógio da animação.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/vista.h"
#include "platform/temporizador.h"

// Cada tique para o relógio da vez: a contagem não corre durante a animação.
void Partida::tiqueDaAnimacao()
{
    Estado& e = *estado_;
    relogioDaVez_->setEnabled(false);
    vista_.desenharQuadro(e.jogadorAtual, e.erros[e.jogadorAtual], e.passo);
    ++e.passo;
    if (e.passo >= Regras::QuadrosDaAnimacao)
        depoisDaAnimacao();
    vista_.mostrar();
}
