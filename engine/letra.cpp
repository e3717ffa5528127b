// A faixa de letras e o palpite de uma letra.
#include "engine/partida.h"

#include "engine/cores.h"
#include "platform/bipe.h"
#include "platform/caixadefiguras.h"
#include "platform/controlesleves.h"
#include "platform/foco.h"
#include "platform/temporizador.h"

#include <QPushButton>
#include <cmath>

namespace {

constexpr int LarguraDaCelula = 16;

}

void Partida::Picture1_MouseMove(double x)
{
    MouseX = static_cast<std::int16_t>(std::nearbyint(x));
}

void Partida::Picture1_DblClick()
{
    EscolherLetra();
}

void Partida::Picture1_KeyPress(int& codigo)
{
    codigo = static_cast<int>(QChar::toUpper(static_cast<char32_t>(codigo)));
    if (codigo > 'Z' || codigo < 'A') {
        bipe_.tocar();
        narrar(Lance::TeclaRecusada);
        return;
    }
    LetraTecla = static_cast<std::uint8_t>(codigo - 'A' + 1);
    EscolherLetra();
}

void Partida::Picture1_LostFocus()
{
    if (c_.Picture1->isEnabled())
        devolverFoco(c_.Picture1);
}

void Partida::EscolherLetra()
{
    c_.Picture1->setEnabled(false);
    // MouseX / 16 arredondado para baixo, também para x negativo.
    const int sobMouse = static_cast<int>(std::floor(MouseX / double(LarguraDaCelula))) + 1;
    LetraEscolhida = static_cast<std::int16_t>(std::clamp(sobMouse, 1, Regras::Letras));
    if (LetraTecla != 0) {
        LetraEscolhida = LetraTecla;
        LetraTecla = 0;
    }
    if (!LetraLivre[LetraEscolhida]) {
        bipe_.tocar();
        narrar(Lance::LetraUsada);
        c_.Picture1->setEnabled(true);
        c_.Picture1->setFocus();
        return;
    }
    c_.Timer1->setEnabled(false);
    LetraLivre[LetraEscolhida] = false;
    // As 16 colunas da letra e a primeira da seguinte, linhas 1 a 16.
    const int l = LetraEscolhida;
    c_.Picture1->trocarCor(QRect(QPoint(LarguraDaCelula * l - LarguraDaCelula, 1), QPoint(LarguraDaCelula * l, 16)),
                           Cores::Preto, Cores::CinzaClaro);
    AplicarLetra();
}

void Partida::AplicarLetra()
{
    const QChar letra(u'A' + LetraEscolhida - 1);
    if (!Palavra.contains(letra)) {
        ++Erros[JogadorAtual];
        narrar(Lance::Letra);
        IniciarAnimacao();
        return;
    }
    const QString mostrada = c_.Label4->Caption();
    Revelada.clear();
    for (qsizetype i = 0; i < Palavra.size(); ++i) {
        if (Palavra[i] == letra) {
            Revelada += PalavraExibida.mid(i, 1);
            ++Acertos;
        } else {
            Revelada += mostrada.mid(i, 1);
        }
    }
    Mudou = mostrada != Revelada;
    c_.Label4->setCaption(Revelada);
    narrar(Lance::Letra);
    c_.Timer1->setEnabled(true);
    if (Acertos == Palavra.size()) {
        c_.Timer1->setEnabled(false);
        c_.Picture1->setEnabled(false);
        c_.Command2->setEnabled(true);
        c_.Command2->setFocus();
        FimDaRodada = true;
    } else if (Mudou) {
        c_.Command1->setEnabled(true);
        c_.Command2->setEnabled(true);
        c_.Command1->setFocus();
        FimDaRodada = false;
    } else {
        ProximoJogador();
    }
}
