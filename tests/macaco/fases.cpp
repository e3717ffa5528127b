// Cada fase é um retrato dos controles; o macaco exige que o jogo caiba em exatamente um.
#include "fases.h"

#include "mesa.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

#include <QPushButton>
#include <QSlider>
#include <sstream>

namespace {

// Text that is only spaces counts as a name here, since the test is isEmpty() on the raw text.
// preparo compares this answer with whether Jogar is enabled.
bool algumNome(const Controles& c)
{
    for (const CaixaDeTexto* nome : c.caixasDeNome)
        if (!nome->text().isEmpty())
            return true;
    return false;
}

// Depois do primeiro jogo: elenco e velocidade fixos, colunas ausentes escondidas.
bool elencoFixo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    if (c.velocidade->isEnabled() || !c.faixaDeLetras->isVisible())
        return false;
    // Visibility has to match the cast both ways: an absent player's box still showing fails, and
    // so does a hidden box of someone who plays. The lock is required only of those who play; an
    // absent player's box may be locked or not.
    for (int i = 0; i < 5; ++i) {
        const bool ativo = mesa.p().estado().ativo[i];
        if (ativo != c.caixasDeNome[i]->isVisible() || (ativo && !c.caixasDeNome[i]->isLocked()))
            return false;
    }
    return true;
}

bool preparo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    for (const CaixaDeTexto* nome : c.caixasDeNome)
        if (!nome->isVisible() || !nome->isEnabled() || nome->isLocked())
            return false;
    // The == ties Jogar to the names in both directions. With five empty boxes Jogar must be
    // disabled; with "Ana" in one of them it must be enabled. Either mismatch means the controls
    // do not show this phase.
    return c.botaoJogar->isVisible() && c.botaoJogar->isEnabled() == algumNome(c) && !c.faixaDeLetras->isVisible()
           && c.velocidade->isEnabled() && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled()
           && !c.caixaDaPalavra->isEnabled() && !mesa.p().relogioDaVez().isEnabled() && !mesa.p().relogioDaAnimacao().isEnabled() && c.travaDaJanela->isEnabled();
}

// O que vale em toda fase de jogo em andamento, fora a animação.
bool vezParada(Mesa& mesa)
{
    // The turn clock is left to the callers, because they disagree on it: escolha, decisao and
    // digitacao need it running, palavraGanha needs it stopped.
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && !c.botaoJogar->isVisible() && !mesa.p().relogioDaAnimacao().isEnabled() && c.travaDaJanela->isEnabled();
}

// The mark is compared by exact pixel: column 0 starts at 60 and each next one 112 further, so
// player 3 needs left() == 396. If the columns move on screen, these two numbers must move with
// them, or no choice of letter will be recognised.
bool escolha(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.faixaDeLetras->isEnabled() && c.faixaDeLetras->hasFocus() && c.marcaDaVez->isVisible()
           && c.marcaDaVez->left() == 60 + 112 * mesa.p().estado().jogadorAtual && mesa.p().relogioDaVez().isEnabled()
           && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled() && !c.caixaDaPalavra->isEnabled();
}

// O foco começa em Digitar, mas Tab e cliques podem levá-lo a outro controle.
bool decisao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.botaoDigitar->isEnabled() && c.botaoContinuar->isEnabled() && !c.faixaDeLetras->isEnabled()
           && mesa.p().relogioDaVez().isEnabled() && !c.caixaDaPalavra->isEnabled() && !(mesa.p().estado().fase == Fase::PalavraGanha);
}

// Unlike decisao, this one insists on focus: the word box must hold it as well as be enabled. An
// enabled box without focus leaves the turn fitting no phase.
bool digitacao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.caixaDaPalavra->isEnabled() && c.caixaDaPalavra->hasFocus() && !c.botaoDigitar->isEnabled()
           && !c.botaoContinuar->isEnabled() && !c.faixaDeLetras->isEnabled() && mesa.p().relogioDaVez().isEnabled();
}

// This starts from elencoFixo and not from vezParada, which demands the animation clock stopped
// and could never hold here. The turn clock and the window lock are not looked at, so neither can
// keep an animation from being recognised.
bool animacao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && mesa.p().relogioDaAnimacao().isEnabled() && !c.botaoJogar->isVisible() && !c.faixaDeLetras->isEnabled()
           && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled() && !c.caixaDaPalavra->isEnabled();
}

// Continuar is enabled here as in decisao; what separates the two is Digitar disabled and the turn
// clock stopped. If both portraits accepted the same controls, fasesQueCabem would return two
// phases.
bool palavraGanha(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.botaoContinuar->isEnabled() && !c.botaoDigitar->isEnabled() && (mesa.p().estado().fase == Fase::PalavraGanha)
           && !c.faixaDeLetras->isEnabled() && !mesa.p().relogioDaVez().isEnabled() && !c.caixaDaPalavra->isEnabled();
}

// vezParada does not serve here either, since it wants Jogar hidden and the end of a game shows it
// again. Jogar is visible in preparo too, but there the strip of letters is hidden and the speed
// bar enabled, the reverse of what elencoFixo asks.
bool fimDeJogo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && c.botaoJogar->isVisible() && !c.faixaDeLetras->isEnabled() && !c.botaoDigitar->isEnabled()
           && !c.botaoContinuar->isEnabled() && !c.caixaDaPalavra->isEnabled() && !mesa.p().relogioDaVez().isEnabled() && !mesa.p().relogioDaAnimacao().isEnabled()
           && c.travaDaJanela->isEnabled();
}

}

const char* nomeDaFase(Fase fase)
{
    // There is no default, so a compiler that warns about switches can point out a phase added to
    // the enum and forgotten here. The "?" is left for a value outside the enum.
    switch (fase) {
    case Fase::Preparo: return "preparo";
    case Fase::Escolha: return "escolha";
    case Fase::Decisao: return "decisão";
    case Fase::Digitacao: return "digitação";
    case Fase::Animacao: return "animação";
    case Fase::PalavraGanha: return "palavra ganha";
    case Fase::FimDeJogo: return "fim de jogo";
    }
    return "?";
}

std::vector<Fase> fasesQueCabem(Mesa& mesa)
{
    const std::pair<Fase, bool (*)(Mesa&)> retratos[] = {
        {Fase::Preparo, preparo},     {Fase::Escolha, escolha},   {Fase::Decisao, decisao},
        {Fase::Digitacao, digitacao}, {Fase::Animacao, animacao}, {Fase::PalavraGanha, palavraGanha},
        {Fase::FimDeJogo, fimDeJogo}};
    std::vector<Fase> cabem;
    // The search does not stop at the first match. Going through the whole table is what lets the
    // caller tell one phase from an overlap, which gives two or more entries, and from a gap,
    // which gives none. A new phase needs its own row, and its portrait must exclude the others.
    for (const auto& [fase, cabe] : retratos)
        if (cabe(mesa))
            cabem.push_back(fase);
    return cabem;
}

std::string retratoDosControles(Mesa& mesa)
{
    const Controles& c = mesa.c();
    const Partida& p = mesa.p();
    const auto sn = [](bool b) { return b ? "s" : "n"; };
    std::ostringstream s;
    // Letters in a group follow the order given in its brackets: "Jogar(vis/hab)=sn" is a button
    // that is visible but disabled.
    s << "Digitar=" << sn(c.botaoDigitar->isEnabled()) << " Continuar=" << sn(c.botaoContinuar->isEnabled())
      << " Jogar(vis/hab)=" << sn(c.botaoJogar->isVisible()) << sn(c.botaoJogar->isEnabled())
      << " faixa(vis/hab/foco)=" << sn(c.faixaDeLetras->isVisible()) << sn(c.faixaDeLetras->isEnabled())
      << sn(c.faixaDeLetras->hasFocus()) << " caixaDaPalavra(hab/foco)=" << sn(c.caixaDaPalavra->isEnabled()) << sn(c.caixaDaPalavra->hasFocus())
      << " relogioDaVez=" << sn(mesa.p().relogioDaVez().isEnabled()) << " relogioDaAnimacao=" << sn(mesa.p().relogioDaAnimacao().isEnabled())
      << " janela=" << sn(c.travaDaJanela->isEnabled()) << " barra=" << sn(c.velocidade->isEnabled())
      << " FimDaRodada=" << sn((p.estado().fase == Fase::PalavraGanha)) << " Jogador=" << int(p.estado().jogadorAtual)
      << " Contagem=" << p.estado().contagem << " Palavra=" << p.estado().palavra.toStdString()
      << " palavraRevelada=" << c.palavraRevelada->caption().toStdString() << " Erros=";
    // An x marks who does not play: errors 2, 0, 0, 1, 0 with player 1 absent come out as
    // "2,0x,0,1,0".
    for (int i = 0; i < 5; ++i)
        s << int(p.estado().erros[i]) << (p.estado().ativo[i] ? "" : "x") << (i < 4 ? "," : "");
    return s.str();
}
