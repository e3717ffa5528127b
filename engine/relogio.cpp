// O relógio da vez, com seus estouros de tempo, e as pistas que ele faz aparecer.
#include "engine/partida.h"

#include "platform/aleatorio.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"

#include <QPushButton>
#include <QSlider>
#include <cmath>

void Partida::Slider1_Change()
{
    c_.Timer1->setInterval(c_.Slider1->value() * 1000 + 1000);  // um segundo a mais por ponto, de 1 a 11 s
}

// A próxima pista vem value × 20 + 20 segundos depois de agora, em segundos inteiros
// (meio arredonda para o par, o modo padrão de nearbyint).
void Partida::agendarPista()
{
    HoraPista = static_cast<std::int32_t>(std::nearbyint(Relogio() + c_.Slider1->value() * 20 + 20));
}

void Partida::TiqueRelogio()
{
    if (Relogio() > HoraPista) {
        const int k = static_cast<int>(1000 * aleatorio_.proximo()) % 3;  // uma das três pistas
        c_.Text3->setText(Pistas[k]);
        c_.Text3->setEnabled(true);
        c_.Text3->setLocked(true);
        agendarPista();
        PiscarAte = Relogio() + 5;  // a pista nova pisca por cinco segundos
        c_.Timer3->setEnabled(true);
        narrar(Lance::Pista);
    }
    --Contagem;
    if (Contagem < 0) {  // passou do 0: o tempo da vez acabou
        c_.Timer1->setEnabled(false);
        c_.Text2->setEnabled(false);
        c_.Picture1->setEnabled(false);
        if (!c_.Command1->isEnabled()) {
            c_.Text2->setText(QString());
            ++Erros[JogadorAtual];
            narrar(Lance::TempoEsgotadoComErro);
            IniciarAnimacao();
            return;
        }
        c_.Command2->setEnabled(false);
        c_.Command1->setEnabled(false);
        c_.Timer1->setEnabled(false);
        narrar(Lance::TempoEsgotado);
        ProximoJogador();
    }
    c_.Label3->setCaption(QString::number(Contagem));
    narrar(Lance::Tempo);
}

void Partida::TiquePisca()
{
    QuadroPisca -= 1;
    if (QuadroPisca < 0)
        QuadroPisca = 2;  // os três quadros vão do 2 ao 0 e recomeçam
    for (Imagem* quadro : c_.Image3)
        quadro->setVisible(false);
    if (Relogio() > PiscarAte) {
        c_.Timer3->setEnabled(false);
        return;
    }
    c_.Image3[static_cast<int>(QuadroPisca)]->setVisible(true);
}
