// O palpite da palavra inteira, depois de uma letra que revelou posições.
#include "engine/partida.h"

#include "platform/bipe.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/foco.h"
#include "platform/temporizador.h"

#include <QPushButton>

void Partida::DigitarPalavra()
{
    c_.Text2->setEnabled(true);
    c_.Command1->setEnabled(false);
    c_.Command2->setEnabled(false);
    c_.Text2->setFocus();
    Contagem = 9;
    c_.Label3->setCaption("9");
    c_.Label3->setVisible(true);
}

void Partida::Text2_KeyPress(int& codigo)
{
    codigo = QChar(codigo).toUpper().unicode();
    if (codigo == 13) {
        codigo = 0;
        c_.Text2->setEnabled(false);
        ConferirPalavra();
        return;
    }
    if (codigo != 8 && (codigo > 'Z' || codigo <= 64 || c_.Text2->text().size() >= Palavra.size())) {
        bipe_.tocar();
        codigo = 0;
    }
}

void Partida::Text2_LostFocus()
{
    if (c_.Text2->isEnabled())
        devolverFoco(c_.Text2);
}

void Partida::ConferirPalavra()
{
    if (c_.Text2->text() != Palavra) {
        c_.Text2->setText(QString());
        ++Erros[JogadorAtual];
    } else {
        c_.Text2->setText(QString());
        Erros[JogadorAtual] = 0;
        c_.Timer1->setEnabled(false);
        c_.Label5->setCaption("Você acertou, " + c_.Text1[JogadorAtual]->text().toUpper() + ", a palavra é "
                              + PalavraExibida + ".");
        c_.Label5->setVisible(true);
    }
    IniciarAnimacao();
}
