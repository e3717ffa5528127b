// O aviso no quadro: que lances o escrevem, o que a espera da animação cobre e a jogada que o apaga.
#include "engine/partida.h"

#include "engine/estado.h"
#include "engine/lance.h"

// As recusas e os lances que mudam uma figura (ou passam a vez sem que nada se desenhe); o que o
// quadro já mostra (a letra certa, a pista, a mensagem, a vez) não se repete nele.
bool Partida::vaiAoAviso(Lance lance) const
{
    switch (lance) {
    case Lance::Letra:
        return !estado_->palavra.contains(QChar(u'A' + estado_->letraEscolhida - 1));
    case Lance::LetraUsada:
    case Lance::TeclaRecusada:
    case Lance::EntradaCheia:
    case Lance::PalavraErrada:
    case Lance::TempoEsgotado:
    case Lance::TempoEsgotadoComErro:
    case Lance::Enforcado:
    case Lance::Espera:
    case Lance::AtalhoRecusado:
    case Lance::NomeRecusado:
    case Lance::NomeLongo:
    case Lance::TeclaNoBotao:
        return true;
    case Lance::JogoNovo:
    case Lance::PalavraNova:
    case Lance::Vez:
    case Lance::Mensagem:
    case Lance::Pista:
    case Lance::Tempo:
    case Lance::FimDeJogo:
    case Lance::Situacao:
    case Lance::Preparacao:
        return false;
    }
    return false;
}

// O "Espere a animação." cobre o porquê do desenho que está saindo, que volta quando a animação acaba.
void Partida::escreverAviso(Lance lance, const QString& texto)
{
    Estado& e = *estado_;
    if (!vaiAoAviso(lance))
        return;
    if (lance != Lance::Espera)
        e.avisoSobAEspera.reset();
    else if (!e.avisoSobAEspera)
        e.avisoSobAEspera = e.aviso;
    e.aviso = texto;
}

bool Partida::apagarAviso()
{
    const bool havia = !estado_->aviso.isEmpty();
    estado_->aviso.clear();
    estado_->avisoSobAEspera.reset();
    return havia;
}

void Partida::descobrirAviso()
{
    Estado& e = *estado_;
    if (!e.avisoSobAEspera)
        return;
    e.aviso = *e.avisoSobAEspera;
    e.avisoSobAEspera.reset();
}
