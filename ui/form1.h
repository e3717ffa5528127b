// A janela de abertura: sem borda, azul-marinho, com o botão que abre o jogo.
#pragma once

#include "platform/ambiente.h"
#include "platform/quadro.h"

class QPushButton;

class Form1 : public Quadro {
public:
    explicit Form1(const Ambiente& ambiente);

    // A carga: o OK em negrito e com o foco, o modo de revelar a resposta desligado.
    void carregar();
    // O OK: carrega a janela do jogo, fecha a abertura de vez e mostra o jogo.
    void abrirOJogo();

    QPushButton* botaoOk() const { return botaoOk_; }
    bool mostrarResposta() const { return mostrarResposta_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    Ambiente ambiente_;
    QPushButton* botaoOk_;
    bool mostrarResposta_ = false;
    bool jogoAberto_ = false;
};
