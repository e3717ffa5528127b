// A janela do jogo como vista da partida: cada controle tirado do estado e da fase, os quadros do boneco, a
// faixa de letras, as falas e os avisos.
#include "ui/form2.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/anunciador.h"
#include "platform/bipe.h"
#include "platform/caixademensagem.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/travadeentrada.h"
#include "ui/cores.h"
#include "ui/folhadequadros.h"
#include "ui/leiaute.h"
#include "ui/titulo.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScopedValueRollback>

static_assert(FolhaDeQuadros::QuadrosPorEstagio == Regras::QuadrosDaAnimacao);

namespace {

void escrever(CaixaDeTexto* caixa, const QString& texto)
{
    if (caixa->text() != texto)
        caixa->setText(texto);
}

}

void Form2::mostrar()
{
    mostrarOEstado();
}

// Cada controle, do estado: a fase diz quem aceita entrada; o resto, o que aparece. Mudar um controle
// para o que ele já é não faz nada no Qt, nem avisa ninguém.
void Form2::mostrarOEstado()
{
    const Estado& e = partida_->estado();
    const QScopedValueRollback mostrando(mostrando_, true);
    for (int i = 0; i < Regras::Jogadores; ++i) {
        escrever(c_.caixasDeNome[i], e.nomes[i]);
        c_.caixasDeNome[i]->setLocked(e.nomeTrancado[i]);
        c_.caixasDeNome[i]->setVisible(!e.colunaEscondida[i]);
        c_.forcas[i]->setVisible(!e.colunaEscondida[i]);
        c_.forcas[i]->setEnabled(e.forcasLevamAoNome);
        c_.enforcados[i]->setVisible(e.eliminado[i]);
        c_.caixasDoBoneco[i]->setVisible(e.bonecoVisivel[i]);
    }
    c_.marcaDaVez->setVisible(e.marcaVisivel);
    c_.marcaDaVez->setLeft(Leiaute::naColuna(Leiaute::MarcaDaVez, e.colunaDaMarca).left());
    c_.numeroDaContagem->setCaption(QString::number(e.contagemNaTela));
    c_.numeroDaContagem->setVisible(e.contagemVisivel);
    c_.palavraRevelada->setCaption(e.padrao);
    c_.palavraRevelada->setVisible(e.padraoVisivel);
    c_.mensagem->setCaption(e.mensagem);
    c_.mensagem->setVisible(e.mensagemVisivel);
    c_.resposta->setCaption(e.resposta);
    c_.resposta->setVisible(e.respostaVisivel);
    c_.aviso->setCaption(e.aviso);
    c_.aviso->setVisible(!e.aviso.isEmpty());
    for (int q = 0; q < Regras::QuadrosDoPisca; ++q)
        c_.quadrosDoPisca[q]->setVisible(e.piscaVisivel && e.quadroPisca == q);

    const bool preparando = e.fase == Fase::Preparo || e.fase == Fase::FimDeJogo;
    if (preparando)
        faixaJaFocada_ = false;
    c_.botaoJogar->setVisible(preparando);
    c_.botaoJogar->setEnabled(e.numJogadores != 0);
    c_.botaoDigitar->setEnabled(e.fase == Fase::Decisao);
    c_.botaoContinuar->setEnabled(e.fase == Fase::Decisao || e.fase == Fase::PalavraGanha);
    escrever(c_.caixaDaPalavra, e.palavraDigitada);
    c_.caixaDaPalavra->setEnabled(e.fase == Fase::Digitacao);
    escrever(c_.caixaDaPista, e.pistaMostrada);
    c_.caixaDaPista->setEnabled(e.pistaJaApareceu);
    c_.caixaDaPista->setLocked(e.pistaJaApareceu);
    c_.velocidade->setEnabled(!e.primeiroJogoComecou);
    c_.faixaDeLetras->setVisible(e.primeiroJogoComecou);
    c_.faixaDeLetras->setEnabled(e.fase == Fase::Escolha);
    c_.travaDaJanela->setEnabled(e.fase != Fase::Animacao);
}

void Form2::focarAFase()
{
    switch (partida_->estado().fase) {
    case Fase::Escolha:
        // Os 4 s da descrição, a cada vez que a faixa volta ao foco, tomariam o começo da vez.
        c_.faixaDeLetras->setAccessibleDescription(faixaJaFocada_ ? QString() : QString(DescricaoDaFaixa));
        faixaJaFocada_ = true;
        c_.faixaDeLetras->setFocus();
        break;
    case Fase::Decisao:
        c_.botaoDigitar->setFocus();
        break;
    case Fase::Digitacao:
        c_.caixaDaPalavra->setFocus();
        break;
    case Fase::PalavraGanha:
        c_.botaoContinuar->setFocus();
        break;
    case Fase::Preparo:
    case Fase::Animacao:
    case Fase::FimDeJogo:
        break;
    }
}

// Os três primeiros quadros vão só para a tela; o último fica no desenho mantido da caixa.
void Form2::desenharQuadro(int jogador, int estagio, int quadro)
{
    CaixaDeFiguras* caixa = c_.caixasDoBoneco[jogador];
    caixa->setAutoRedraw(quadro == FolhaDeQuadros::QuadrosPorEstagio - 1);
    caixa->copiar(*c_.folhaDeQuadros, FolhaDeQuadros::quadro(estagio, quadro), 0,
                  estagio == Regras::EstagioVencedor ? Leiaute::DeslocamentoDoVencedor : 0);
}

void Form2::apagarBoneco(int jogador)
{
    c_.caixasDoBoneco[jogador]->limpar();
}

void Form2::riscarLetra(int letra)
{
    const int x = Leiaute::LarguraDaLetra * (letra - 1);
    c_.faixaDeLetras->trocarCor(QRect(QPoint(x, Leiaute::PrimeiraLinhaDaLetra),
                                      QPoint(x + Leiaute::LarguraDaLetra, Leiaute::UltimaLinhaDaLetra)),
                                Cores::Preto, Cores::CinzaClaro);
}

void Form2::restaurarLetras()
{
    c_.faixaDeLetras->trocarCor(Leiaute::AreaDaFaixaRestaurada, Cores::CinzaClaro, Cores::Preto);
}

void Form2::anunciar(const QString& frase, Assunto assunto, std::function<bool()> aindaVale)
{
    anunciador_.anunciar(frase, assunto, std::move(aindaVale));
}

void Form2::bipar()
{
    bipe_.tocar();
}

void Form2::falharArquivoDeNomes(const QString& mensagem)
{
    falhou_ = true;
    if (aoFalharArquivoDeNomes) {
        aoFalharArquivoDeNomes(mensagem);
        return;
    }
    mostrarMensagem(this, Gravidade::Erro, TituloDasJanelas, mensagem);
    QCoreApplication::exit(1);
}

// Sem gerenciador de janelas, ninguém devolve o teclado quando a mensagem fecha: a janela o toma.
void Form2::faltarPalavras(const QString& mensagem)
{
    if (aoFaltarPalavras) {
        aoFaltarPalavras(mensagem);
        return;
    }
    mostrarMensagem(this, Gravidade::Aviso, TituloDasJanelas, mensagem);
    activateWindow();
}
