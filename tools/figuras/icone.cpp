// Ícone das janelas: um enforcado vermelho de rosto amarelo numa forca, sob céu quadriculado.
#include "figuras.h"
#include "paleta.h"

#include <QPainter>

namespace {

// Céu em xadrez de um pixel; o chão o cobre depois onde sobe.
void pintarCeu(QImage& icone)
{
    for (int y = 0; y < icone.height(); ++y)
        for (int x = 0; x < icone.width(); ++x)
            icone.setPixel(x, y, (x + y) % 2 == 0 ? Paleta::Ciano : Paleta::Branco);
}

// O chão sobe devagar: da linha 19 na borda esquerda à 14 na direita.
void pintarChao(QImage& icone)
{
    for (int x = 0; x < icone.width(); ++x) {
        const int topo = 19 - (5 * x + 15) / 31;
        for (int y = topo; y < icone.height(); ++y)
            icone.setPixel(x, y, Paleta::Verde);
    }
}

void pintarForca(QPainter& pintor)
{
    pintor.fillRect(QRect(QPoint(23, 3), QPoint(24, 27)), Paleta::Vermelho);  // poste
    pintor.fillRect(QRect(QPoint(4, 3), QPoint(24, 4)), Paleta::Vermelho);    // viga
    pintor.fillRect(QRect(QPoint(19, 27), QPoint(28, 27)), Paleta::Vermelho); // pé
    pintor.drawLine(15, 5, 23, 11);                                            // mão-francesa
    pintor.drawLine(16, 5, 22, 10);
    pintor.drawLine(5, 5, 5, 7);                                               // corda
}

void pintarEnforcado(QPainter& pintor)
{
    pintor.setBrush(QColor(Paleta::Amarelo));
    pintor.drawEllipse(QRect(QPoint(2, 8), QPoint(8, 13)));
    pintor.drawLine(5, 14, 5, 22);   // corpo
    pintor.drawLine(5, 16, 1, 19);   // braços
    pintor.drawLine(5, 16, 9, 19);
    pintor.drawLine(5, 22, 2, 27);   // pernas
    pintor.drawLine(5, 22, 8, 27);
}

}

QImage desenharIcone()
{
    QImage icone = Paleta::novaImagem(32, 32, Paleta::Branco);
    pintarCeu(icone);
    pintarChao(icone);
    QPainter pintor(&icone);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(QColor(Paleta::Vermelho));
    pintarForca(pintor);
    pintarEnforcado(pintor);
    return icone;
}
