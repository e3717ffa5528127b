// Os quatro quadros da animação do boneco, copiados da folha de quadros.
#include "engine/partida.h"

#include "platform/caixadefiguras.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

namespace {

constexpr int LarguraDoQuadro = 48;
constexpr int AlturaDoQuadro = 96;
constexpr int AlturaDaLinha = 97;  // quadro mais a linha preta que o separa do de baixo
constexpr int UltimoPasso = 147;

}

void Partida::TiqueAnimacao()
{
    c_.Timer1->setEnabled(false);
    AnimarBoneco();
}

void Partida::AnimarBoneco()
{
    CaixaDeFiguras* caixa = c_.Picture3[JogadorAtual];
    c_.Form2->setEnabled(false);
    caixa->setAutoRedraw(false);
    DeslocY = Erros[JogadorAtual] == 8 ? 20 : 0;
    if (Passo == UltimoPasso)
        caixa->setAutoRedraw(true);
    caixa->PaintPicture(*c_.Picture2,
                        QRect(Passo + 1, AlturaDaLinha * Erros[JogadorAtual] + 1, LarguraDoQuadro, AlturaDoQuadro),
                        0, DeslocY);
    Passo += 49;
    if (Passo <= UltimoPasso)
        return;
    DepoisDaAnimacao();
}
