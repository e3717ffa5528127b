// O que vem depois de cada animação: palavra ganha, vez passada, enforcado ou vencedor.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/lance.h"
#include "engine/vista.h"
#include "platform/temporizador.h"

// The error stage of the current player, once drawn, decides what follows: a won word, the next
// turn, an elimination or the end of the game. An elimination that leaves one player standing
// starts a second animation, for the winner, which comes back through here and ends the game.
void Partida::depoisDaAnimacao()
{
    Estado& e = *estado_;
    // The clock stops before the choice, because jogadorEliminado may turn it on again.
    relogioDaAnimacao_->setEnabled(false);
    switch (e.erros[e.jogadorAtual]) {
    case 0:
        e.fase = Fase::PalavraGanha;
        focar();
        break;
    case Regras::EstagioVencedor:
        fimDeJogo();
        break;
    case Regras::EstagioEnforcado:
        jogadorEliminado();
        break;
    default:
        proximoJogador();
        break;
    }
}

void Partida::jogadorEliminado()
{
    Estado& e = *estado_;
    relogioDaVez_->setEnabled(false);
    e.bonecoVisivel[e.jogadorAtual] = false;
    e.eliminado[e.jogadorAtual] = true;
    narrar(Lance::Enforcado);
    if (e.numJogadores == 1) {
        e.mensagem = "Você Perdeu, " + e.nomes[e.jogadorAtual] + " !!! A palavra era, " + e.palavraExibida + " !";
        e.mensagemVisivel = true;
        narrar(Lance::Mensagem);
        fimDeJogo();
        return;
    }
    int restantes = 0;
    int ultimoRestante = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        // Of three active players, one hanged leaves 2 and the game goes on; a second leaves 1,
        // the winner.
        if (e.erros[i] < Regras::EstagioEnforcado && e.ativo[i]) {
            ++restantes;
            ultimoRestante = i;
        }
    }
    if (restantes != 1) {
        proximoJogador();
        return;
    }
    e.mensagem =
        "Você Venceu, " + e.nomes[ultimoRestante].toUpper() + " !!! A palavra era, " + e.palavraExibida + " !";
    e.mensagemVisivel = true;
    narrar(Lance::Mensagem);
    e.jogadorAtual = ultimoRestante;
    // This stage makes depoisDaAnimacao call fimDeJogo when the winner's drawing ends.
    e.erros[ultimoRestante] = Regras::EstagioVencedor;
    vista_.apagarBoneco(e.jogadorAtual);
    e.bonecoVisivel[e.jogadorAtual] = true;
    relogioDaAnimacao_->setEnabled(true);
    e.passo = 0;
}
