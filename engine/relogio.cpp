// O relógio da vez, com seus estouros de tempo, e as pistas que ele faz aparecer.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/lance.h"
#include "engine/vista.h"
#include "platform/aleatorio.h"
#include "platform/temporizador.h"

#include <cmath>

void Partida::mudarVelocidade(int velocidade)
{
    estado_->velocidade = velocidade;
    relogioDaVez_->setInterval(Regras::milissegundosPorTique(velocidade));
}

// A próxima pista vem tantos segundos depois de agora, em segundos inteiros (meio arredonda para o par,
// o modo padrão de nearbyint).
void Partida::agendarPista()
{
    estado_->horaPista =
        static_cast<std::int32_t>(std::nearbyint(relogio() + Regras::segundosEntrePistas(estado_->velocidade)));
}

void Partida::tiqueDoRelogio()
{
    Estado& e = *estado_;
    if (relogio() > e.horaPista) {
        const int k = static_cast<int>(1000 * aleatorio_.proximo()) % Regras::PistasPorPalavra;
        e.pistaMostrada = e.pistas[k];
        e.pistaJaApareceu = true;
        agendarPista();
        e.piscarAte = relogio() + Regras::SegundosPiscando;
        relogioDoPisca_->setEnabled(true);
        narrar(Lance::Pista);
    }
    --e.contagem;
    if (e.contagem < 0) {  // passou do 0: o tempo da vez acabou
        relogioDaVez_->setEnabled(false);
        if (e.fase != Fase::Decisao) {
            e.palavraDigitada.clear();
            ++e.erros[e.jogadorAtual];
            narrar(Lance::TempoEsgotadoComErro);
            iniciarAnimacao();
            vista_.mostrar();
            return;
        }
        // O Digitar e o Continuar se desabilitam antes de o estouro ser dito; a vez passa sem erro.
        e.fase = Fase::Escolha;
        narrar(Lance::TempoEsgotado);
        proximoJogador();
    }
    e.contagemNaTela = e.contagem;
    narrar(Lance::Tempo);
    vista_.mostrar();
}

void Partida::tiqueDoPisca()
{
    Estado& e = *estado_;
    e.quadroPisca -= 1;
    if (e.quadroPisca < 0)
        e.quadroPisca = Regras::QuadrosDoPisca - 1;  // os quadros vão do último ao 0 e recomeçam
    e.piscaVisivel = false;
    if (relogio() > e.piscarAte)
        relogioDoPisca_->setEnabled(false);
    else
        e.piscaVisivel = true;
    vista_.mostrar();
}
