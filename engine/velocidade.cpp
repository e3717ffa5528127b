// O controle da velocidade explicado pelas regras: o tempo da vez e o das pistas.
#include "engine/velocidade.h"

#include "engine/regras.h"

namespace {

// Puts the speed setting into words, with its numbers taken from the rules. The spoken value and
// the tip share this phrase, so both quote the same seconds.
QString segundos(int velocidade)
{
    return QString("%1 segundos por vez, uma pista a cada %2 segundos")
        .arg(Regras::segundosPorVez(velocidade))
        .arg(Regras::segundosEntrePistas(velocidade));
}

}

QString velocidadeEmPalavras(int velocidade)
{
    return QString("%1, ").arg(velocidade) + segundos(velocidade);
}

QString dicaDaVelocidade(int velocidade)
{
    // Each arg fills the lowest marker left, so the calls must follow the marker order.
    return QString("Velocidade %1: %2. %3 é a mais rápida, %4 a mais calma.")
        .arg(velocidade)
        .arg(segundos(velocidade))
        .arg(Regras::VelocidadeMinima)
        .arg(Regras::VelocidadeMaxima);
}

QString descricaoDaVelocidade()
{
    return QString("De %1, rápido, a %2, calmo").arg(Regras::VelocidadeMinima).arg(Regras::VelocidadeMaxima);
}
