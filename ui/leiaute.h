// O leiaute das duas janelas num lugar só: posição, tamanho, fonte e cor de cada controle, em pixels da
// área cliente. As janelas o montam; o teste do leiaute, os roteiros de ponta a ponta (pelo
// zelvo-leiaute) e o piso das medições o leem daqui.
#pragma once

#include "ui/cores.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace Leiaute {

struct Fonte {
    const char* familia = nullptr;  // nula: a dos controles
    int pontos = 0;                 // 0: o tamanho da dos controles
    bool negrito = false;
    bool semAjusteAosPixels = false;  // sem o hinting, que deforma os acentos de algumas fontes
};

// Um rótulo: o texto no canto de cima, à esquerda, cortado no retângulo; sem fundo, transparente.
struct Texto {
    QRect retangulo;
    const char* legenda;
    Fonte fonte;
    QRgb cor = Cores::Preto;
    std::optional<QRgb> fundo = std::nullopt;
};

// Um retângulo de contorno de um pixel, preenchido ou não.
struct Moldura {
    QRect retangulo;
    QRgb contorno;
    std::optional<QRgb> preenchimento = std::nullopt;
};

// Uma linha horizontal ou vertical de um pixel, com as duas pontas.
struct Traco {
    QPoint de;
    QPoint ate;
    QRgb cor;
};

struct Comando {
    QRect retangulo;
    const char* legenda;  // o & marca a tecla de acesso
};

struct Figura {
    QRect retangulo;
    const char* figura;  // o nome em assets/, sem ".png"
};

// ---- As duas janelas ----

// A fonte dos controles, de métricas conhecidas: o leiaute em pixels foi medido nela. Os controles do
// jogo usam esta fonte, em negrito quando a tabela diz.
inline constexpr const char* FamiliaDosControles = "Liberation Sans";
inline constexpr int PixelsDaFonteDosControles = 11;
inline constexpr Fonte Negrito{nullptr, 0, true};
// O cinza do painel e das janelas, que os quadros do pisca têm por fundo.
inline constexpr QRgb CorDoPainel = Cores::CinzaClaro;
inline constexpr QRgb CorDoTextoDesabilitado = Cores::CinzaEscuro;

// ---- A abertura ----

inline constexpr QRect Abertura{105, 147, 446, 276};  // o lugar da janela sem borda, antes de cobrir a tela
inline constexpr QRgb FundoDaAbertura = Cores::Marinho;
inline constexpr Figura Credito{{416, 376, 256, 96}, "credito"};
inline constexpr Figura Cartao{{200, 224, 200, 128}, "cartao"};
inline constexpr Figura Titulo{{160, 8, 320, 200}, "titulo"};
inline constexpr QRect PontoEscondido{360, 32, 25, 25};  // sobre o floreio do monograma: revela a resposta
inline constexpr Comando BotaoOk{{264, 400, 65, 25}, "&OK"};

// ---- A janela do jogo ----

inline constexpr QRect JanelaDoJogo{127, 200, 636, 458};  // o lugar quando restaurada
inline constexpr QSize AreaDoJogo{638, 460};              // o que o leiaute ocupa, a menor janela

// As colunas dos jogadores: a 0 à esquerda, cada seguinte EntreColunas à direita.
inline constexpr int EntreColunas = 112;
inline constexpr QRect Forca{32, 176, 112, 160};  // e o enforcado, por cima, no mesmo lugar
inline constexpr QRect CaixaDoBoneco{57, 207, 48, 120};
inline constexpr QRect CaixaDoNome{40, 344, 105, 19};
inline constexpr QRect MarcaDaVez{60, 97, 96, 96};  // o bico sobre a trave da forca de baixo
inline constexpr int DeslocamentoDoVencedor = 20;  // a coroa do vencedor vai mais abaixo na caixa

constexpr QRect naColuna(const QRect& retangulo, int coluna)
{
    return retangulo.translated(EntreColunas * coluna, 0);
}

// O quadro branco, de trás para a frente como o quadro os pinta.
inline constexpr Moldura QuadroBranco{{2, 1, 636, 340}, Cores::Preto, Cores::Branco};
inline constexpr QRect FaixaDeLetras{128, 16, 417, 25};
inline constexpr QSize FiguraDasLetras{416, 19};  // a figura da faixa, no canto de cima; o resto é fundo
inline constexpr int LarguraDaLetra = 16;  // a letra n ocupa as colunas 16(n − 1) a 16n − 1
// A letra usada fica cinza nas suas colunas e na primeira da seguinte, linhas 1 a 16; na palavra nova,
// o cinza volta ao preto de x 0 a 420 e y 0 a 23 (o que passa da caixa não existe).
inline constexpr int PrimeiraLinhaDaLetra = 1;
inline constexpr int UltimaLinhaDaLetra = 16;
inline constexpr QRect AreaDaFaixaRestaurada{QPoint(0, 0), QPoint(420, 23)};
// A "Courier New" é a Liberation Mono, das mesmas medidas. Ajustado aos pixels (hinting), o til dela em
// negrito de 20 pontos vira uma barra reta e o Ã se lê Ā; sem o ajuste, o til ondula e os circunflexos e
// a cedilha ficam como estão.
inline constexpr Texto PalavraRevelada{
    {248, 64, 289, 25}, "", {"Courier New", 20, true, true}, Cores::Preto, Cores::Branco};
inline constexpr Texto Mensagem{{144, 48, 481, 17}, "", Negrito, Cores::Azul, Cores::Branco};
inline constexpr Texto Resposta{{8, 72, 193, 17}, "", {}, Cores::Vermelho, Cores::Branco};

// O painel de baixo, em relevo, e o quadrado afundado do "Tempo:".
inline constexpr Moldura Painel{{2, 340, 636, 119}, Cores::Preto};
inline constexpr Moldura SombraDoPainel{{3, 341, 634, 117}, Cores::CinzaEscuro};
inline constexpr Traco LuzDoPainelEmCima{{3, 341}, {636, 341}, Cores::Branco};
inline constexpr Traco LuzDoPainelAEsquerda{{3, 457}, {3, 341}, Cores::Branco};
inline constexpr Texto RotuloDaPista{{384, 424, 49, 17}, "Pista:", {nullptr, 12, true}};
inline constexpr Moldura QuadradoDaContagem{{296, 384, 41, 41}, Cores::Preto};
inline constexpr Traco LuzDaContagemEmbaixo{{296, 424}, {336, 424}, Cores::Branco};
inline constexpr Traco LuzDaContagemADireita{{336, 424}, {336, 384}, Cores::Branco};
inline constexpr Texto RotuloDoTempo{{296, 368, 41, 16}, "Tempo:", {}, Cores::Preto, CorDoPainel};
// Largo para dois algarismos, da contagem que a regra quiser; o 9 a 0 fica onde sempre ficou, e o fundo
// a mais é do cinza do painel e para antes dos quadros do pisca.
inline constexpr Texto NumeroDaContagem{{302, 375, 74, 49}, "0", {"Arial", 38, true}, Cores::Marinho, CorDoPainel};
// Os quadros do pisca, um pouco desencontrados, para as setas caírem num círculo em volta do "Pista:".
inline constexpr Figura QuadrosDoPisca[] = {
    {{392, 408, 44, 44}, "pisca0"}, {{384, 416, 44, 44}, "pisca1"}, {{376, 400, 44, 44}, "pisca2"}};

inline constexpr Comando BotaoDigitar{{16, 392, 121, 25}, "&Digitar a Palavra"};
inline constexpr Comando BotaoContinuar{{144, 392, 81, 25}, "&Continuar"};
inline constexpr Comando BotaoJogar{{432, 392, 65, 25}, "&Jogar"};
inline constexpr QRect CaixaDaPalavra{16, 424, 209, 19};
inline constexpr QRect CaixaDaPista{432, 424, 193, 19};
inline constexpr QRect Velocidade{280, 432, 73, 17};  // com um traço por valor, embaixo
inline constexpr int PassoGrandeDaVelocidade = 5;  // Page Up e Page Down

}
