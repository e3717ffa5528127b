// Quadros da pista piscando: cada um é um terço de uma seta circular amarela, feita de um borrifo
// de pontos e terminada em ponta cheia; sobrepostos na janela, os três arcos fecham um só círculo.
#include "figuras.h"
#include "paleta.h"

#include <QPainter>
#include <QtMath>
#include <cmath>
#include <cstdint>

namespace {

// Centro comum dos três arcos, em pixels da janela do jogo, e seu raio.
constexpr QPointF CentroNaJanela{404, 424};
constexpr qreal Raio = 23;

struct Terco {
    QPoint cantoNaJanela;
    qreal anguloInicial;  // graus, anti-horário a partir do leste, como se vê na tela
    qreal anguloFinal;
    qreal larguraDaPonta;
};

// Quadro 2 desce pela esquerda, o 1 corre por baixo, o 0 sobe pela direita.
constexpr Terco Tercos[] = {
    {{392, 408}, 300, 376, 12},
    {{384, 416}, 212, 280, 12},
    {{376, 400}, 95, 172, 13},
};

// Gerador congruencial próprio: a mesma semente dá sempre o mesmo borrifo.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t semente) : estado(semente) {}
    qreal uniforme()
    {
        estado = estado * 1664525u + 1013904223u;
        return (estado >> 8) / qreal(1 << 24);
    }
    // Soma de uniformes: quase normal, densa no meio e rala nas bordas.
    qreal centrado() { return uniforme() + uniforme() + uniforme() + uniforme() - 2; }

private:
    std::uint32_t estado;
};

QPointF noCirculo(QPointF centro, qreal raio, qreal graus)
{
    const qreal radianos = qDegreesToRadians(graus);
    return centro + QPointF(raio * std::cos(radianos), -raio * std::sin(radianos));
}

void borrifarArco(QImage& quadro, QPointF centro, const Terco& terco, Sorteio& sorteio)
{
    constexpr int Pontos = 300;
    constexpr qreal Espalhamento = 2.1;
    // O borrifo para um pouco antes da ponta, para que a base do triângulo se destaque.
    constexpr qreal FolgaDaPonta = 5;
    const qreal extensao = terco.anguloFinal - FolgaDaPonta - terco.anguloInicial;
    for (int i = 0; i < Pontos; ++i) {
        const qreal graus = terco.anguloInicial + extensao * sorteio.uniforme();
        const QPointF ponto = noCirculo(centro, Raio + Espalhamento * sorteio.centrado(), graus);
        const QPoint pixel(qFloor(ponto.x()), qFloor(ponto.y()));
        if (quadro.valid(pixel))
            quadro.setPixel(pixel, Paleta::Amarelo);
    }
}

// Triângulo cheio no fim do arco, apontando no sentido do giro.
void pintarPonta(QImage& quadro, QPointF centro, const Terco& terco)
{
    constexpr qreal Comprimento = 8;
    const QPointF base = noCirculo(centro, Raio, terco.anguloFinal);
    const QPointF radial = (base - centro) / Raio;
    const QPointF tangente(radial.y(), -radial.x());  // anti-horário na tela
    const qreal meia = terco.larguraDaPonta / 2;
    const QPolygonF triangulo{base + radial * meia, base - radial * meia, base + tangente * Comprimento};
    QPainter pintor(&quadro);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor::fromRgb(Paleta::Amarelo));
    pintor.drawPolygon(triangulo);
}

}

QImage desenharPisca(int quadro)
{
    const Terco& terco = Tercos[quadro];
    QImage figura = Paleta::novaImagem(44, 44, Paleta::CinzaClaro);
    const QPointF centro = CentroNaJanela - QPointF(terco.cantoNaJanela);
    Sorteio sorteio(2026u + std::uint32_t(quadro));
    borrifarArco(figura, centro, terco, sorteio);
    pintarPonta(figura, centro, terco);
    return figura;
}
