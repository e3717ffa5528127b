// Caixa de texto de uma linha que mostra cada tecla digitada antes de aceitá-la.
#pragma once

#include <QLineEdit>
#include <functional>

class CaixaDeTexto : public QLineEdit {
public:
    explicit CaixaDeTexto(QWidget* pai = nullptr);

    // Trancada, o texto não se edita, mas a caixa segue habilitada.
    void setLocked(bool trancada) { setReadOnly(trancada); }
    bool Locked() const { return isReadOnly(); }

    // Recebe o código do caractere digitado, de uma tecla ou do texto confirmado por um método de
    // entrada (tecla morta); pode trocá-lo, ou zerá-lo para descartar a tecla. Teclas que não digitam
    // nada (setas, Home) não passam por aqui. O que entra por outros caminhos (colagem, arrasto)
    // passa só pelo validador da caixa (ValidadorDeTexto), que confere também o que sai daqui.
    std::function<void(int& codigo)> aoTeclar;
    std::function<void()> aoPerderFoco;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    // Desabilitada com o foco (a palavra enviada, durante a animação), a caixa o guarda, como a faixa
    // de letras, e apaga o cursor piscando, que o Qt deixaria numa caixa desabilitada.
    bool focusNextPrevChild(bool proximo) override;
    void changeEvent(QEvent* evento) override;

private:
    void mostrarOComecoSemFoco();
    void mostrarOComeco();
    // Passa o caractere pelo jogo; a tecla original, se veio de uma, entra como está quando o jogo não a trocou.
    void teclar(int codigo, QKeyEvent* evento);
};
