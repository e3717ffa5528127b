// Cursores de escrita das forcas: um bloco de notas e uma mão enluvada escrevendo, em dois modelos
// que se alternam pelas colunas; o ponto ativo é a ponta da caneta ou do lápis.
#include "figuras.h"
#include "paleta.h"

#include <QPainter>
#include <QPolygon>

namespace {

// As cenas são desenhadas na grade de 32 × 32; a versão de 16 × 16 é a mesma cena em meia escala.
constexpr int Grade = 32;

QColor cor(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

// Traço de um pixel em qualquer escala: um traço escalado abaixo de um pixel sairia translúcido.
QPen pena(QRgb rgb)
{
    QPen resultado(cor(rgb), 1);
    resultado.setCosmetic(true);
    return resultado;
}

void poligono(QPainter& pintor, const QPolygon& pontos, QRgb contorno, QRgb preenchimento)
{
    pintor.setPen(pena(contorno));
    pintor.setBrush(cor(preenchimento));
    pintor.drawPolygon(pontos);
}

void linha(QPainter& pintor, QPoint de, QPoint ate, QRgb tom)
{
    pintor.setPen(pena(tom));
    pintor.drawLine(de, ate);
}

// Retângulo pelos pixels dos cantos; o de QRect passaria um pixel à direita e abaixo.
QPolygon caixa(QPoint cimaEsquerda, QPoint baixoDireita)
{
    return QPolygon({cimaEsquerda, {baixoDireita.x(), cimaEsquerda.y()}, baixoDireita,
                     {cimaEsquerda.x(), baixoDireita.y()}});
}

// Folha branca contornada de preto, com pautas cinzentas a cada quatro linhas.
void folhaPautada(QPainter& pintor, QPoint cimaEsquerda, QPoint baixoDireita, int margemEsquerda)
{
    poligono(pintor, caixa(cimaEsquerda, baixoDireita), Paleta::Preto, Paleta::Branco);
    for (int y = cimaEsquerda.y() + 4; y < baixoDireita.y() - 1; y += 4)
        linha(pintor, QPoint(cimaEsquerda.x() + margemEsquerda, y), QPoint(baixoDireita.x() - 2, y),
              Paleta::CinzaEscuro);
}

// Os cantos ficam vazios nas duas escalas, para o cursor não esconder o que está por baixo deles.

// Modelo 1: capa vermelha em espiral à esquerda; mão direita com punho magenta e caneta magenta.
constexpr QPoint PontaDaCaneta{9, 22};

void cenaDaCaneta(QPainter& pintor)
{
    folhaPautada(pintor, QPoint(4, 5), QPoint(21, 28), 4);
    poligono(pintor, caixa(QPoint(1, 4), QPoint(5, 28)), Paleta::VermelhoEscuro, Paleta::Vermelho);
    for (int y = 7; y <= 27; y += 3)
        linha(pintor, QPoint(4, y), QPoint(7, y - 1), Paleta::Preto);

    // Punho e mão vindos da direita; o polegar fica por baixo da caneta e o indicador por cima.
    poligono(pintor, QPolygon({{25, 15}, {31, 17}, {31, 28}, {23, 27}}), Paleta::Roxo, Paleta::Magenta);
    linha(pintor, QPoint(25, 17), QPoint(24, 26), Paleta::Roxo);
    poligono(pintor, QPolygon({{13, 20}, {16, 16}, {21, 14}, {25, 15}, {26, 19}, {25, 24}, {21, 27}, {16, 26}}),
             Paleta::Preto, Paleta::Branco);
    linha(pintor, QPoint(18, 25), QPoint(21, 25), Paleta::CinzaClaro);
    linha(pintor, QPoint(24, 18), QPoint(24, 23), Paleta::CinzaClaro);
    linha(pintor, QPoint(19, 21), QPoint(22, 20), Paleta::CinzaClaro);
    poligono(pintor, QPolygon({{16, 14}, {19, 11}, {22, 12}, {21, 15}}), Paleta::Preto, Paleta::Branco);

    linha(pintor, PontaDaCaneta + QPoint(1, -1), QPoint(28, 3), Paleta::Magenta);
    linha(pintor, PontaDaCaneta + QPoint(2, -1), QPoint(29, 4), Paleta::Roxo);
    linha(pintor, PontaDaCaneta, PontaDaCaneta, Paleta::Preto);

    poligono(pintor, QPolygon({{11, 21}, {14, 18}, {18, 17}, {19, 19}, {15, 22}}), Paleta::Preto, Paleta::Branco);
}

// Modelo 2: capa vermelha dobrada para cima no alto; mão esquerda com punho vermelho e lápis amarelo.
constexpr QPoint PontaDoLapis{22, 24};

void cenaDoLapis(QPainter& pintor)
{
    poligono(pintor, QPolygon({{10, 9}, {12, 2}, {29, 2}, {29, 9}}), Paleta::VermelhoEscuro, Paleta::Vermelho);
    linha(pintor, QPoint(11, 7), QPoint(28, 7), Paleta::VermelhoEscuro);
    folhaPautada(pintor, QPoint(9, 10), QPoint(29, 28), 3);

    // Punho e mão vindos da esquerda.
    poligono(pintor, QPolygon({{0, 18}, {6, 16}, {8, 27}, {0, 28}}), Paleta::VermelhoEscuro, Paleta::Vermelho);
    linha(pintor, QPoint(5, 18), QPoint(6, 26), Paleta::VermelhoEscuro);
    poligono(pintor, QPolygon({{6, 16}, {10, 14}, {15, 15}, {18, 19}, {17, 24}, {12, 27}, {8, 27}}),
             Paleta::Preto, Paleta::Branco);
    linha(pintor, QPoint(10, 25), QPoint(13, 25), Paleta::CinzaClaro);
    linha(pintor, QPoint(8, 18), QPoint(9, 23), Paleta::CinzaClaro);

    // Lápis apontando para cima e à esquerda: borracha, corpo amarelo, madeira e grafite.
    poligono(pintor, QPolygon({{3, 6}, {6, 3}, {19, 17}, {16, 20}}), Paleta::Preto, Paleta::Amarelo);
    poligono(pintor, QPolygon({{1, 5}, {4, 2}, {6, 3}, {3, 6}}), Paleta::VermelhoEscuro, Paleta::Vermelho);
    poligono(pintor, QPolygon({{16, 20}, {19, 17}, {21, 23}}), Paleta::Preto, Paleta::Branco);
    linha(pintor, PontaDoLapis + QPoint(-1, -1), PontaDoLapis, Paleta::Preto);

    poligono(pintor, QPolygon({{13, 17}, {16, 15}, {19, 18}, {17, 21}, {14, 20}}), Paleta::Preto, Paleta::Branco);
    linha(pintor, QPoint(15, 18), QPoint(16, 17), Paleta::CinzaClaro);
}

}

QImage desenharEscrita(int modelo, int tamanho)
{
    QImage cursor = Paleta::novaImagem(tamanho, tamanho, Paleta::Transparente);
    QPainter pintor(&cursor);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.scale(qreal(tamanho) / Grade, qreal(tamanho) / Grade);
    const bool caneta = modelo == 1;
    if (caneta)
        cenaDaCaneta(pintor);
    else
        cenaDoLapis(pintor);
    pintor.end();
    const QPoint ponta = (caneta ? PontaDaCaneta : PontaDoLapis) * tamanho / Grade;
    cursor.setText("PontoAtivo", QString("%1,%2").arg(ponta.x()).arg(ponta.y()));
    return cursor;
}
