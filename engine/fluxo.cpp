// Começo de jogo, palavra nova e passagem da vez de jogador em jogador.
#include "engine/partida.h"

#include "engine/cores.h"
#include "platform/aleatorio.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

#include <QPushButton>
#include <QSlider>

void Partida::SortearPrimeiroJogador()
{
    aleatorio_.semear(Relogio());
    const int sorteado = static_cast<int>(Regras::Jogadores * aleatorio_.proximo());
    JogadorAtual = sorteado >= Regras::Jogadores ? 0 : static_cast<std::uint8_t>(sorteado);
}

void Partida::ContarJogadores()
{
    NumJogadores = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        Ativo[i] = !c_.Text1[i]->text().isEmpty();
        NumJogadores += Ativo[i];
    }
    c_.Command3->setEnabled(NumJogadores != 0);
}

void Partida::Text1_Change()
{
    NumJogadores = 0;
    for (const CaixaDeTexto* nome : c_.Text1)
        NumJogadores += !nome->text().isEmpty();
    c_.Command3->setEnabled(NumJogadores != 0);
}

void Partida::IniciarJogo()
{
    // Sem palavra jogável o jogo não começa, mas os nomes digitados não se perdem.
    if (!sortearPalavra()) {
        if (gravarNomesNoArquivo())
            avisarFaltaDePalavras();
        return;
    }
    c_.Command3->setVisible(false);
    c_.Timer1->setEnabled(false);
    c_.Timer2->setEnabled(false);
    c_.Command1->setEnabled(false);
    c_.Command2->setEnabled(false);
    c_.Label5->setVisible(false);
    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.Picture3[i]->limpar();
        c_.Image2[i]->setVisible(false);
        Erros[i] = 0;
        Ativo[i] = !c_.Text1[i]->text().isEmpty();
        if (Ativo[i])
            c_.Text1[i]->setLocked(true);
    }
    c_.Picture1->setVisible(true);
    c_.Slider1->setEnabled(false);
    agendarPista();
    palavraDoComeco_ = true;
    narrar(Lance::JogoNovo);
    GravarNomes();
    palavraDoComeco_ = false;
}

void Partida::NovaPalavra()
{
    if (!palavraDoComeco_ && !sortearPalavra()) {
        avisarFaltaDePalavras();
        FimDeJogo();
        return;
    }
    c_.Label4->setCaption(QString(Palavra.size(), '-'));
    c_.Label4->setVisible(true);
    narrar(Lance::PalavraNova);
    c_.Text3->setText(QString());
    if (MostrarResposta) {
        c_.Label6->setVisible(true);
        c_.Label6->setCaption(Palavra);
    }
    PrepararRodada();
}

void Partida::PrepararRodada()
{
    for (int i = 1; i <= Regras::Letras; ++i)
        LetraLivre[i] = true;
    // x de 0 a 420 e y de 0 a 23: o que passa da caixa não existe.
    c_.Picture1->trocarCor(QRect(QPoint(0, 0), QPoint(420, 23)), Cores::CinzaClaro, Cores::Preto);
    Acertos = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.Image1[i]->setEnabled(false);
        if (!Ativo[i]) {
            c_.Text1[i]->setVisible(false);
            c_.Image1[i]->setVisible(false);
        }
    }
    ProximoJogador();
}

void Partida::ProximoJogador()
{
    c_.Label3->setVisible(false);
    c_.Label5->setVisible(false);
    do
        JogadorAtual = JogadorAtual >= Regras::Jogadores - 1 ? 0 : JogadorAtual + 1;
    while (Erros[JogadorAtual] >= Regras::EstagioEnforcado || !Ativo[JogadorAtual]);
    c_.Form2->setEnabled(true);
    c_.Image7->setVisible(true);
    c_.Image7->setLeft(JogadorAtual * Regras::DistanciaEntreColunas + Regras::MarcaNaPrimeiraColuna);
    c_.Picture1->setEnabled(true);
    // Antes do foco: o Orca diz a faixa que recebe o foco antes do que vier depois.
    narrar(Lance::Vez);
    c_.Picture1->setFocus();
    Contagem = Regras::ContagemDaVez;
    c_.Timer1->setEnabled(true);
    c_.Label3->setCaption(QString::number(Contagem));
    c_.Label3->setVisible(true);
}

void Partida::FimDeJogo()
{
    c_.Timer1->setEnabled(false);
    c_.Form2->setEnabled(true);
    c_.Command2->setEnabled(false);
    c_.Command1->setEnabled(false);
    c_.Picture1->setEnabled(false);
    c_.Command3->setVisible(true);
    narrar(Lance::FimDeJogo);
}

void Partida::Continuar()
{
    c_.Timer2->setEnabled(false);
    Passo = 0;
    c_.Command2->setEnabled(false);
    c_.Command1->setEnabled(false);
    if (!FimDaRodada) {
        ProximoJogador();
    } else {
        FimDaRodada = false;
        NovaPalavra();
    }
}

// O relógio da vez para já aqui, e não só no primeiro quadro: um estouro nesses 600 ms
// cobraria um segundo erro pelo mesmo palpite (palavra errada com a contagem no fim).
// A janela trava já aqui, e não só no primeiro passo: até ele, uma tecla iria ao controle que guarda o
// foco, desabilitado, e se perderia sem bipe nem motivo.
void Partida::IniciarAnimacao()
{
    c_.Form2->setEnabled(false);
    c_.Timer1->setEnabled(false);
    c_.Timer2->setEnabled(true);
    Passo = 0;
    c_.Picture3[JogadorAtual]->setVisible(true);
}
