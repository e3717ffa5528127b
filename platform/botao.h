// Botão cuja tecla de acesso o aperta na hora, como um clique.
#pragma once

#include <QPushButton>

class Botao : public QPushButton {
public:
    Botao(const QString& legenda, QWidget* pai);

protected:
    // O Qt anima o atalho e só clica 100 ms depois, mesmo se o botão já tiver sido desabilitado
    // nesse meio-tempo; aqui o clique é imediato e só com o botão habilitado.
    bool event(QEvent* evento) override;
};
