// A mesa sem janela: cada passo como a janela o daria, direto nos manipuladores da partida.
#include "mesasemjanela.h"

#include "armacao.h"
#include "bytes.h"
#include "engine/estado.h"
#include "engine/partida.h"

#include <QChar>
#include <stdexcept>

// Drives a Partida directly, with a recorded view in place of the window. abrir must run before
// anything that touches the game, because partida_ is empty until then; naVezDe calls it when
// needed, and decidindo and digitando build on naVezDe. Those three check the phase in Estado and
// throw on a mismatch, so a test stops at its setup rather than at a later, misleading
// expectation.
MesaSemJanela::MesaSemJanela(const std::vector<Palavra>& palavras, const std::array<std::string, 5>& nomes)
{
    if (!palavras.empty())
        gravarPalavras(arquivoDePalavras(), palavras);
    gravarBytes(arquivoDeNomes(), registroDeNomes(nomes));
}

// Defined here because the header only forward-declares Partida, and destroying the unique_ptr
// needs the complete type.
MesaSemJanela::~MesaSemJanela() = default;

const Estado& MesaSemJanela::e() const
{
    return partida_->estado();
}

void MesaSemJanela::abrir(bool palavrasDoJogador)
{
    partida_ = std::make_unique<Partida>(vista, tempo, aleatorio, arquivoDeNomes(), arquivoDePalavras(),
                                         palavrasDoJogador);
    // Looks up partida_ at the time of the call, so after a second abrir the view reads the new
    // game and not the destroyed one.
    vista.estado = [this]() -> const Estado& { return partida_->estado(); };
    partida_->mudarVelocidade(Regras::VelocidadeInicial);
    partida_->sortearPrimeiroJogador();
    partida_->lerNomes();
    // A failure recorded by the view ends the opening here, and the preparation is not presented.
    if (vista.falhasDeNomes.isEmpty())
        partida_->apresentarPreparacao();
}

void MesaSemJanela::jogar()
{
    partida_->iniciarJogo();
}

void MesaSemJanela::naVezDe(int jogador)
{
    if (!partida_)
        abrir();
    primeiroJogador(jogador);
    jogar();
    if (e().jogadorAtual != jogador || e().fase != Fase::Escolha)
        throw std::logic_error("a partida não começou na vez do jogador " + std::to_string(jogador));
}

void MesaSemJanela::decidindo(int jogador)
{
    naVezDe(jogador);
    teclar(e().palavra[0].unicode());
    if (e().fase != Fase::Decisao)
        throw std::logic_error("a primeira letra não levou à decisão");
}

void MesaSemJanela::digitando(int jogador)
{
    decidindo(jogador);
    digitarPalavra();
    if (e().fase != Fase::Digitacao)
        throw std::logic_error("o Digitar não abriu a caixa da palavra");
}

void MesaSemJanela::teclar(char32_t tecla)
{
    partida_->teclaNaFaixa(tecla);
}

void MesaSemJanela::continuar()
{
    partida_->continuar();
}

void MesaSemJanela::digitarPalavra()
{
    partida_->digitarPalavra();
}

void MesaSemJanela::digitar(const QString& texto)
{
    // Goes by code point, so a character outside the BMP stays whole instead of being split into
    // two surrogates.
    for (const uint caractere : texto.toUcs4()) {
        const char32_t maiuscula = QChar::toUpper(caractere);
        // False means the game did not take the key, so the character is appended to the typed
        // word; on true nothing is added here.
        if (!partida_->teclaNaPalavra(maiuscula))
            partida_->mudarPalavraDigitada(e().palavraDigitada + QString::fromUcs4(&maiuscula, 1));
    }
}

void MesaSemJanela::enter()
{
    partida_->teclaNaPalavra(U'\r');
}

void MesaSemJanela::escreverNome(int jogador, const QString& nome)
{
    partida_->mudarNome(jogador, nome);
}

void MesaSemJanela::avancar(double segundos)
{
    tempo.avancar(segundos);
}

void MesaSemJanela::animar()
{
    // Dividing by 1000.0 keeps the fractions of a second; in integer division 4 frames of 100 ms
    // would give 0 instead of 0.4.
    avancar(Regras::QuadrosDaAnimacao * Regras::MilissegundosPorQuadro / 1000.0);
}

void MesaSemJanela::primeiroJogador(int jogador)
{
    Armacao::primeiroJogador(*partida_, jogador);
}

void MesaSemJanela::jogadorDaVez(int jogador)
{
    Armacao::jogadorDaVez(*partida_, jogador);
}

void MesaSemJanela::comErros(int jogador, int erros)
{
    Armacao::comErros(*partida_, jogador, erros);
}

void MesaSemJanela::pistaDevida()
{
    // The negative offset puts the mark in the past: at 100 it becomes 99.
    pistaMarcadaPara(-1);
}

void MesaSemJanela::pistaMarcadaPara(double segundos)
{
    Armacao::pistaMarcadaPara(*partida_, static_cast<std::int32_t>(tempo.agora() + segundos));
}

void MesaSemJanela::ultimoSegundo()
{
    Armacao::contagem(*partida_, 0);
}

void MesaSemJanela::piscando(double segundos)
{
    Armacao::piscando(*partida_, tempo.agora() + segundos);
}

void MesaSemJanela::palavraCompleta()
{
    Armacao::palavraCompleta(*partida_);
}

void MesaSemJanela::fimDeJogo()
{
    Armacao::fimDeJogo(*partida_);
}
