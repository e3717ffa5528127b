// A armação é amiga da partida: só ela mexe no estado sem passar pelos procedimentos.
#include "armacao.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "engine/vista.h"
#include "platform/temporizador.h"

#include <functional>

namespace {

// Puts a Partida into a chosen situation without playing up to it. Except for the end of the game,
// the setters hand armar a small change, which it applies to the Estado and then shows through the
// Vista, in that order, so that the view draws the new values. Whatever a change does not touch
// keeps its earlier value.
void armar(Estado& estado, Vista& vista, const std::function<void(Estado&)>& mudar)
{
    mudar(estado);
    vista.mostrar();
}

}

// For jogador 0 this stores Jogadores - 1, the last index; adding Jogadores before the remainder
// keeps -1 out.
void Armacao::primeiroJogador(Partida& partida, int jogador)
{
    // O jogo começa pelo jogador seguinte ao da vez.
    jogadorDaVez(partida, (jogador + Regras::Jogadores - 1) % Regras::Jogadores);
}

void Armacao::jogadorDaVez(Partida& partida, int jogador)
{
    armar(*partida.estado_, partida.vista_, [jogador](Estado& e) { e.jogadorAtual = jogador; });
}

void Armacao::comErros(Partida& partida, int jogador, int erros)
{
    armar(*partida.estado_, partida.vista_, [jogador, erros](Estado& e) { e.erros[jogador] = erros; });
}

void Armacao::pistaMarcadaPara(Partida& partida, std::int32_t hora)
{
    armar(*partida.estado_, partida.vista_, [hora](Estado& e) { e.horaPista = hora; });
}

void Armacao::contagem(Partida& partida, int contagem)
{
    armar(*partida.estado_, partida.vista_,
          [contagem](Estado& e) { e.contagem = static_cast<std::int16_t>(contagem); });
}

void Armacao::piscando(Partida& partida, double ate)
{
    armar(*partida.estado_, partida.vista_, [ate](Estado& e) { e.piscarAte = ate; });
    // Writing piscarAte starts no timer, so the blink clock is switched on here.
    partida.relogioDoPisca_->setEnabled(true);
}

void Armacao::palavraCompleta(Partida& partida)
{
    armar(*partida.estado_, partida.vista_, [](Estado& e) { e.fase = Fase::PalavraGanha; });
}

void Armacao::fimDeJogo(Partida& partida)
{
    partida.fimDeJogo();
    partida.vista_.mostrar();
}

void Armacao::letrasLivres(Partida& partida)
{
    armar(*partida.estado_, partida.vista_, [](Estado& e) { e.letraLivre.fill(true); });
}
