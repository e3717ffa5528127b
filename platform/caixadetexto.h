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

    // Recebe o código do caractere digitado; pode trocá-lo, ou zerá-lo para descartar a tecla.
    // Teclas que não digitam nada (setas, Home) não passam por aqui.
    std::function<void(int& codigo)> aoTeclar;
    std::function<void()> aoPerderFoco;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};
