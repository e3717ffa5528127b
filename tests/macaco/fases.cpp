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

bool algumNome(const Controles& c)
{
    for (const CaixaDeTexto* nome : c.Text1)
        if (!nome->text().isEmpty())
            return true;
    return false;
}

// Depois do primeiro jogo: elenco e velocidade fixos, colunas ausentes escondidas.
bool elencoFixo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    if (c.Slider1->isEnabled() || !c.Picture1->isVisible())
        return false;
    for (int i = 0; i < 5; ++i) {
        const bool ativo = mesa.p().estado().ativo[i];
        if (ativo != c.Text1[i]->isVisible() || (ativo && !c.Text1[i]->isLocked()))
            return false;
    }
    return true;
}

bool preparo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    for (const CaixaDeTexto* nome : c.Text1)
        if (!nome->isVisible() || !nome->isEnabled() || nome->isLocked())
            return false;
    return c.Command3->isVisible() && c.Command3->isEnabled() == algumNome(c) && !c.Picture1->isVisible()
           && c.Slider1->isEnabled() && !c.Command1->isEnabled() && !c.Command2->isEnabled()
           && !c.Text2->isEnabled() && !mesa.p().relogioDaVez().isEnabled() && !mesa.p().relogioDaAnimacao().isEnabled() && c.Form2->isEnabled();
}

// O que vale em toda fase de jogo em andamento, fora a animação.
bool vezParada(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && !c.Command3->isVisible() && !mesa.p().relogioDaAnimacao().isEnabled() && c.Form2->isEnabled();
}

bool escolha(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.Picture1->isEnabled() && c.Picture1->hasFocus() && c.Image7->isVisible()
           && c.Image7->left() == 60 + 112 * mesa.p().estado().jogadorAtual && mesa.p().relogioDaVez().isEnabled()
           && !c.Command1->isEnabled() && !c.Command2->isEnabled() && !c.Text2->isEnabled();
}

// O foco começa em Digitar, mas Tab e cliques podem levá-lo a outro controle.
bool decisao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.Command1->isEnabled() && c.Command2->isEnabled() && !c.Picture1->isEnabled()
           && mesa.p().relogioDaVez().isEnabled() && !c.Text2->isEnabled() && !(mesa.p().estado().fase == Fase::PalavraGanha);
}

bool digitacao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.Text2->isEnabled() && c.Text2->hasFocus() && !c.Command1->isEnabled()
           && !c.Command2->isEnabled() && !c.Picture1->isEnabled() && mesa.p().relogioDaVez().isEnabled();
}

bool animacao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && mesa.p().relogioDaAnimacao().isEnabled() && !c.Command3->isVisible() && !c.Picture1->isEnabled()
           && !c.Command1->isEnabled() && !c.Command2->isEnabled() && !c.Text2->isEnabled();
}

bool palavraGanha(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.Command2->isEnabled() && !c.Command1->isEnabled() && (mesa.p().estado().fase == Fase::PalavraGanha)
           && !c.Picture1->isEnabled() && !mesa.p().relogioDaVez().isEnabled() && !c.Text2->isEnabled();
}

bool fimDeJogo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && c.Command3->isVisible() && !c.Picture1->isEnabled() && !c.Command1->isEnabled()
           && !c.Command2->isEnabled() && !c.Text2->isEnabled() && !mesa.p().relogioDaVez().isEnabled() && !mesa.p().relogioDaAnimacao().isEnabled()
           && c.Form2->isEnabled();
}

}

const char* nomeDaFase(Fase fase)
{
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
    s << "Digitar=" << sn(c.Command1->isEnabled()) << " Continuar=" << sn(c.Command2->isEnabled())
      << " Jogar(vis/hab)=" << sn(c.Command3->isVisible()) << sn(c.Command3->isEnabled())
      << " faixa(vis/hab/foco)=" << sn(c.Picture1->isVisible()) << sn(c.Picture1->isEnabled())
      << sn(c.Picture1->hasFocus()) << " Text2(hab/foco)=" << sn(c.Text2->isEnabled()) << sn(c.Text2->hasFocus())
      << " Timer1=" << sn(mesa.p().relogioDaVez().isEnabled()) << " Timer2=" << sn(mesa.p().relogioDaAnimacao().isEnabled())
      << " janela=" << sn(c.Form2->isEnabled()) << " barra=" << sn(c.Slider1->isEnabled())
      << " FimDaRodada=" << sn((p.estado().fase == Fase::PalavraGanha)) << " Jogador=" << int(p.estado().jogadorAtual)
      << " Contagem=" << p.estado().contagem << " Palavra=" << p.estado().palavra.toStdString()
      << " Label4=" << c.Label4->caption().toStdString() << " Erros=";
    for (int i = 0; i < 5; ++i)
        s << int(p.estado().erros[i]) << (p.estado().ativo[i] ? "" : "x") << (i < 4 ? "," : "");
    return s.str();
}
