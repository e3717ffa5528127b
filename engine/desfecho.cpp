// O que vem depois de cada animação: palavra ganha, vez passada, enforcado ou vencedor.
#include "engine/partida.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

#include <QPushButton>

void Partida::DepoisDaAnimacao()
{
    switch (Erros[JogadorAtual]) {
    case 0:
        c_.Timer2->setEnabled(false);
        c_.Form2->setEnabled(true);
        c_.Picture1->setEnabled(false);
        c_.Command2->setEnabled(true);
        c_.Command2->setFocus();
        FimDaRodada = true;
        break;
    case Regras::EstagioVencedor:
        c_.Timer2->setEnabled(false);
        c_.Form2->setEnabled(true);
        FimDeJogo();
        break;
    case Regras::EstagioEnforcado:
        c_.Timer2->setEnabled(false);
        JogadorEliminado();
        break;
    default:
        c_.Picture3[JogadorAtual]->setAutoRedraw(false);
        c_.Timer2->setEnabled(false);
        ProximoJogador();
        break;
    }
}

void Partida::JogadorEliminado()
{
    c_.Timer1->setEnabled(false);
    c_.Picture3[JogadorAtual]->setVisible(false);
    c_.Image2[JogadorAtual]->setVisible(true);
    narrar(Lance::Enforcado);
    if (NumJogadores == 1) {
        c_.Label5->setCaption("Você Perdeu, " + c_.Text1[JogadorAtual]->text() + " !!! A palavra era, "
                              + PalavraExibida + " !");
        c_.Label5->setVisible(true);
        narrar(Lance::Mensagem);
        FimDeJogo();
        return;
    }
    Restantes = 0;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        if (Erros[i] < Regras::EstagioEnforcado && Ativo[i]) {
            ++Restantes;
            UltimoRestante = static_cast<std::int16_t>(i);
        }
    }
    if (Restantes != 1) {
        ProximoJogador();
        return;
    }
    c_.Label5->setCaption("Você Venceu, " + c_.Text1[UltimoRestante]->text().toUpper() + " !!! A palavra era, "
                          + PalavraExibida + " !");
    c_.Label5->setVisible(true);
    narrar(Lance::Mensagem);
    JogadorAtual = static_cast<std::uint8_t>(UltimoRestante);
    Erros[UltimoRestante] = Regras::EstagioVencedor;
    c_.Picture3[JogadorAtual]->limpar();
    c_.Picture3[JogadorAtual]->setVisible(true);
    c_.Timer2->setEnabled(true);
    Passo = 0;
}
