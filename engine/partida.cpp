// Construção da partida com os seus três relógios, e o que ela entrega à vista.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/vista.h"
#include "platform/fontedetempo.h"
#include "platform/temporizador.h"

// Builds the match around its own state and three timers taken from the time source, each with an
// interval and a tick method to call. The view, time source and random source are kept by
// reference, so they must outlive the match.
Partida::Partida(Vista& vista, FonteDeTempo& tempo, Aleatorio& aleatorio, std::filesystem::path arquivoDeNomes,
                 std::filesystem::path arquivoDePalavras, bool palavrasDoJogador)
    : vista_(vista), tempo_(tempo), aleatorio_(aleatorio), arquivoDeNomes_(std::move(arquivoDeNomes)),
      arquivoDePalavras_(std::move(arquivoDePalavras)), palavrasDoJogador_(palavrasDoJogador),
      estado_(std::make_unique<Estado>()),
      relogioDaVez_(tempo.novoTemporizador()), relogioDaAnimacao_(tempo.novoTemporizador()),
      relogioDoPisca_(tempo.novoTemporizador())
{
    // Speed 3 gives 3 * 1000 + 1000, a tick every 4000 ms, until mudarVelocidade sets another
    // interval.
    relogioDaVez_->setInterval(Regras::milissegundosPorTique(Regras::VelocidadeInicial));
    relogioDaAnimacao_->setInterval(Regras::MilissegundosPorQuadro);
    relogioDoPisca_->setInterval(Regras::MilissegundosDoPisca);
    relogioDaVez_->aoTique = [this] { tiqueDoRelogio(); };
    relogioDaAnimacao_->aoTique = [this] { tiqueDaAnimacao(); };
    relogioDoPisca_->aoTique = [this] { tiqueDoPisca(); };
}

// Defined here because the header only forward-declares Estado and Temporizador, and unique_ptr
// needs complete types to delete them.
Partida::~Partida() = default;

double Partida::relogio() const
{
    return tempo_.agora();
}

void Partida::setMostrarResposta(bool mostrar)
{
    estado_->mostrarResposta = mostrar;
}

void Partida::focar()
{
    vista_.mostrar();
    vista_.focarAFase();
}
