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
    TravaDeEntrada* Form2 = nullptr;  // a janela do jogo, sem entrada durante a animação

    std::array<CaixaDeTexto*, Regras::Jogadores> Text1{};  // o nome de cada jogador, um por coluna
    std::array<Imagem*, Regras::Jogadores> Image1{};  // a forca de cada coluna; o clique foca o nome abaixo
    std::array<Imagem*, Regras::Jogadores> Image2{};  // o enforcado de cada coluna, quando o jogador está fora
    std::array<CaixaDeFiguras*, Regras::Jogadores> Picture3{};  // onde o lápis desenha o boneco de cada coluna
    CaixaDeFiguras* Picture1 = nullptr;  // a faixa de letras de A a Z
    const QImage* Picture2 = nullptr;  // a folha de quadros, sempre escondida

    Imagem* Image7 = nullptr;  // a marca sobre a coluna de quem joga
    Rotulo* Label3 = nullptr;  // a contagem regressiva, com o rótulo "Tempo:"
    Rotulo* Label4 = nullptr;  // o padrão da palavra revelada
    Rotulo* Label5 = nullptr;  // a mensagem do resultado
    Rotulo* Label6 = nullptr;  // a palavra na forma simples, só no modo de revelar a resposta
    std::array<Imagem*, 3> Image3{};  // os quadros do pisca da pista

    QPushButton* Command1 = nullptr;  // "&Digitar a Palavra"
    QPushButton* Command2 = nullptr;  // "&Continuar": passa a vez ou segue para a próxima palavra
    QPushButton* Command3 = nullptr;  // "&Jogar": começa um jogo
    CaixaDeTexto* Text2 = nullptr;  // onde se digita a palavra
    CaixaDeTexto* Text3 = nullptr;  // a pista, com o rótulo "Pista:"
    QSlider* Slider1 = nullptr;  // a velocidade, de 0 a 10
};
