// Quadro de crédito da abertura: duas linhas brancas centradas num quadro fundo sobre marinho.
#include "carimbo.h"
#include "figuras.h"
#include "moldura.h"
#include "paleta.h"
#include "tinta.h"

namespace {

const QRect Quadro(QPoint(34, 23), QPoint(213, 71));

// Põe a tinta centrada no quadro, com o topo na linha dada.
void carimbarCentrado(QImage& figura, const QImage& tinta, int topo)
{
    const int esquerda = Quadro.left() + (Quadro.width() - tinta.width()) / 2;
    carimbar(figura, tinta, QPoint(esquerda, topo), Paleta::Branco);
}

}

QImage desenharCredito()
{
    QImage credito = Paleta::novaImagem(256, 96, Paleta::Marinho);
    molduraFunda(credito, Quadro);
    // Alturas de tinta com as descendentes (j, g, q, p): 29–41 e 49–62.
    carimbarCentrado(credito, textoNaAltura(Fontes::Sans, "Um jogo da", 13), 29);
    carimbarCentrado(credito, textoNaAltura(Fontes::SansNegrito, "Equipe Zelvo", 14), 49);
    return credito;
}
