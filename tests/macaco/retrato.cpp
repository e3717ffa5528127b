// Os retratos das fases só olham os controles; depois, pixel a pixel, a faixa e a coroa do vencedor.
#include "retrato.h"

#include "invariantes.h"
#include "mesa.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/travadeentrada.h"
#include "ui/cores.h"
#include "ui/folhadequadros.h"
#include "ui/leiaute.h"

#include <QPushButton>
#include <QSlider>
#include <sstream>
#include <vector>

namespace {

// Counts the raw text of the name boxes: a name made only of spaces is not empty and still counts.
// preparo uses the result to decide whether Jogar must be enabled.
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
    // preparo demands the opposite of both conditions, so no set of controls can pass as Preparo
    // and as a phase with the cast fixed.
    if (c.velocidade->isEnabled() || !c.faixaDeLetras->isVisible())
        return false;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        const bool ativo = mesa.p().estado().ativo[i];
        // An absent player's box must be hidden, and its lock is not looked at. A present player's
        // box must be both visible and locked.
        if (ativo != c.caixasDeNome[i]->isVisible() || (ativo && !c.caixasDeNome[i]->isLocked()))
            return false;
    }
    return true;
}

bool preparo(const Controles& c)
{
    for (const CaixaDeTexto* nome : c.caixasDeNome)
        if (!nome->isVisible() || !nome->isEnabled() || nome->isLocked())
            return false;
    // Jogar is compared with algumNome for equality, not just required to be enabled: with five
    // empty boxes it must be disabled, and with one name filled in it must be enabled.
    return c.botaoJogar->isVisible() && c.botaoJogar->isEnabled() == algumNome(c) && !c.faixaDeLetras->isVisible()
           && c.velocidade->isEnabled() && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled()
           && !c.caixaDaPalavra->isEnabled() && c.travaDaJanela->isEnabled();
}

// O que vale em toda fase de jogo em andamento, fora a animação.
bool vezParada(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && !c.botaoJogar->isVisible() && c.travaDaJanela->isEnabled();
}

// The four phases built on vezParada are told apart by what is enabled: the letter strip here,
// Digitar with Continuar in decisao, the word box in digitacao, Continuar alone in palavraGanha.
// Loosening one of these conditions can let two phases fit the same window.
bool escolha(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.faixaDeLetras->isEnabled() && c.faixaDeLetras->hasFocus() && c.marcaDaVez->isVisible()
           && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled() && !c.caixaDaPalavra->isEnabled();
}

// O foco começa em Digitar, mas Tab e cliques podem levá-lo a outro controle.
bool decisao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.botaoDigitar->isEnabled() && c.botaoContinuar->isEnabled()
           && !c.faixaDeLetras->isEnabled() && !c.caixaDaPalavra->isEnabled();
}

// Unlike decisao, focus is part of this portrait: an enabled word box without the keyboard focus
// does not fit.
bool digitacao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.caixaDaPalavra->isEnabled() && c.caixaDaPalavra->hasFocus()
           && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled() && !c.faixaDeLetras->isEnabled();
}

// Cannot build on vezParada, which requires travaDaJanela enabled; here it must be disabled, and
// that alone separates this phase from the others.
bool animacao(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && !c.travaDaJanela->isEnabled() && !c.botaoJogar->isVisible()
           && !c.faixaDeLetras->isEnabled() && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled()
           && !c.caixaDaPalavra->isEnabled();
}

// Differs from decisao only in Digitar, which must be disabled here and enabled there.
bool palavraGanha(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return vezParada(mesa) && c.botaoContinuar->isEnabled() && !c.botaoDigitar->isEnabled()
           && !c.faixaDeLetras->isEnabled() && !c.caixaDaPalavra->isEnabled();
}

// Goes straight to elencoFixo because vezParada requires Jogar hidden, while here it must be back
// on screen.
bool fimDeJogo(Mesa& mesa)
{
    const Controles& c = mesa.c();
    return elencoFixo(mesa) && c.botaoJogar->isVisible() && !c.faixaDeLetras->isEnabled()
           && !c.botaoDigitar->isEnabled() && !c.botaoContinuar->isEnabled() && !c.caixaDaPalavra->isEnabled()
           && c.travaDaJanela->isEnabled();
}

// Tries every portrait instead of stopping at the first that fits, so that conferirJanela can also
// detect a window that fits two phases at once.
std::vector<Fase> fasesQueCabem(Mesa& mesa)
{
    // The lambda only adapts preparo, which takes the controls, to the signature shared by the
    // others, which take the table.
    const std::pair<Fase, bool (*)(Mesa&)> retratos[] = {
        {Fase::Preparo, [](Mesa& m) { return preparo(m.c()); }},
        {Fase::Escolha, escolha},
        {Fase::Decisao, decisao},
        {Fase::Digitacao, digitacao},
        {Fase::Animacao, animacao},
        {Fase::PalavraGanha, palavraGanha},
        {Fase::FimDeJogo, fimDeJogo}};
    std::vector<Fase> cabem;
    for (const auto& [fase, cabe] : retratos)
        if (cabe(mesa))
            cabem.push_back(fase);
    return cabem;
}

// A letra fica cinza exatamente quando foi usada na palavra: nenhum preto sobra nela, e uma letra livre
// não tem cinza algum.
std::string conferirFaixa(Mesa& mesa)
{
    const CaixaDeFiguras* faixa = mesa.c().faixaDeLetras;
    // Letters count from 1 and columns of pixels from 0: letter 3 covers x from 2 * LarguraDaLetra
    // to 3 * LarguraDaLetra - 1 and is reported as 'C'.
    for (int letra = 1; letra <= Regras::Letras; ++letra) {
        int pretos = 0, cinzas = 0;
        for (int x = Leiaute::LarguraDaLetra * (letra - 1); x < Leiaute::LarguraDaLetra * letra; ++x)
            for (int y = 0; y < Leiaute::FaixaDeLetras.height(); ++y) {
                // Only exact colour matches count; a pixel of any other shade enters neither
                // total.
                pretos += faixa->pixel(x, y) == Cores::Preto;
                cinzas += faixa->pixel(x, y) == Cores::CinzaClaro;
            }
        const bool usada = !mesa.p().estado().letraLivre[letra];
        // A cell with neither colour fails in both cases, so a letter that was never painted is
        // caught whether it is used or free.
        if (usada ? (pretos > 0 || cinzas == 0) : (cinzas > 0 || pretos == 0))
            return std::string("a letra ") + char('A' + letra - 1) + (usada ? " foi usada" : " está livre")
                   + " mas tem " + std::to_string(pretos) + " pixels pretos e " + std::to_string(cinzas)
                   + " cinzas";
    }
    return {};
}

// Os rótulos, a marca e o enforcado de cada coluna mostram o que o estado diz.
std::string conferirRotulos(Mesa& mesa)
{
    const Controles& c = mesa.c();
    const Estado& e = mesa.p().estado();
    if (c.palavraRevelada->caption() != e.padrao)
        return "a palavra mostra " + c.palavraRevelada->caption().toStdString() + " e o padrão é "
               + e.padrao.toStdString();
    // The number is compared only while visible, whereas the message below must match in text even
    // when hidden.
    if (c.numeroDaContagem->isVisible() && c.numeroDaContagem->caption() != QString::number(e.contagemNaTela))
        return "o relógio mostra " + c.numeroDaContagem->caption().toStdString();
    if (c.mensagem->isVisible() != e.mensagemVisivel || c.mensagem->caption() != e.mensagem)
        return "a mensagem mostra " + c.mensagem->caption().toStdString();
    if (c.marcaDaVez->isVisible()
        && c.marcaDaVez->left() != Leiaute::naColuna(Leiaute::MarcaDaVez, e.colunaDaMarca).left())
        return "a marca está em x " + std::to_string(c.marcaDaVez->left()) + ", e não sobre a coluna "
               + std::to_string(e.colunaDaMarca);
    for (int i = 0; i < Regras::Jogadores; ++i)
        if (c.enforcados[i]->isVisible() != e.eliminado[i])
            return "a coluna " + std::to_string(i) + (e.eliminado[i] ? " não mostra" : " mostra") + " o enforcado";
    return {};
}

// Ao fim de um jogo com vencedor: a coroa numa caixa limpa, mais abaixo, como o último quadro do estágio do
// vencedor na folha.
std::string conferirCoroa(Mesa& mesa)
{
    const Controles& c = mesa.c();
    const Estado& e = mesa.p().estado();
    // The winner is taken to be the current player, so the check depends on the turn staying with
    // the winner once the game is over.
    const int vencedor = e.jogadorAtual;
    // During the animation the last frame is not yet due, so the comparison waits for the phase to
    // change.
    if (e.erros[vencedor] != Regras::EstagioVencedor || e.fase == Fase::Animacao)
        return {};
    const QImage& caixa = c.caixasDoBoneco[vencedor]->desenhoMantido();
    // Frames count from 0, so the last one is QuadrosPorEstagio - 1.
    const QImage coroa =
        c.folhaDeQuadros->copy(FolhaDeQuadros::quadro(Regras::EstagioVencedor, FolhaDeQuadros::QuadrosPorEstagio - 1));
    for (int y = 0; y < Leiaute::DeslocamentoDoVencedor; ++y)
        for (int x = 0; x < caixa.width(); ++x)
            if (caixa.pixel(x, y) != Cores::Branco)
                return "sobrou desenho acima da coroa do vencedor";
    // QImage treats images of different formats as different, hence the conversion before
    // comparing. Only an area the size of the crown is compared.
    if (caixa.copy(0, Leiaute::DeslocamentoDoVencedor, coroa.width(), coroa.height()).convertToFormat(coroa.format())
        != coroa)
        return "a caixa do vencedor não mostra a coroa";
    return {};
}

std::string retratoDosControles(Mesa& mesa)
{
    const Controles& c = mesa.c();
    const auto sn = [](bool b) { return b ? "s" : "n"; };
    std::ostringstream s;
    s << "Digitar=" << sn(c.botaoDigitar->isEnabled()) << " Continuar=" << sn(c.botaoContinuar->isEnabled())
      << " Jogar(vis/hab)=" << sn(c.botaoJogar->isVisible()) << sn(c.botaoJogar->isEnabled())
      << " faixa(vis/hab/foco)=" << sn(c.faixaDeLetras->isVisible()) << sn(c.faixaDeLetras->isEnabled())
      << sn(c.faixaDeLetras->hasFocus()) << " caixaDaPalavra(hab/foco)=" << sn(c.caixaDaPalavra->isEnabled())
      << sn(c.caixaDaPalavra->hasFocus()) << " janela=" << sn(c.travaDaJanela->isEnabled())
      << " velocidade=" << sn(c.velocidade->isEnabled())
      << " palavraRevelada=" << c.palavraRevelada->caption().toStdString() << "; " << retratoDoEstado(mesa.p());
    return s.str();
}

}

// Runs from the general to the particular and keeps the first failure: the phase, then the strip,
// the labels and the crown.
std::string conferirJanela(Mesa& mesa)
{
    const Fase fase = mesa.p().estado().fase;
    const std::vector<Fase> fases = fasesQueCabem(mesa);
    std::string falha;
    // Equality with a one-element list rejects three cases at once: no phase fits, another one
    // fits, or several do.
    if (fases != std::vector<Fase>{fase}) {
        falha = std::string("a fase é ") + nomeDaFase(fase) + " e os controles cabem em:";
        for (Fase f : fases)
            falha += std::string(" ") + nomeDaFase(f);
        if (fases.empty())
            falha += " nenhuma";
    }
    // The strip is hidden in Preparo, so its pixels are compared only when it is on screen.
    if (falha.empty() && mesa.c().faixaDeLetras->isVisible())
        falha = conferirFaixa(mesa);
    if (falha.empty())
        falha = conferirRotulos(mesa);
    if (falha.empty())
        falha = conferirCoroa(mesa);
    // The portrait of the controls is added only to a failure, because the caller takes an empty
    // string as success.
    return falha.empty() ? falha : falha + " [" + retratoDosControles(mesa) + "]";
}
