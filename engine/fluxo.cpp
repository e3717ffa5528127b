// Começo de jogo, palavra nova e passagem da vez de jogador em jogador.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/lance.h"
#include "engine/vista.h"
#include "platform/aleatorio.h"
#include "platform/temporizador.h"

void Partida::sortearPrimeiroJogador()
{
    aleatorio_.semear(relogio());
    const int sorteado = static_cast<int>(Regras::Jogadores * aleatorio_.proximo());
    estado_->jogadorAtual = sorteado >= Regras::Jogadores ? 0 : sorteado;
}

void Partida::contarJogadores()
{
    Estado& e = *estado_;
    e.numJogadores = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        e.ativo[i] = !e.nomes[i].isEmpty();
        e.numJogadores += e.ativo[i];
    }
}

// Só conta: quem joga (ativo) se decide ao ler os nomes e no Jogar.
void Partida::mudarNome(int jogador, const QString& nome)
{
    Estado& e = *estado_;
    apagarAviso();
    e.nomes[jogador] = nome;
    e.numJogadores = 0;
    for (const QString& n : e.nomes)
        e.numJogadores += !n.isEmpty();
    vista_.mostrar();
}

void Partida::iniciarJogo()
{
    Estado& e = *estado_;
    apagarAviso();
    // Sem palavra jogável o jogo não começa, mas os nomes digitados não se perdem.
    if (!sortearPalavra()) {
        if (gravarNomes())
            avisarFaltaDePalavras();
        vista_.mostrar();
        return;
    }
    // A vez começa já: o Jogar sai, e o Digitar e o Continuar se desabilitam, antes de qualquer fala.
    e.fase = Fase::Escolha;
    relogioDaVez_->setEnabled(false);
    relogioDaAnimacao_->setEnabled(false);
    e.mensagemVisivel = false;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        vista_.apagarBoneco(i);
        e.eliminado[i] = false;
        e.erros[i] = 0;
        e.ativo[i] = !e.nomes[i].isEmpty();
        if (e.ativo[i])
            e.nomeTrancado[i] = true;
    }
    e.primeiroJogoComecou = true;
    ++jogos_;
    agendarPista();
    palavraDoComeco_ = true;
    narrar(Lance::JogoNovo);
    if (gravarNomes())
        novaPalavra();
    palavraDoComeco_ = false;
    vista_.mostrar();
}

void Partida::novaPalavra()
{
    Estado& e = *estado_;
    if (!palavraDoComeco_ && !sortearPalavra()) {
        avisarFaltaDePalavras();
        fimDeJogo();
        return;
    }
    e.padrao = QString(e.palavra.size(), '-');
    e.padraoVisivel = true;
    narrar(Lance::PalavraNova);
    e.pistaMostrada.clear();
    if (e.mostrarResposta) {
        e.respostaVisivel = true;
        e.resposta = e.palavra;
    }
    prepararRodada();
}

void Partida::prepararRodada()
{
    Estado& e = *estado_;
    for (int i = 1; i <= Regras::Letras; ++i)
        e.letraLivre[i] = true;
    vista_.restaurarLetras();
    e.acertos = 0;
    e.forcasLevamAoNome = false;
    for (int i = 0; i < Regras::Jogadores; ++i)
        if (!e.ativo[i])
            e.colunaEscondida[i] = true;
    proximoJogador();
}

void Partida::proximoJogador()
{
    Estado& e = *estado_;
    e.contagemVisivel = false;
    e.mensagemVisivel = false;
    do
        e.jogadorAtual = e.jogadorAtual >= Regras::Jogadores - 1 ? 0 : e.jogadorAtual + 1;
    while (e.erros[e.jogadorAtual] >= Regras::EstagioEnforcado || !e.ativo[e.jogadorAtual]);
    e.fase = Fase::Escolha;
    ++vezes_;
    e.marcaVisivel = true;
    e.colunaDaMarca = e.jogadorAtual;
    // Antes do foco: o Orca diz a faixa que recebe o foco antes do que vier depois.
    narrar(Lance::Vez);
    focar();
    e.contagem = Regras::ContagemDaVez;
    relogioDaVez_->setEnabled(true);
    e.contagemNaTela = e.contagem;
    e.contagemVisivel = true;
}

void Partida::fimDeJogo()
{
    relogioDaVez_->setEnabled(false);
    estado_->fase = Fase::FimDeJogo;
    ++vezes_;
    narrar(Lance::FimDeJogo);
}

void Partida::continuar()
{
    Estado& e = *estado_;
    apagarAviso();
    relogioDaAnimacao_->setEnabled(false);
    e.passo = 0;
    const bool palavraGanha = e.fase == Fase::PalavraGanha;
    // O Digitar e o Continuar se desabilitam já, e a vez seguinte começa.
    e.fase = Fase::Escolha;
    if (palavraGanha)
        novaPalavra();
    else
        proximoJogador();
    vista_.mostrar();
}

// O relógio da vez para já aqui, e não só no primeiro quadro: um estouro nesses 600 ms
// cobraria um segundo erro pelo mesmo palpite (palavra errada com a contagem no fim).
// A janela trava já aqui, e não só no primeiro passo: até ele, uma tecla iria ao controle que guarda o
// foco, desabilitado, e se perderia sem bipe nem motivo.
void Partida::iniciarAnimacao()
{
    Estado& e = *estado_;
    e.fase = Fase::Animacao;
    relogioDaVez_->setEnabled(false);
    relogioDaAnimacao_->setEnabled(true);
    e.passo = 0;
    e.bonecoVisivel[e.jogadorAtual] = true;
}
