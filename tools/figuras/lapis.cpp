// O lápis amarelo que desenha o boneco.
#include "lapis.h"
#include "desenho.h"
#include "paleta.h"

#include <cmath>

namespace {

// Medidas ao longo do eixo, a partir da ponta, em pixels.
constexpr double FimDoGrafite = 3.0;
constexpr double FimDaMadeira = 11.0;
constexpr double FimDoCorpo = 40.0;
constexpr double FimDaBracadeira = 46.0;
constexpr double FimDaBorracha = 50.0;
constexpr double MeiaLargura = 4.2;

// Direção do eixo (da ponta para trás) e a perpendicular a ela.
constexpr double EixoX = 0.5, EixoY = -0.866;
constexpr double NormalX = 0.866, NormalY = 0.5;

struct Posicao {
    double aoLongo;
    double deLado;
};

Posicao posicao(QPoint ponta, int x, int y)
{
    const double dx = x - ponta.x(), dy = y - ponta.y();
    return {dx * EixoX + dy * EixoY, dx * NormalX + dy * NormalY};
}

bool noLapis(Posicao p)
{
    if (p.aoLongo < -0.5 || p.aoLongo > FimDaBorracha)
        return false;
    const double largura = p.aoLongo < FimDaMadeira ? 0.7 + p.aoLongo * (MeiaLargura - 0.7) / FimDaMadeira : MeiaLargura;
    return std::abs(p.deLado) <= largura;
}

QRgb cor(Posicao p, int x, int y)
{
    if (p.aoLongo < FimDoGrafite)
        return Paleta::Preto;
    if (p.aoLongo < FimDaMadeira)
        return (x + 2 * y) % 3 == 0 ? Paleta::Oliva : Paleta::CinzaClaro;  // madeira apontada, hachurada
    if (p.aoLongo < FimDaMadeira + 1.0)
        return Paleta::Preto;  // a linha onde a tinta do lápis começa
    if (p.aoLongo < FimDoCorpo)
        return p.deLado > 1.5 ? Paleta::Oliva : Paleta::Amarelo;  // a face de baixo fica na sombra
    if (p.aoLongo < FimDaBracadeira) {
        const int faixa = static_cast<int>(p.aoLongo - FimDoCorpo);
        return faixa % 2 == 1 ? Paleta::CinzaEscuro : Paleta::CinzaClaro;
    }
    return Paleta::CinzaEscuro;
}

}

void desenharLapis(QImage& imagem, QPoint ponta)
{
    Desenho::pintarForma(
        imagem, [ponta](int x, int y) { return noLapis(posicao(ponta, x, y)); },
        [ponta](int x, int y) { return cor(posicao(ponta, x, y), x, y); });
}
