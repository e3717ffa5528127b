// A partida sozinha, sem janela: a vista gravada, o tempo virtual, o sorteio contado e os arquivos numa
// pasta temporária. Cada ação entra pelo manipulador que a janela chamaria.
#pragma once

#include "aleatoriocontado.h"
#include "exemplos.h"
#include "tempovirtual.h"
#include "vistagravada.h"

#include <QTemporaryDir>
#include <filesystem>
#include <memory>

class Partida;
struct Estado;

class MesaSemJanela {
public:
    explicit MesaSemJanela(const std::vector<Palavra>& palavras = {{"CASA", "CASA"}},
                           const std::array<std::string, 5>& nomes = {"Ana", "Bia", "", "", ""});
    ~MesaSemJanela();

    // A carga da janela: a velocidade inicial, o sorteio do primeiro jogador e os nomes do arquivo.
    // palavrasDoJogador: o banco da pasta é um do jogador, no lugar do instalado.
    void abrir(bool palavrasDoJogador = false);
    void jogar();

    // As fases de uma vez, a partir da partida recém-aberta (abre-a se preciso); falham alto se a
    // partida não chegar lá. O jogador dado precisa ter nome.
    void naVezDe(int jogador);        // escolhendo letra, no começo do jogo
    void decidindo(int jogador = 0);  // depois da primeira letra da palavra, que revela e não completa
    void digitando(int jogador = 0);  // a caixa da palavra aberta, vazia

    // O que o jogador faz.
    void teclar(char32_t tecla);  // na faixa de letras
    void continuar();
    void digitarPalavra();
    // Cada caractere na caixa da palavra, em maiúscula, como a caixa o entrega; o que a partida não toma entra.
    void digitar(const QString& texto);
    void enter();
    void escreverNome(int jogador, const QString& nome);
    void avancar(double segundos);
    // Os quatro quadros de uma animação.
    void animar();

    // O estado posto pelo nome (Armacao).
    void primeiroJogador(int jogador);
    void jogadorDaVez(int jogador);
    void comErros(int jogador, int erros);
    void pistaDevida();
    void pistaMarcadaPara(double segundos);
    void ultimoSegundo();
    void piscando(double segundos);
    void palavraCompleta();
    void fimDeJogo();

    Partida& p() { return *partida_; }
    const Estado& e() const;

    std::filesystem::path pasta() const { return pasta_.path().toStdString(); }
    std::filesystem::path arquivoDeNomes() const { return pasta() / "Nomes.dat"; }
    std::filesystem::path arquivoDePalavras() const { return pasta() / "Zelvo"; }

    QTemporaryDir pasta_;
    TempoVirtual tempo;
    AleatorioContado aleatorio;
    VistaGravada vista;

private:
    std::unique_ptr<Partida> partida_;
};
