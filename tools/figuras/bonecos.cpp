// A folha de quadros da animação do boneco: uma linha de quadros por etapa, do primeiro traço ao pronto.
#include "boneco.h"
#include "coroa.h"
#include "desenho.h"
#include "figuras.h"
#include "lapis.h"
#include "papel.h"
#include "paleta.h"

#include "ui/folhadequadros.h"

#include <QPainter>

namespace {

using FolhaDeQuadros::AlturaDoQuadro;
using FolhaDeQuadros::LarguraDoQuadro;
using FolhaDeQuadros::QuadrosPorEstagio;
constexpr int UltimoQuadro = QuadrosPorEstagio - 1;
constexpr int EtapaVencedor = 8;

// O vencedor fica 3 px à esquerda e 11 px abaixo para a coroa caber sobre a cabeça.
constexpr QPoint Vencedor(-3, 11);

QImage celulaDoPapel(int quadro)
{
    QImage celula = Paleta::novaImagem(LarguraDoQuadro, AlturaDoQuadro, Paleta::Branco);
    // A folha continua abaixo da célula, para a borda de baixo não parecer uma linha da grade.
    if (quadro == 0)
        desenharPapel(celula, QRect(0, 0, LarguraDoQuadro, 100), 8);
    else if (quadro == 1)
        desenharPapel(celula, QRect(0, 33, LarguraDoQuadro, 70), 14);
    else if (quadro == 2)
        desenharPapel(celula, QRect(0, 56, 38, 50), 12);
    return celula;
}

// Etapas 1 a 7: a etapa anterior pronta e o lápis fazendo a parte nova, pronta no último quadro.
QImage celulaDoLapis(int etapa, int quadro)
{
    QImage celula = Paleta::novaImagem(LarguraDoQuadro, AlturaDoQuadro, Paleta::Branco);
    if (quadro == UltimoQuadro) {
        desenharPartes(celula, {0, 0}, etapa, Humor::Contente);
        return celula;
    }
    desenharPartes(celula, {0, 0}, etapa - 1, Humor::Contente);
    const double fracao = (quadro + 1) / double(QuadrosPorEstagio);
    desenharLapis(celula, desenharParcial(celula, {0, 0}, static_cast<Parte>(etapa - 1), fracao));
    return celula;
}

// Os braços do vencedor em cada quadro, do ombro à mão, nas coordenadas do boneco enforcado.
QVector<QPoint> bracosDoVencedor(int quadro)
{
    switch (quadro) {
    case 0:  // segura a coroa diante da barriga
        return Desenho::tracar({{22, 35}, {9, 45}, {12, 50}}) + Desenho::tracar({{24, 35}, {38, 45}, {35, 50}});
    case 1:  // ergue a coroa diante do rosto
        return Desenho::tracar({{22, 35}, {7, 38}, {11, 20}}) + Desenho::tracar({{24, 35}, {40, 38}, {36, 20}});
    case 2:  // já coroado, antebraços erguidos para fora
        return Desenho::tracar({{22, 35}, {9, 40}, {4, 24}}) + Desenho::tracar({{24, 35}, {38, 40}, {44, 24}});
    default:
        return pixelsDaParte(Parte::BracoEsquerdo, Humor::Contente) +
               pixelsDaParte(Parte::BracoDireito, Humor::Contente);
    }
}

QImage celulaDoVencedor(int quadro)
{
    constexpr QPoint CoroaNaCabeca(9, 0);
    constexpr QPoint CoroaNasMaos[] = {{9, 54}, {9, 15}};
    QImage celula = Paleta::novaImagem(LarguraDoQuadro, AlturaDoQuadro, Paleta::Branco);
    for (Parte parte : {Parte::Cabeca, Parte::Rosto, Parte::Corpo, Parte::PernaEsquerda, Parte::PernaDireita})
        desenharTraco(celula, Vencedor, pixelsDaParte(parte, Humor::Contente));
    desenharTraco(celula, Vencedor, bracosDoVencedor(quadro));
    desenharCoroa(celula, quadro < 2 ? CoroaNasMaos[quadro] : CoroaNaCabeca);
    return celula;
}

QImage celula(int etapa, int quadro)
{
    if (etapa == 0)
        return celulaDoPapel(quadro);
    if (etapa == EtapaVencedor)
        return celulaDoVencedor(quadro);
    return celulaDoLapis(etapa, quadro);
}

}

QImage desenharBonecos()
{
    // O preto de fundo sobra nas linhas de 1 px entre as células.
    QImage folha = Paleta::novaImagem(FolhaDeQuadros::Largura, FolhaDeQuadros::Altura, Paleta::Preto);
    QPainter pintor(&folha);
    for (int etapa = 0; etapa < FolhaDeQuadros::Estagios; ++etapa)
        for (int quadro = 0; quadro < QuadrosPorEstagio; ++quadro)
            pintor.drawImage(FolhaDeQuadros::quadro(etapa, quadro).topLeft(), celula(etapa, quadro));
    return folha;
}
