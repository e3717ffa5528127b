// Ícone das janelas: um enforcado vermelho de rosto amarelo numa forca, sob céu quadriculado;
// no tema de ícones, a mesma cena desenhada em escala, com bordas suaves, em PNG de cada lado e em SVG.
#include "figuras.h"
#include "paleta.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>

namespace {

// A cena nos pixels do ícone de 32, pontas incluídas; o grande desenha os mesmos elementos.
constexpr int Lado = 32;

struct Traco {
    QPoint de;
    QPoint ate;
};

const QRect Poste(QPoint(23, 3), QPoint(24, 27));
const QRect Viga(QPoint(4, 3), QPoint(24, 4));
const QRect PeDaForca(QPoint(19, 27), QPoint(28, 27));
const Traco MaoFrancesa[] = {{{15, 5}, {23, 11}}, {{16, 5}, {22, 10}}};  // dois traços: 2 px de grossura
const Traco Corda{{5, 5}, {5, 7}};

const QRect Cabeca(QPoint(2, 8), QPoint(8, 13));
const Traco Membros[] = {
    {{5, 14}, {5, 22}},                      // corpo
    {{5, 16}, {1, 19}}, {{5, 16}, {9, 19}},  // braços
    {{5, 22}, {2, 27}}, {{5, 22}, {8, 27}},  // pernas
};

// Contorno vermelho-escuro em volta do vermelho, em pixels do ícone de 32: dá nitidez no tamanho grande.
constexpr double Contorno = 0.2;

// O chão sobe devagar: da linha 19 na borda esquerda à 14 na direita.
constexpr int TopoDoChaoAEsquerda = 19;
constexpr int TopoDoChaoADireita = 14;

// Arredondado ao pixel mais perto da reta entre as duas bordas.
int topoDoChao(int x)
{
    const int subida = TopoDoChaoAEsquerda - TopoDoChaoADireita;
    return TopoDoChaoAEsquerda - (subida * x + (Lado - 1) / 2) / (Lado - 1);
}

// Céu em xadrez de um pixel; o chão o cobre depois onde sobe.
void pintarCeu(QImage& icone)
{
    for (int y = 0; y < Lado; ++y)
        for (int x = 0; x < Lado; ++x)
            icone.setPixel(x, y, (x + y) % 2 == 0 ? Paleta::Ciano : Paleta::Branco);
}

void pintarChao(QImage& icone)
{
    for (int x = 0; x < Lado; ++x)
        for (int y = topoDoChao(x); y < Lado; ++y)
            icone.setPixel(x, y, Paleta::Verde);
}

void pintarTracosEmPixels(QPainter& pintor)
{
    for (const QRect& tabua : {Poste, Viga, PeDaForca})
        pintor.fillRect(tabua, Paleta::Vermelho);
    for (const Traco& traco : MaoFrancesa)
        pintor.drawLine(traco.de, traco.ate);
    pintor.drawLine(Corda.de, Corda.ate);
    pintor.setBrush(QColor(Paleta::Amarelo));
    pintor.drawEllipse(Cabeca);
    for (const Traco& traco : Membros)
        pintor.drawLine(traco.de, traco.ate);
}

// No desenho em escala, um traço de pixels vira uma linha de um pixel de largura pelos centros deles.
QLineF emEscala(const Traco& traco)
{
    const QPointF meio(0.5, 0.5);
    return QLineF(QPointF(traco.de) + meio, QPointF(traco.ate) + meio);
}

// A linha do contorno da cabeça passa pelos centros dos pixels da borda dela.
QRectF contornoDaCabeca()
{
    return QRectF(Cabeca).adjusted(0.5, 0.5, -0.5, -0.5);
}

// O xadrez de ciano e branco, visto de longe, é um céu claro; clareia para o horizonte.
void pintarCeuEmEscala(QPainter& pintor)
{
    QLinearGradient ceu(0, 0, 0, TopoDoChaoAEsquerda);
    ceu.setColorAt(0, QColor(64, 224, 255));
    ceu.setColorAt(1, QColor(208, 255, 255));
    pintor.fillRect(QRectF(0, 0, Lado, Lado), ceu);
}

void pintarChaoEmEscala(QPainter& pintor)
{
    QPainterPath chao;
    chao.moveTo(0, TopoDoChaoAEsquerda);
    chao.lineTo(Lado, TopoDoChaoADireita);
    chao.lineTo(Lado, Lado);
    chao.lineTo(0, Lado);
    chao.closeSubpath();
    QLinearGradient verde(0, TopoDoChaoADireita, 0, Lado);
    verde.setColorAt(0, QColor(Paleta::Verde));
    verde.setColorAt(1, QColor(0, 176, 0));
    pintor.fillPath(chao, verde);
}

// As tábuas e os traços da forca e do boneco numa cor; `folga` os alarga por igual, para o contorno
// escuro que vai por baixo.
void pintarTracosEmEscala(QPainter& pintor, const QColor& cor, double folga)
{
    for (const QRect& tabua : {Poste, Viga, PeDaForca})
        pintor.fillRect(QRectF(tabua).adjusted(-folga, -folga, folga, folga), cor);
    pintor.setPen(QPen(cor, 1 + 2 * folga, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Os dois traços da mão-francesa e o vão entre eles: uma peça só, de ponta reta.
    const QLineF de = emEscala(MaoFrancesa[0]);
    const QLineF ate = emEscala(MaoFrancesa[1]);
    pintor.setBrush(cor);
    pintor.drawPolygon(QPolygonF({de.p1(), de.p2(), ate.p2(), ate.p1()}));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawLine(emEscala(Corda));
    pintor.setPen(QPen(cor, 1 + 2 * folga, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Traco& traco : Membros)
        pintor.drawLine(emEscala(traco));
    pintor.drawEllipse(contornoDaCabeca());
}

// A cena suave nas coordenadas do ícone de 32; quem chama escolhe a escala e o destino.
void pintarCenaEmEscala(QPainter& pintor)
{
    pintor.setRenderHint(QPainter::Antialiasing);
    pintarCeuEmEscala(pintor);
    pintarChaoEmEscala(pintor);
    pintarTracosEmEscala(pintor, QColor(Paleta::VermelhoEscuro), Contorno);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(Paleta::Amarelo));
    pintor.drawEllipse(contornoDaCabeca());  // o rosto vai até o meio do contorno, sem fresta
    pintarTracosEmEscala(pintor, QColor(Paleta::Vermelho), 0);
}

}

QImage desenharIcone()
{
    QImage icone = Paleta::novaImagem(Lado, Lado, Paleta::Branco);
    pintarCeu(icone);
    pintarChao(icone);
    QPainter pintor(&icone);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(QColor(Paleta::Vermelho));
    pintarTracosEmPixels(pintor);
    return icone;
}

QImage desenharIconeGrande(int lado)
{
    QImage icone = Paleta::novaImagem(lado, lado, Paleta::Branco);
    QPainter pintor(&icone);
    pintor.scale(double(lado) / Lado, double(lado) / Lado);
    pintarCenaEmEscala(pintor);
    return icone;
}

QByteArray desenharIconeSvg()
{
    QBuffer saida;
    QSvgGenerator svg;
    svg.setOutputDevice(&saida);
    svg.setSize(QSize(Lado, Lado));
    svg.setViewBox(QRect(0, 0, Lado, Lado));
    svg.setTitle("Zelvo");
    svg.setDescription("Jogo da forca");
    QPainter pintor(&svg);
    pintarCenaEmEscala(pintor);
    pintor.end();
    return saida.data();
}
