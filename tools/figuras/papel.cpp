// A folha de papel que se enrola e leva o boneco embora.
#include "papel.h"
#include "desenho.h"
#include "paleta.h"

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
    // O rolo é claro em cima e escuro embaixo; na ponta esquerda vê-se a espiral do papel.
    const auto tintaDoRolo = [=](int x, int y) {
        if (Desenho::dentroDaElipse(x, y, esquerda, cy, raio * 0.55, raio * 0.55) &&
            !Desenho::dentroDaElipse(x, y, esquerda + 0.5, cy + 0.5, raio * 0.3, raio * 0.3))
            return Paleta::Preto;
        return y > cy + raio * 0.3 ? Paleta::CinzaEscuro : Paleta::Branco;
    };
    Desenho::pintarForma(imagem, noRolo, tintaDoRolo);
}
