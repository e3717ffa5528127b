// Cartão de contato da abertura: monograma pequeno, título e um bloco de créditos num quadro fundo.
#include "carimbo.h"
#include "figuras.h"
#include "moldura.h"
#include "monograma.h"
#include "paleta.h"
#include "tinta.h"

namespace {

constexpr Relevo RelevoDoMonograma{Paleta::Preto, Paleta::Branco, false, Paleta::CinzaEscuro, 1};
constexpr Relevo RelevoDoTitulo{Paleta::Preto, Paleta::Branco, true, Paleta::Preto, 0};

const QRect CaixaDoMonograma(QPoint(6, 6), QPoint(39, 25));
const QRect CaixaDoTitulo(QPoint(46, 14), QPoint(178, 26));
const QRect Quadro(QPoint(42, 35), QPoint(166, 121));
const QRect CaixaDoAno(QPoint(174, 117), QPoint(196, 124));

struct LinhaDeCredito {
    const char* texto;
    int topo;
    int base;  // última linha de pixels da tinta, descendentes inclusive
    const Fonte& fonte;
};

// A altura de cada linha segue suas letras: só a quarta desce abaixo da base (p, í).
const LinhaDeCredito Creditos[] = {
    {"Zelvo 3.0", 42, 51, Fontes::SansNegrito},
    {"Criado e ilustrado", 62, 70, Fontes::Sans},
    {"na oficina Zelvo", 75, 83, Fontes::Sans},
    {"para toda a família.", 87, 98, Fontes::Sans},
    {"Bom divertimento!", 106, 114, Fontes::Sans},
};
constexpr int MargemDosCreditos = 47;

// Borda alta: cinza-escuro e branco em cima e à esquerda, preto e cinza-escuro embaixo e à direita.
void pintarBorda(QImage& cartao)
{
    const QRect fora = cartao.rect();
    moldura(cartao, fora, Paleta::CinzaEscuro, Paleta::Preto);
    moldura(cartao, fora.adjusted(1, 1, -1, -1), Paleta::Branco, Paleta::CinzaEscuro);
}

}

QImage desenharCartao()
{
    QImage cartao = Paleta::novaImagem(200, 128, Paleta::CinzaClaro);
    pintarBorda(cartao);
    carimbarEmRelevo(cartao, tintaDoMonograma(tamanhoDaTinta(CaixaDoMonograma, RelevoDoMonograma)),
                      CaixaDoMonograma, RelevoDoMonograma);
    carimbarEmRelevo(cartao, textoNaCaixa(Fontes::SansNegrito, "JOGO DA FORCA", tamanhoDaTinta(CaixaDoTitulo, RelevoDoTitulo)),
                      CaixaDoTitulo, RelevoDoTitulo);
    molduraFunda(cartao, Quadro);
    for (const LinhaDeCredito& linha : Creditos)
        carimbar(cartao, textoNaAltura(linha.fonte, QString::fromUtf8(linha.texto), linha.base - linha.topo + 1),
                 QPoint(MargemDosCreditos, linha.topo), Paleta::Preto);
    carimbar(cartao, textoNaCaixa(Fontes::Sans, "2026", CaixaDoAno.size()), CaixaDoAno.topLeft(), Paleta::Preto);
    return cartao;
}
