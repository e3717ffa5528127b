// A letra escolhida na faixa e o palpite de uma letra.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/lance.h"
#include "engine/vista.h"
#include "platform/temporizador.h"

#include <algorithm>

// Turns a key or a chosen cell into a letter guess. The key becomes a number from 1 to 26,
// escolherLetra refuses a letter already used or strikes it out, and aplicarLetra then charges an
// error or uncovers positions and picks what comes next.
void Partida::teclaNaFaixa(char32_t caractere)
{
    const char32_t maiuscula = QChar::toUpper(caractere);
    if (maiuscula > U'Z' || maiuscula < U'A') {
        vista_.bipar();
        narrar(Lance::TeclaRecusada);
        vista_.mostrar();
        return;
    }
    escolherLetra(static_cast<int>(maiuscula - U'A') + 1);
}

void Partida::escolherLetra(int letra)
{
    Estado& e = *estado_;
    e.letraEscolhida = std::clamp(letra, 1, Regras::Letras);
    if (!e.letraLivre[e.letraEscolhida]) {
        vista_.bipar();
        narrar(Lance::LetraUsada);
        focar();
        return;
    }
    // The turn clock stops while the guess is judged; a wrong letter leaves it stopped when the
    // animation begins.
    relogioDaVez_->setEnabled(false);
    e.letraLivre[e.letraEscolhida] = false;
    vista_.riscarLetra(e.letraEscolhida);
    aplicarLetra();
    vista_.mostrar();
}

void Partida::aplicarLetra()
{
    Estado& e = *estado_;
    const QChar letra(u'A' + e.letraEscolhida - 1);
    if (!e.palavra.contains(letra)) {
        ++e.erros[e.jogadorAtual];
        narrar(Lance::Letra);
        iniciarAnimacao();
        return;
    }
    QString revelada;
    for (qsizetype i = 0; i < e.palavra.size(); ++i) {
        if (e.palavra[i] == letra) {
            // Matches are found in palavra but copied from palavraExibida, so the pattern gets the
            // displayed spelling. acertos counts positions, not letters: A in CASA adds 2.
            revelada += e.palavraExibida.mid(i, 1);
            ++e.acertos;
        } else {
            revelada += e.padrao.mid(i, 1);
        }
    }
    const bool mudou = e.padrao != revelada;
    e.padrao = revelada;
    narrar(Lance::Letra);
    relogioDaVez_->setEnabled(true);
    if (e.acertos == e.palavra.size()) {
        relogioDaVez_->setEnabled(false);
        e.fase = Fase::PalavraGanha;
        focar();
    } else if (mudou) {
        e.fase = Fase::Decisao;
        focar();
    } else {
        // A letter that is in the word but uncovers nothing new costs no error, yet ends the turn.
        proximoJogador();
    }
}
