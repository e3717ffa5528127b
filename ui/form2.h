// A janela do jogo: monta os controles no leiaute fixo e liga seus eventos à partida.
#pragma once

#include "engine/controles.h"
#include "engine/partida.h"
#include "platform/ambiente.h"
#include "platform/quadro.h"

#include <memory>


class Form2 : public Quadro {
public:
    // A área que o leiaute ocupa, em pixels do leiaute.
    static constexpr QSize Leiaute{638, 460};

    explicit Form2(const Ambiente& ambiente);
    ~Form2() override;

    // A sequência de carga: fontes, velocidade 3, sorteio do primeiro jogador, nomes.
    void Load();

    Partida& partida() { return *partida_; }
    // O arquivo de nomes falhou: o programa está encerrando com a mensagem já mostrada.
    bool falhou() const { return falhou_; }
    const Controles& controles() const { return c_; }

    CaixaDeTexto* Text1(int i) const { return c_.Text1[i]; }
    QPushButton* Command1() const { return c_.Command1; }
    QPushButton* Command2() const { return c_.Command2; }
    QPushButton* Command3() const { return c_.Command3; }

private:
    void montarQuadro();
    void montarPainel();
    void ordenarTabulacao();
    void nomearParaLeitor();
    void ligarEventos();

    Controles c_;
    std::unique_ptr<Temporizador> timer1_, timer2_, timer3_;
    std::unique_ptr<Partida> partida_;
    Bipe& bipe_;
    bool falhou_ = false;
};
