// A folha de papel que se enrola e leva o boneco embora.
#include "papel.h"
#include "desenho.h"
#include "paleta.h"

#include <cmath>

void desenharPapel(QImage& imagem, QRect folha, int rolo)
{
    const int meio = folha.top() + rolo / 2;
    const auto naFolha = [folha, meio](int x, int y) { return folha.contains(x, y) && y >= meio; };
    // A sombra do rolo cai sobre a folha logo abaixo dele e ao longo da borda direita.
    const auto tintaDaFolha = [folha, rolo](int x, int y) {
        const bool sombra = y < folha.top() + rolo + 2 || x >= folha.right() - 2;
        return sombra ? Paleta::CinzaEscuro : Paleta::Branco;
    };
    Desenho::pintarForma(imagem, naFolha, tintaDaFolha);

    const double raio = rolo / 2.0;
    const double cy = folha.top() + raio - 0.5;
    const double esquerda = folha.left() + raio - 0.5, direita = folha.right() - raio + 0.5;
    const auto noRolo = [=](int x, int y) {
        if (y < folha.top() || y >= folha.top() + rolo || x < folha.left() || x > folha.right())
            return false;
        return (x >= esquerda && x <= direita) || Desenho::dentroDaElipse(x, y, esquerda, cy, raio, raio) ||
               Desenho::dentroDaElipse(x, y, direita, cy, raio, raio);
    };
    // O rolo é claro em cima e escuro embaixo, com meio-tom entre os dois; na ponta esquerda, a espiral do papel.
    const auto tintaDoRolo = [=](int x, int y) {
        const double dx = x - esquerda, dy = y - cy;
        const double distancia = std::hypot(dx, dy);
        if (distancia < raio * 0.75 && distancia >= raio * 0.75 - 1.0)
            return Paleta::Preto;
        if (distancia < raio * 0.35)
            return Paleta::CinzaEscuro;
        const double altura = (y - folha.top()) / double(rolo);
        if (altura > 0.7 || (altura > 0.5 && (x + y) % 2 == 0))
            return Paleta::CinzaEscuro;
        return Paleta::Branco;
    };
    Desenho::pintarForma(imagem, noRolo, tintaDoRolo);
}
