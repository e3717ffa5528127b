// Caixa de texto de uma linha que mostra cada tecla digitada antes de aceitá-la.
#pragma once

#include <QLineEdit>
#include <functional>

class CaixaDeTexto : public QLineEdit {
public:
    explicit CaixaDeTexto(QWidget* pai = nullptr);

    // Trancada, o texto não se edita, mas a caixa segue habilitada.
    void setLocked(bool trancada) { setReadOnly(trancada); }
    bool isLocked() const { return isReadOnly(); }

    // Com maiúsculas, cada caractere digitado chega ao jogo e entra na caixa em maiúscula.
    void setMaiusculas(bool maiusculas) { maiusculas_ = maiusculas; }

    // Recebe cada caractere digitado, de uma tecla ou do texto confirmado por um método de entrada (tecla
    // morta), e devolve se o tomou: tomado, ele não entra na caixa. Teclas que não digitam nada (setas,
    // Home) não passam por aqui. O que entra por outros caminhos (colagem, arrasto) passa só pelo
    // validador da caixa (ValidadorDeTexto), que confere também o que sai daqui.
    std::function<bool(char32_t caractere)> aoTeclar;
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
    // Passa o caractere pelo jogo; a tecla original, se veio de uma, entra como está quando não virou maiúscula.
    void teclar(char32_t original, QKeyEvent* evento);

    bool maiusculas_ = false;
};
