// Os controles da janela do jogo, pelos nomes com que o jogo os trata; a janela os preenche.
#pragma once

#include <array>

class CaixaDeFiguras;
class CaixaDeTexto;
class Imagem;
class QImage;
class QPushButton;
class QSlider;
class Rotulo;
class Temporizador;
class TravaDeEntrada;

struct Controles {
    TravaDeEntrada* Form2 = nullptr;

    std::array<CaixaDeTexto*, 5> Text1{};
    std::array<Imagem*, 5> Image1{};
    std::array<Imagem*, 5> Image2{};
    std::array<CaixaDeFiguras*, 5> Picture3{};
    CaixaDeFiguras* Picture1 = nullptr;
    const QImage* Picture2 = nullptr;  // a folha de quadros, sempre escondida

    Imagem* Image7 = nullptr;
    Rotulo* Label3 = nullptr;
    Rotulo* Label4 = nullptr;
    Rotulo* Label5 = nullptr;
    Rotulo* Label6 = nullptr;
    std::array<Imagem*, 3> Image3{};

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    CaixaDeTexto* Text2 = nullptr;
    CaixaDeTexto* Text3 = nullptr;
    QSlider* Slider1 = nullptr;

    Temporizador* Timer1 = nullptr;
    Temporizador* Timer2 = nullptr;
    Temporizador* Timer3 = nullptr;
};
