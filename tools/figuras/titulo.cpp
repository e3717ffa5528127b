// Figura do título da abertura: o monograma e o nome "Zelvo" com a versão, sobre fundo marinho.
#include "carimbo.h"
#include "figuras.h"
#include "monograma.h"
#include "paleta.h"
#include "tinta.h"

namespace {

constexpr Relevo RelevoDoMonograma{Paleta::Preto, Paleta::Branco, false, Paleta::CinzaEscuro, 2};
constexpr Relevo RelevoDoNome{Paleta::Preto, Paleta::Branco, true, Paleta::Preto, 0};

// O ponto secreto da abertura (x 200–224, y 24–48) cobre a bola do floreio.
const QRect CaixaDoMonograma(QPoint(73, 6), QPoint(222, 89));
// A tinta preta do nome desce até a linha de base y 160; a luz ocupa a coluna 32 e a linha 116.
const QRect CaixaDoNome(QPoint(32, 116), QPoint(248, 160));
const QRect CaixaDaVersao(QPoint(242, 112), QPoint(265, 127));

}

QImage desenharTitulo()
{
    QImage figura = Paleta::novaImagem(320, 200, Paleta::Marinho);
    carimbarEmRelevo(figura, tintaDoMonograma(tamanhoDaTinta(CaixaDoMonograma, RelevoDoMonograma)),
                     CaixaDoMonograma, RelevoDoMonograma);
    carimbarEmRelevo(figura, textoNaCaixa(Fontes::SerifaNegrito, "Zelvo", tamanhoDaTinta(CaixaDoNome, RelevoDoNome)),
                     CaixaDoNome, RelevoDoNome);
    carimbarEmRelevo(figura, textoNaCaixa(Fontes::SerifaNegrito, "3.0", tamanhoDaTinta(CaixaDaVersao, RelevoDoNome)),
                     CaixaDaVersao, RelevoDoNome);
    return figura;
}
