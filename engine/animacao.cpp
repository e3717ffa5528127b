// Os quatro quadros da animação do boneco, copiados da folha de quadros.
#include "engine/partida.h"

#include "engine/folhadequadros.h"
#include "platform/caixadefiguras.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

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
    DeslocY = Erros[JogadorAtual] == Regras::EstagioVencedor ? 20 : 0;
    if (Passo == FolhaDeQuadros::UltimoPasso)
        caixa->setAutoRedraw(true);
    caixa->PaintPicture(*c_.Picture2, FolhaDeQuadros::quadro(Erros[JogadorAtual], Passo / FolhaDeQuadros::EntreQuadros),
                        0, DeslocY);
    Passo += FolhaDeQuadros::EntreQuadros;
    if (Passo <= FolhaDeQuadros::UltimoPasso)
        return;
    DepoisDaAnimacao();
}
