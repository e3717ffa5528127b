// A janela do jogo montada para teste: tempo virtual, bipe contado e uma pasta temporária.
#pragma once

#include "aleatoriocontado.h"
#include "anunciadorgravado.h"
#include "areadetrabalhogravada.h"
#include "bipecontado.h"
#include "bytes.h"
#include "exemplos.h"
#include "tempovirtual.h"
#include "ui/form2.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class Form1;
class Partida;

class Mesa {
public:
    explicit Mesa(const std::vector<Palavra>& palavras = {{"CASA", "CASA"}},
                  const std::array<std::string, 5>& nomes = {"Ana", "Bia", "", "", ""});

    // Cria a janela do jogo, roda a sequência de carga e a mostra.
    void abrir();
    // O mesmo pela abertura, como o programa começa: apertarOk recebe a abertura já mostrada.
    void abrirPelaAbertura(const std::function<void(Form1&)>& apertarOk);
    // Fecha a janela do jogo, como quem encerra o programa: nada é gravado.
    void fechar();
    // Outra janela toma o foco por um tempo, e o jogo volta a ser a janela ativa.
    void desfocar(double segundos);
    void jogar();  // clique em Jogar

    // As fases de uma vez, a partir da janela recém-aberta (abre-a se preciso); falham alto se a
    // partida não chegar lá. O jogador dado precisa ter nome.
    void naVezDe(int jogador);       // escolhendo letra, no começo do jogo
    void decidindo(int jogador = 0);  // depois da primeira letra da palavra, que revela e não completa
    void digitando(int jogador = 0);  // a caixa da palavra aberta, vazia

    // O estado do jogo posto pelo nome, para o teste dizer o que arma e não em que variável.
    void primeiroJogador(int jogador);       // a vez do próximo jogo começa nele (precisa ter nome)
    void jogadorDaVez(int jogador);          // no meio do jogo, a vez passa a ser dele sem mais nada
    void comErros(int jogador, int erros);   // o boneco dele já neste estágio
    void pistaDevida();                      // o próximo tique do relógio mostra uma pista
    void pistaMarcadaPara(double segundos);  // a hora da próxima pista, daqui a tantos segundos
    void ultimoSegundo();                    // o próximo tique do relógio esgota o tempo da vez
    void piscando(double segundos);          // a seta da pista pisca por tantos segundos a partir de agora
    void palavraCompleta();                  // a palavra acabou e o Continuar leva à seguinte
    void fimDeJogo();                        // o jogo acabou e o Jogar começa outro
    void revelandoAResposta();               // o modo do ponto escondido da abertura

    Partida& p() { return janela->partida(); }
    const Controles& c() const { return janela->controles(); }
    void processar();
    void avancar(double segundos);

    std::filesystem::path pasta() const { return pasta_.path().toStdString(); }
    std::filesystem::path arquivoDeNomes() const { return pasta() / "Nomes.dat"; }
    std::filesystem::path arquivoDePalavras() const { return pasta() / "Zelvo"; }
    // O banco instalado, quando o de arquivoDePalavras() faz o papel de um do jogador.
    std::optional<std::filesystem::path> palavrasInstaladas;

    void ouvirFalhas(Form2& jogo);

    QTemporaryDir pasta_;
    TempoVirtual tempo;
    AleatorioContado aleatorio;
    BipeContado bipe;
    AreaDeTrabalhoGravada areaDeTrabalho;
    AnunciadorGravado anunciador;
    std::unique_ptr<Form2> janela;
    QStringList falhasDeNomes;
    QStringList faltasDePalavras;
};
