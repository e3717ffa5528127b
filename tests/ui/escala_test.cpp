// A janela do jogo nas escalas inteiras: a foto no fator k contra a foto no fator 1 ampliada pixel a pixel.
// Figuras, formas, linhas e fundos são os mesmos quadrados de k × k; texto e controles desenhados pelo
// estilo são redesenhados no seu tamanho, então deles se confere a tinta: onde está e quanto é.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "ui/leiaute.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

// "Pista:" e "Tempo:", os rótulos que a janela não guarda.
const QRect Pista = Leiaute::RotuloDaPista.retangulo;
const QRect Tempo = Leiaute::RotuloDoTempo.retangulo;

// A janela ativa, sem controle com o foco: o cursor que pisca numa caixa não entra na foto.
QImage foto(Mesa& mesa)
{
    mesa.janela->setFocus();
    mesa.processar();
    return mesa.janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Onde o texto e o estilo desenham, em pixels do leiaute: tudo o mais tem de ser pixel a pixel.
struct Desenhada {
    QRect area;
    // Dentro da borda que o estilo desenha, onde fica o texto.
    QRect texto;
};

std::vector<Desenhada> areasDesenhadas(const Controles& c)
{
    std::vector<Desenhada> areas{{Pista, Pista}, {Tempo, Tempo}};
    for (const Rotulo* rotulo : {c.numeroDaContagem, c.palavraRevelada, c.mensagem, c.resposta})
        areas.push_back({rotulo->retangulo(), rotulo->retangulo()});
    std::vector<const QWidget*> controles{c.botaoDigitar,   c.botaoContinuar, c.botaoJogar,
                                          c.caixaDaPalavra, c.caixaDaPista,   c.velocidade};
    controles.insert(controles.end(), c.caixasDeNome.begin(), c.caixasDeNome.end());
    for (const QWidget* controle : controles)
        areas.push_back({controle->geometry(), controle->geometry().adjusted(3, 3, -3, -3)});
    return areas;
}

bool tinta(QRgb cor)
{
    return qGray(cor) < 160;
}

// A caixa em volta dos pixels de tinta da área e quantos são.
struct Tinta {
    QRect caixa;
    int pixels = 0;
};

Tinta tintaEm(const QImage& foto, const QRect& area)
{
    Tinta t;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (tinta(foto.pixel(x, y))) {
                t.caixa |= QRect(x, y, 1, 1);
                ++t.pixels;
            }
    return t;
}

testing::AssertionResult mesmaTintaNoFator(const QImage& umaVez, const QImage& noFator, int k, const QRect& area)
{
    const Tinta em1 = tintaEm(umaVez, area);
    const Tinta emK = tintaEm(noFator, QRect(area.topLeft() * k, area.size() * k));
    const QRect esperada(em1.caixa.topLeft() * k, em1.caixa.size() * k);
    // A fonte desenhada no tamanho k tem outro arredondamento: cada borda pode andar um pixel do leiaute.
    const int folga = k + 1;
    const bool noLugar = std::abs(emK.caixa.left() - esperada.left()) <= folga
                         && std::abs(emK.caixa.top() - esperada.top()) <= folga
                         && std::abs(emK.caixa.right() - esperada.right()) <= folga
                         && std::abs(emK.caixa.bottom() - esperada.bottom()) <= folga;
    const double razao = em1.pixels ? static_cast<double>(emK.pixels) / (em1.pixels * k * k) : emK.pixels ? 99 : 1;
    if (noLugar && razao > 0.6 && razao < 1.6)
        return testing::AssertionSuccess();
    const auto texto = [](const QRect& r) {
        return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " × "
               + std::to_string(r.height());
    };
    return testing::AssertionFailure() << "na área " << texto(area) << " a tinta está em " << texto(emK.caixa)
                                       << ", esperava " << texto(esperada) << "; razão da quantidade " << razao;
}

// Cada pixel fora das áreas desenhadas é, no fator k, um quadrado k × k da cor do pixel no fator 1.
testing::AssertionResult ampliadaPixelAPixel(const QImage& umaVez, const QImage& noFator, int k,
                                             const std::vector<Desenhada>& desenhadas)
{
    if (noFator.size() != umaVez.size() * k)
        return testing::AssertionFailure() << "a foto no fator " << k << " tem " << noFator.width() << " × "
                                           << noFator.height() << "; a do fator 1, " << umaVez.width() << " × "
                                           << umaVez.height();
    QRect diferenca;
    int diferentes = 0;
    for (int y = 0; y < noFator.height(); ++y)
        for (int x = 0; x < noFator.width(); ++x) {
            const QPoint ponto(x / k, y / k);
            if (std::any_of(desenhadas.begin(), desenhadas.end(),
                            [&](const Desenhada& d) { return d.area.contains(ponto); }))
                continue;
            if (noFator.pixel(x, y) != umaVez.pixel(ponto)) {
                ++diferentes;
                diferenca |= QRect(x, y, 1, 1);
            }
        }
    if (diferentes == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << diferentes << " pixels diferentes em (" << diferenca.x() << ", "
                                       << diferenca.y() << ") " << diferenca.width() << " × " << diferenca.height();
}

struct Momento {
    const char* nome;
    std::function<void(Mesa&)> armar;
};

void PrintTo(const Momento& momento, std::ostream* saida)
{
    *saida << momento.nome;
}

class EscalaInteira : public ::testing::TestWithParam<std::tuple<int, Momento>> {
protected:
    void TearDown() override { QHighDpiScaling::setGlobalFactor(1); }

    // A janela aberta e posta no momento, fotografada no fator dado; a mesa fecha antes de o fator mudar.
    static QImage fotoNoFator(int k, const Momento& momento, std::vector<Desenhada>* desenhadas = nullptr)
    {
        QHighDpiScaling::setGlobalFactor(k);
        Mesa mesa;
        mesa.abrir();
        momento.armar(mesa);
        QImage imagem = foto(mesa);
        if (desenhadas)
            *desenhadas = areasDesenhadas(mesa.c());
        return imagem;
    }
};

TEST_P(EscalaInteira, eAFotoDoFatorUmAmpliadaPixelAPixel)
{
    const auto& [k, momento] = GetParam();
    std::vector<Desenhada> desenhadas;
    const QImage umaVez = fotoNoFator(1, momento, &desenhadas);
    const QImage noFator = fotoNoFator(k, momento);
    EXPECT_TRUE(ampliadaPixelAPixel(umaVez, noFator, k, desenhadas));
    if (noFator.size() != umaVez.size() * k)
        return;
    for (const Desenhada& desenhada : desenhadas)
        EXPECT_TRUE(mesmaTintaNoFator(umaVez, noFator, k, desenhada.texto));
}

const Momento NaCarga{"naCarga", [](Mesa&) {}};
// Depois de um erro de Ana: a faixa com o Z em cinza, a palavra, o marcador sobre Bia, a contagem e a
// cabeça desenhada na caixa de Ana.
const Momento DepoisDeUmErro{"depoisDeUmErro", [](Mesa& mesa) {
                                 mesa.naVezDe(0);
                                 QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Z);
                                 mesa.avancar(3);
                             }};

INSTANTIATE_TEST_SUITE_P(Fatores, EscalaInteira,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(NaCarga, DepoisDeUmErro)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome) + "_"
                                    + std::to_string(std::get<0>(info.param));
                         });

}
