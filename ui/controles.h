// Os controles da janela do jogo, pelos nomes com que a janela os monta e os testes os alcançam.
#pragma once

#include "engine/regras.h"

#include <array>

class CaixaDeFiguras;
class CaixaDeTexto;
class Imagem;
class QImage;
class QPushButton;
class QSlider;
class Rotulo;
class TravaDeEntrada;

struct Controles {
    TravaDeEntrada* travaDaJanela = nullptr;  // a janela do jogo, sem entrada durante a animação

    std::array<CaixaDeTexto*, Regras::Jogadores> caixasDeNome{};  // o nome de cada jogador, um por coluna
    std::array<Imagem*, Regras::Jogadores> forcas{};  // a forca de cada coluna; o clique foca o nome abaixo
    std::array<Imagem*, Regras::Jogadores> enforcados{};  // o enforcado de cada coluna, quando o jogador está fora
    std::array<CaixaDeFiguras*, Regras::Jogadores> caixasDoBoneco{};  // onde o lápis desenha o boneco de cada coluna
    CaixaDeFiguras* faixaDeLetras = nullptr;  // a faixa de letras de A a Z
    const QImage* folhaDeQuadros = nullptr;  // a folha de quadros, sempre escondida

    Imagem* marcaDaVez = nullptr;  // a marca sobre a coluna de quem joga
    Rotulo* numeroDaContagem = nullptr;  // a contagem regressiva, com o rótulo "Tempo:"
    Rotulo* palavraRevelada = nullptr;  // o padrão da palavra revelada
    Rotulo* mensagem = nullptr;  // a mensagem do resultado
    Rotulo* resposta = nullptr;  // a palavra na forma simples, só no modo de revelar a resposta
    std::array<Imagem*, 3> quadrosDoPisca{};  // os quadros do pisca da pista

    QPushButton* botaoDigitar = nullptr;  // "&Digitar a Palavra"
    QPushButton* botaoContinuar = nullptr;  // "&Continuar": passa a vez ou segue para a próxima palavra
    QPushButton* botaoJogar = nullptr;  // "&Jogar": começa um jogo
    CaixaDeTexto* caixaDaPalavra = nullptr;  // onde se digita a palavra
    CaixaDeTexto* caixaDaPista = nullptr;  // a pista, com o rótulo "Pista:"
    QSlider* velocidade = nullptr;  // a velocidade, de 0 a 10
};
