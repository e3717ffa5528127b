// Caixa de figuras com desenho mantido: uma imagem de pixels exatos que sobrevive às repinturas.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class CaixaDeFiguras : public QWidget {
public:
    CaixaDeFiguras(QWidget* pai, QColor fundo);

    // A figura desenhada no canto superior esquerdo do desenho mantido, sobre o fundo.
    void setPicture(const QImage& figura);
    // Apaga o desenho mantido: só o fundo.
    void limpar();

    // Ligado, o desenho vai para a imagem mantida; desligado, só para a tela, até a
    // próxima repintura que não tenha sido pedida pelo próprio desenho, como a da janela
    // descoberta ou restaurada.
    void setAutoRedraw(bool ligado) { autoRedraw_ = ligado; }
    bool autoRedraw() const { return autoRedraw_; }

    QRgb pixel(int x, int y) const;
    // Cada pixel da área com a cor de vira a cor para: a varredura da faixa de letras de uma vez.
    void trocarCor(const QRect& area, QRgb de, QRgb para);
    // Cópia simples de um retângulo da origem para (destinoX, destinoY), sem escala.
    void copiar(const QImage& origem, const QRect& retangulo, int destinoX, int destinoY);

    const QImage& desenhoMantido() const { return mantido_; }
    // O que a tela mostra agora: o quadro transitório, se houver, senão o desenho mantido.
    const QImage& desenhoNaTela() const { return transitorio_ ? *transitorio_ : mantido_; }

    std::function<void(double x, double y)> aoMoverMouse;
    std::function<void()> aoDuploClique;
    // Cada caractere digitado ou confirmado por um método de entrada; a faixa toma todos.
    std::function<void(char32_t caractere)> aoTeclar;
    std::function<void()> aoPerderFoco;

protected:
    bool eventFilter(QObject* janela, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Cada caractere do texto confirmado por um método de entrada chega como uma tecla.
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    // Desabilitada com o foco (a faixa durante a animação), a caixa o guarda: nada nela mostra o foco,
    // e o leitor de tela não anuncia a janela a cada lance nem a faixa de novo quando ela volta. O Tab
    // chega à janela, que o passa adiante.
    bool focusNextPrevChild(bool proximo) override;

private:
    QColor fundo_;
    QImage mantido_;
    std::optional<QImage> transitorio_;
    bool pinturaPropria_ = false;
    bool autoRedraw_ = true;
};
