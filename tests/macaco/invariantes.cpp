// A fase e os relógios, os jogadores, a palavra, a contagem, o vencedor e o jogo sempre com saída.
#include "invariantes.h"

#include "engine/partida.h"
#include "platform/temporizador.h"

#include <sstream>

namespace {

// PalavraGanha stays out: the game is still going, but nobody is racing the clock.
// conferirRelogios and conferirMarca both rest on this list, so adding a phase here also demands a
// running turn clock and a visible mark in it.
bool vezCorrendo(Fase fase)
{
    return fase == Fase::Escolha || fase == Fase::Decisao || fase == Fase::Digitacao;
}

// O relógio da vez corre exatamente quando alguém tem a vez; o da animação, exatamente na animação. Sem
// relógio correndo, alguém tem de poder mexer: escrever um nome, Jogar ou Continuar.
std::string conferirRelogios(const Partida& p)
{
    const Estado& e = p.estado();
    // Comparing the two booleans with != catches both faults, a clock running when it should not
    // and one stopped when it should run; the message then says which it was.
    if (p.relogioDaVez().isEnabled() != vezCorrendo(e.fase))
        return std::string("o relógio da vez ") + (p.relogioDaVez().isEnabled() ? "corre" : "está parado") + " na "
               + nomeDaFase(e.fase);
    if (p.relogioDaAnimacao().isEnabled() != (e.fase == Fase::Animacao))
        return std::string("o relógio da animação ") + (p.relogioDaAnimacao().isEnabled() ? "corre" : "está parado")
               + " na " + nomeDaFase(e.fase);
    if (e.fase == Fase::FimDeJogo && e.numJogadores == 0)
        return "o jogo acabou sem ninguém para jogar de novo";
    return {};
}

// Só o vencedor chega ao estágio 8, e só quem foi à forca está fora do jogo.
std::string conferirJogadores(const Partida& p)
{
    const Estado& e = p.estado();
    const int atual = e.jogadorAtual;
    const bool animando = e.fase == Fase::Animacao;
    // Counts the others still in play, never the current player. It is read only at the end, to
    // decide whether a winner is possible.
    int vivos = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        const std::string quem = "o jogador " + std::to_string(i);
        // The range is checked before the test for absent players, so it holds for them too.
        if (e.erros[i] < 0 || e.erros[i] > Regras::EstagioVencedor)
            return quem + " está no estágio " + std::to_string(e.erros[i]);
        if (!e.ativo[i]) {
            if (e.eliminado[i])
                return quem + ", que não joga, foi à forca";
            continue;
        }
        if (e.erros[i] == Regras::EstagioVencedor && i != atual)
            return quem + " tem o estágio do vencedor sem ser o da vez";
        // While the animation runs, the current player may already have reached the hanged stage
        // without being out yet. If player 2 gets there, eliminado[2] must still be false during
        // the animation and true in whatever phase follows. For anyone else the two go together at
        // once.
        const bool enforcado = e.erros[i] == Regras::EstagioEnforcado && !(i == atual && animando);
        if (enforcado != e.eliminado[i])
            return quem + " tem o estágio " + std::to_string(e.erros[i]) + (e.eliminado[i] ? " e" : " e não")
                   + " está fora do jogo";
        vivos += e.erros[i] < Regras::EstagioEnforcado && i != atual;
    }
    // In these two phases nobody has the turn, so the tests on the current player do not apply.
    // The ones in the loop above have already been made.
    if (e.fase == Fase::Preparo || e.fase == Fase::FimDeJogo)
        return {};
    if (!e.ativo[atual])
        return "o jogador da vez, " + std::to_string(atual) + ", não joga";
    // The hanged stage is allowed to the current player only during the animation; in the other
    // phases of a turn the limit is one less. The winner's stage lies past both limits and passes
    // only while animating with vivos at 0, that is, with no rival left.
    const int limite = animando ? Regras::EstagioEnforcado : Regras::EstagioEnforcado - 1;
    if (e.erros[atual] <= limite || (animando && e.erros[atual] == Regras::EstagioVencedor && vivos == 0))
        return {};
    return "o jogador da vez, " + std::to_string(atual) + ", está no estágio " + std::to_string(e.erros[atual])
           + " na " + nomeDaFase(e.fase);
}

// Quem tem a vez tem a marca sobre a sua coluna.
std::string conferirMarca(const Estado& e)
{
    if (vezCorrendo(e.fase) && (!e.marcaVisivel || e.colunaDaMarca != e.jogadorAtual))
        return "a marca não está sobre a coluna do jogador da vez, " + std::to_string(e.jogadorAtual);
    return {};
}

// O padrão mostra a exibição exatamente onde a letra da posição já foi usada, e os acertos contam essas
// posições.
std::string conferirPadrao(const Estado& e)
{
    if (!e.padraoVisivel || e.palavra.isEmpty())
        return {};
    // This must come before the loop, which uses one index for both strings: a pattern longer than
    // the word would read past its end.
    if (e.padrao.size() != e.palavra.size())
        return "o padrão " + e.padrao.toStdString() + " não tem o tamanho da palavra " + e.palavra.toStdString();
    int reveladas = 0;
    for (qsizetype i = 0; i < e.padrao.size(); ++i) {
        // Letter slots start at 1: 'A' is 1, 'C' is 3 and 'Z' is 26. The word must therefore be in
        // plain capitals, with any accents only in palavraExibida. For AGUA shown as ÁGUA, with
        // only A used, the pattern must be "Á--A" and acertos 2, since a repeated letter counts
        // once per position.
        const bool usada = !e.letraLivre[e.palavra[i].unicode() - u'A' + 1];
        reveladas += usada;
        if (e.padrao[i] != (usada ? e.palavraExibida[i] : QChar('-')))
            return "o padrão " + e.padrao.toStdString() + " não bate com as letras usadas de "
                   + e.palavra.toStdString();
    }
    if (reveladas != e.acertos)
        return "o padrão tem " + std::to_string(reveladas) + " posições reveladas e os acertos são "
               + std::to_string(e.acertos);
    return {};
}

std::string conferirContagem(const Estado& e)
{
    // The internal count may go down to -1, one below the lowest number the screen may show. The
    // number on screen is judged only while it is visible.
    if (e.contagem < -1 || e.contagem > Regras::ContagemDaVez)
        return "a contagem está em " + std::to_string(e.contagem);
    if (e.contagemVisivel && (e.contagemNaTela < 0 || e.contagemNaTela > Regras::ContagemDaVez))
        return "o relógio mostra " + std::to_string(e.contagemNaTela);
    return {};
}

// O vencedor tem a mensagem com o seu nome em maiúsculas.
std::string conferirVencedor(const Estado& e)
{
    const int vencedor = e.jogadorAtual;
    if (e.erros[vencedor] != Regras::EstagioVencedor)
        return {};
    // The space after the name is part of the test: for "Ana" the message must begin "Você Venceu,
    // ANA ", so one addressed to ANABELA does not pass.
    if (!e.mensagemVisivel || !e.mensagem.startsWith("Você Venceu, " + e.nomes[vencedor].toUpper() + " "))
        return "o vencedor " + std::to_string(vencedor) + " não tem a mensagem: " + e.mensagem.toStdString();
    return {};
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

std::string conferirInvariantes(const Partida& partida)
{
    const Estado& e = partida.estado();
    // The six checks have all run before the loop looks at the first result, so none may count on
    // an earlier one having passed: conferirVencedor indexes by jogadorAtual even when
    // conferirJogadores has found a fault. The order of the list only decides which reason is
    // reported when several fail.
    for (const std::string& motivo : {conferirRelogios(partida), conferirJogadores(partida), conferirMarca(e),
                                      conferirPadrao(e), conferirContagem(e), conferirVencedor(e)})
        if (!motivo.empty())
            return motivo + " [" + retratoDoEstado(partida) + "]";
    return {};
}

std::string retratoDoEstado(const Partida& partida)
{
    const Estado& e = partida.estado();
    const auto sn = [](bool b) { return b ? "s" : "n"; };
    std::ostringstream s;
    s << "fase=" << nomeDaFase(e.fase) << " relogioDaVez=" << sn(partida.relogioDaVez().isEnabled())
      << " relogioDaAnimacao=" << sn(partida.relogioDaAnimacao().isEnabled()) << " jogador=" << e.jogadorAtual
      << " contagem=" << e.contagem << " palavra=" << e.palavra.toStdString() << " padrao=" << e.padrao.toStdString()
      << " erros=";
    // The same notation as the list above it in the failure message is not repeated per player: an
    // x after the number means that column has no player, and its stage should be read as idle.
    for (int i = 0; i < Regras::Jogadores; ++i)
        s << e.erros[i] << (e.ativo[i] ? "" : "x") << (i < Regras::Jogadores - 1 ? "," : "");
    return s.str();
}
