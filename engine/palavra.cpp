// O palpite da palavra inteira, depois de uma letra que revelou posições.
#include "engine/partida.h"

#include "engine/caixas.h"
#include "engine/estado.h"
#include "engine/lance.h"
#include "engine/vista.h"
#include "platform/temporizador.h"

// Runs the guess of the whole word. Entering the typing phase restarts the countdown, keys are
// checked against the drawn word, and Enter compares the text kept by mudarPalavraDigitada, then
// hands right and wrong guesses alike to the animation.
void Partida::digitarPalavra()
{
    Estado& e = *estado_;
    e.fase = Fase::Digitacao;
    focar();
    e.contagem = Regras::ContagemDaVez;
    e.contagemNaTela = e.contagem;
    e.contagemVisivel = true;
    vista_.mostrar();
}

bool Partida::cabeNaCaixaDaPalavra(const QString& texto) const
{
    return ::cabeNaCaixaDaPalavra(texto, estado_->palavra);
}

void Partida::mudarPalavraDigitada(const QString& texto)
{
    estado_->palavraDigitada = texto;
}

bool Partida::teclaNaPalavra(char32_t caractere)
{
    if (caractere == U'\r') {
        conferirPalavra();
        vista_.mostrar();
        return true;
    }
    if (caractere == U'\b')
        return false;
    // The test uses the text as it would be with this key at the end; false leaves the key for the
    // box to insert.
    if (cabeNaCaixaDaPalavra(estado_->palavraDigitada + QString::fromUcs4(&caractere, 1)))
        return false;
    vista_.bipar();
    narrar(caractere >= U'A' && caractere <= U'Z' ? Lance::EntradaCheia : Lance::TeclaRecusada);
    vista_.mostrar();
    return true;
}

void Partida::conferirPalavra()
{
    Estado& e = *estado_;
    const bool certa = e.palavraDigitada == e.palavra;
    // Cleared only after the comparison, whose result stays in certa.
    e.palavraDigitada.clear();
    if (!certa) {
        ++e.erros[e.jogadorAtual];
        narrar(Lance::PalavraErrada);
    } else {
        // During the animation, situacao reads zero errors as a guessed word and speaks it whole.
        e.erros[e.jogadorAtual] = 0;
        relogioDaVez_->setEnabled(false);
        e.mensagem = "Você acertou, " + e.nomes[e.jogadorAtual].toUpper() + ", a palavra é " + e.palavraExibida + ".";
        e.mensagemVisivel = true;
        narrar(Lance::Mensagem);
    }
    iniciarAnimacao();
}
