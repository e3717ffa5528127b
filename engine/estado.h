// O estado de uma partida, num lugar só: o que o jogo sabe é o que a janela mostra e o leitor de tela diz.
#pragma once

#include "engine/regras.h"

#include <QString>
#include <array>
#include <cstdint>

// A fase da vez: dela a janela tira qual controle aceita o quê.
enum class Fase {
    Preparo,       // antes do primeiro jogo: os nomes e a velocidade se editam
    Escolha,       // a faixa de letras espera a letra do jogador da vez
    Decisao,       // a letra revelou posições: digitar a palavra ou passar a vez
    Digitacao,     // a caixa da palavra espera a palavra inteira
    Animacao,      // o lápis desenha o novo estágio; a janela não aceita nada
    PalavraGanha,  // a palavra acabou, e o Continuar traz a seguinte
    FimDeJogo,     // o Jogar começa outro jogo com o mesmo elenco
};

struct Estado {
    Fase fase = Fase::Preparo;

    // ---- Os jogadores ----
    int jogadorAtual = 0;
    int numJogadores = 0;  // as caixas de nome não vazias, na última contagem
    std::array<QString, Regras::Jogadores> nomes;  // como o jogo os leu do arquivo ou o jogador os escreveu
    std::array<int, Regras::Jogadores> erros{};  // 0 forca limpa, 1–6 erros, 7 enforcado, 8 vencedor
    std::array<bool, Regras::Jogadores> ativo{};  // tinha nome quando o elenco foi lido pela última vez
    std::array<bool, Regras::Jogadores> eliminado{};  // enforcado neste jogo: a coluna mostra o enforcado
    std::array<bool, Regras::Jogadores> nomeTrancado{};
    std::array<bool, Regras::Jogadores> colunaEscondida{};  // sem jogador desde a primeira palavra
    std::array<bool, Regras::Jogadores> bonecoVisivel{};  // a caixa do boneco, da primeira animação à forca
    bool forcasLevamAoNome = true;  // o clique numa forca foca o nome abaixo dela, até a primeira palavra
    bool primeiroJogoComecou = false;  // desde então a faixa aparece e a velocidade não muda mais
    int velocidade = Regras::VelocidadeMinima;

    // ---- A palavra ----
    QString palavra;         // só maiúsculas de A a Z: letras e palpites se comparam com ela
    QString palavraExibida;  // como se escreve, com acentos: as posições reveladas mostram esta
    std::array<QString, Regras::PistasPorPalavra> pistas;
    QString padrao;  // o que se vê da palavra: um "-" por posição escondida
    bool padraoVisivel = false;
    int acertos = 0;  // posições reveladas
    std::array<bool, Regras::Letras + 1> letraLivre{};  // 1 a 26; a posição 0 não se usa
    int letraEscolhida = 0;  // 1 a 26, a última letra jogada
    QString palavraDigitada;  // o que está na caixa da palavra

    // ---- A vez e as pistas ----
    std::int16_t contagem = 0;  // de ContagemDaVez até −1
    std::int16_t contagemNaTela = 0;  // o número que o relógio mostra; fica no 0 quando o tempo estoura com erro
    bool contagemVisivel = false;
    std::int32_t horaPista = 0;  // segundos inteiros: a próxima pista vem no primeiro tique depois dela
    QString pistaMostrada;
    bool pistaJaApareceu = false;  // a caixa da pista se habilita na primeira e fica assim
    double piscarAte = 0;
    int quadroPisca = 0;  // 0 a 2; segue de onde parou na piscada seguinte
    bool piscaVisivel = false;
    int passo = 0;  // o quadro da animação que vem, de 0 a QuadrosDaAnimacao

    // ---- O que a janela mostra além do jogo ----
    bool marcaVisivel = false;
    int colunaDaMarca = 0;  // a marca fica onde a vez começou, também durante a coroa do vencedor
    QString mensagem;  // acerto, derrota ou vitória
    bool mensagemVisivel = false;
    bool mostrarResposta = false;  // o modo do ponto escondido da abertura
    QString resposta;  // a palavra simples, nesse modo
    bool respostaVisivel = false;
};
