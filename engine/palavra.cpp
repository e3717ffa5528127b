// O palpite da palavra inteira, depois de uma letra que revelou posições.
#include "engine/partida.h"

#include "engine/caixas.h"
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
    Contagem = Regras::ContagemDaVez;
    c_.Label3->setCaption(QString::number(Contagem));
    c_.Label3->setVisible(true);
}

bool Partida::CabeNaCaixaDaPalavra(const QString& texto) const
{
    return cabeNaCaixaDaPalavra(texto, Palavra);
}

void Partida::Text2_KeyPress(int& codigo)
{
    codigo = static_cast<int>(QChar::toUpper(static_cast<char32_t>(codigo)));
    if (codigo == 13) {  // Enter
        codigo = 0;
        c_.Text2->setEnabled(false);
        ConferirPalavra();
        return;
    }
    if (codigo == 8)  // Backspace
        return;
    const char32_t caractere = static_cast<char32_t>(codigo);
    if (!CabeNaCaixaDaPalavra(c_.Text2->text() + QString::fromUcs4(&caractere, 1))) {
        bipe_.tocar();
        narrar(codigo >= 'A' && codigo <= 'Z' ? Lance::EntradaCheia : Lance::TeclaRecusada);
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
        narrar(Lance::PalavraErrada);
    } else {
        c_.Text2->setText(QString());
        Erros[JogadorAtual] = 0;
        c_.Timer1->setEnabled(false);
        c_.Label5->setCaption("Você acertou, " + c_.Text1[JogadorAtual]->text().toUpper() + ", a palavra é "
                              + PalavraExibida + ".");
        c_.Label5->setVisible(true);
        narrar(Lance::Mensagem);
    }
    IniciarAnimacao();
}
