// O que a partida diz a quem a mostra: o estado mudou, um quadro do boneco, uma letra riscada, uma fala, uma falha.
#pragma once

#include <functional>

class QString;
enum class Assunto;

class Vista {
public:
    virtual ~Vista() = default;

    // O estado mudou: os controles passam a mostrar o de agora. Vem antes de cada fala, foco ou aviso,
    // para o que se diz e o que se vê andarem juntos.
    virtual void mostrar() = 0;
    // O foco vai ao controle em que a fase de agora espera o jogador.
    virtual void focarAFase() = 0;
    // O quadro (0 a 3) do estágio no boneco do jogador; só o último fica, os outros somem na repintura.
    virtual void desenharQuadro(int jogador, int estagio, int quadro) = 0;
    // A caixa do boneco do jogador volta ao branco.
    virtual void apagarBoneco(int jogador) = 0;
    // A letra (1 a 26) saiu nesta palavra e fica cinza; na palavra nova, todas voltam ao preto.
    virtual void riscarLetra(int letra) = 0;
    virtual void restaurarLetras() = 0;
    // A frase do leitor de tela, com até quando ela vale; aindaVale, perguntado na hora de a dizer, diz se
    // o estado de então ainda é o que ela conta.
    virtual void anunciar(const QString& frase, Assunto assunto, std::function<bool()> aindaVale) = 0;
    // O som de alerta de uma tecla ou letra recusada.
    virtual void bipar() = 0;
    // O arquivo de nomes falhou: a mensagem é mostrada e o programa fecha.
    virtual void falharArquivoDeNomes(const QString& mensagem) = 0;
    // Não há palavra para sortear: o motivo é mostrado, e o jogo não começa ou acaba.
    virtual void faltarPalavras(const QString& mensagem) = 0;
};
