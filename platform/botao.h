// Botão cuja tecla de acesso o aperta na hora, como um clique, e que conta as teclas que não usa.
#pragma once

#include <QPushButton>
#include <functional>

class Botao : public QPushButton {
public:
    Botao(const QString& legenda, QWidget* pai);

    // Uma tecla que digita um caractere visível, fora o Espaço, que aperta o botão: o botão não a usa,
    // e sem quem a ouça ela se perderia calada. A repetição da tecla segurada não chega aqui.
    std::function<void(char32_t caractere)> aoTeclar;

protected:
    // O Qt anima o atalho e só clica 100 ms depois, mesmo se o botão já tiver sido desabilitado
    // nesse meio-tempo; aqui o clique é imediato e só com o botão habilitado.
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
