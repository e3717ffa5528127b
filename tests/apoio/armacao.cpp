// A armação é amiga da partida: só ela mexe no estado sem passar pelos procedimentos.
#include "armacao.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "engine/vista.h"
#include "platform/temporizador.h"

void Armacao::armar(Partida& partida, const std::function<void(Estado&)>& mudar)
{
    mudar(*partida.estado_);
    partida.vista_.mostrar();
}

void Armacao::ligarOPisca(Partida& partida)
{
    partida.relogioDoPisca_->setEnabled(true);
}

void Armacao::terminarOJogo(Partida& partida)
{
    partida.fimDeJogo();
    partida.vista_.mostrar();
}
