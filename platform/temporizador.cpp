// Regras comuns de ligar, parar e reprogramar um temporizador.
#include "platform/temporizador.h"

void Temporizador::setEnabled(bool ligado)
{
    ligado_ = ligado;
    if (ligado_ && intervalo_ > 0)
        recomecar();
    else
        parar();
}

void Temporizador::setInterval(int milissegundos)
{
    intervalo_ = milissegundos;
    setEnabled(ligado_);
}

void Temporizador::disparar()
{
    if (ligado_ && aoTique)
        aoTique();
}
