// A janela do jogo inteira, foto contra foto, diante de uma janela de referência montada aqui, linha por
// linha, das tabelas do leiaute: posição, tamanho, fonte, cor e estado de cada controle.
#include "mesa.h"

#include "ui/cores.h"
#include "platform/botao.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/quadro.h"
#include "ui/figuras.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Branco(255, 255, 255);
const QColor Preto(0, 0, 0);

QFont negrito(const QString& familia = {}, int pontos = 0)
{
    QFont fonte = QApplication::font();
    if (!familia.isEmpty())
        fonte.setFamily(familia);
    if (pontos)
        fonte.setPointSize(pontos);
    fonte.setBold(true);
    return fonte;
}

// Cada linha das tabelas do leiaute, na ordem de empilhamento dos controles leves (de trás para a frente).
class JanelaDeReferencia : public Quadro {
public:
    Controles c;

    JanelaDeReferencia()
    {
        QPalette paleta = palette();
        const QColor dialogo = QColor::fromRgb(Cores::CinzaClaro);
        paleta.setColor(QPalette::Window, dialogo);
        paleta.setColor(QPalette::Button, dialogo);
        paleta.setColor(QPalette::Disabled, QPalette::Base, dialogo);
        for (const auto papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            paleta.setColor(QPalette::Disabled, papel, QColor(128, 128, 128));
        setPalette(paleta);
        resize(638, 460);
        const QColor fundo = paleta.color(QPalette::Window);

        c.quadrosDoPisca[0] = criar<Imagem>(QRect(392, 408, 44, 44), Figuras::imagem("pisca0"));
        c.quadrosDoPisca[1] = criar<Imagem>(QRect(384, 416, 44, 44), Figuras::imagem("pisca1"));
        c.quadrosDoPisca[2] = criar<Imagem>(QRect(376, 400, 44, 44), Figuras::imagem("pisca2"));
        c.numeroDaContagem = criar<Rotulo>(QRect(302, 375, 41, 49), "0");
        c.numeroDaContagem->setForeColor(QColor(0, 0, 128));
        c.numeroDaContagem->setBackColor(fundo);
        c.numeroDaContagem->setFont(negrito("Arial", 38));
        criar<Forma>(QRect(2, 1, 636, 340), Preto, Branco);                  // Shape1
        criar<Forma>(QRect(2, 340, 636, 119), Preto);                        // Shape2
        criar<Forma>(QRect(3, 341, 634, 117), QColor(128, 128, 128));        // Shape3
        criar<Linha>(QPoint(3, 341), QPoint(636, 341), Branco);              // Line1
        criar<Linha>(QPoint(3, 457), QPoint(3, 341), Branco);                // Line2
        criar<Rotulo>(QRect(384, 424, 49, 17), "Pista:")->setFont(negrito({}, 12));  // "Pista:"
        criar<Forma>(QRect(296, 384, 41, 41), Preto);                        // Shape4
        criar<Linha>(QPoint(296, 424), QPoint(336, 424), Branco);            // Line3
        criar<Linha>(QPoint(336, 424), QPoint(336, 384), Branco);            // Line4
        criar<Rotulo>(QRect(296, 368, 41, 16), "Tempo:")->setBackColor(fundo);  // "Tempo:"
        for (int i = 4; i >= 0; --i)
            c.forcas[i] = criar<Imagem>(QRect(32 + 112 * i, 176, 112, 160), Figuras::imagem("forca"));
        c.palavraRevelada = criar<Rotulo>(QRect(248, 64, 289, 25), QString());
        c.palavraRevelada->setBackColor(Branco);
        c.palavraRevelada->setFont(negrito("Courier New", 20));
        for (int i = 4; i >= 0; --i)
            c.enforcados[i] = criar<Imagem>(QRect(32 + 112 * i, 176, 112, 160), Figuras::imagem("enforcado"));
        c.marcaDaVez = criar<Imagem>(QRect(60, 97, 96, 96), Figuras::imagem("urubu"));
        c.mensagem = criar<Rotulo>(QRect(144, 48, 481, 17), QString());
        c.mensagem->setForeColor(QColor(0, 0, 255));
        c.mensagem->setBackColor(Branco);
        c.mensagem->setFont(negrito());
        c.resposta = criar<Rotulo>(QRect(8, 72, 193, 17), QString());
        c.resposta->setForeColor(QColor(255, 0, 0));
        c.resposta->setBackColor(Branco);

        c.botaoDigitar = botao("&Digitar a Palavra", QRect(16, 392, 121, 25));
        c.botaoContinuar = botao("&Continuar", QRect(144, 392, 81, 25));
        c.botaoJogar = botao("&Jogar", QRect(432, 392, 65, 25));
        c.caixaDaPalavra = caixa(QRect(16, 424, 209, 19));
        c.caixaDaPista = caixa(QRect(432, 424, 193, 19));
        c.velocidade = new QSlider(Qt::Horizontal, this);
        c.velocidade->setGeometry(280, 432, 73, 17);
        c.velocidade->setRange(0, 10);
        c.velocidade->setSingleStep(1);
        c.velocidade->setPageStep(5);
        c.velocidade->setTickPosition(QSlider::TicksBelow);
        c.velocidade->setTickInterval(1);
        c.velocidade->setValue(3);
        for (int i = 0; i < 5; ++i) {
            c.caixasDeNome[i] = caixa(QRect(40 + 112 * i, 344, 105, 19));
            c.caixasDoBoneco[i] = new CaixaDeFiguras(this, Branco);
            c.caixasDoBoneco[i]->setGeometry(57 + 112 * i, 207, 48, 120);
            c.caixasDoBoneco[i]->limpar();
        }
        c.faixaDeLetras = new CaixaDeFiguras(this, palette().color(QPalette::Base));
        c.faixaDeLetras->setGeometry(128, 16, 417, 25);
        c.faixaDeLetras->setPicture(Figuras::imagem("letras"));
    }

private:
    QPushButton* botao(const QString& legenda, QRect retangulo)
    {
        auto* b = new Botao(legenda, this);
        b->setGeometry(retangulo);
        b->setFont(negrito());
        return b;
    }
    CaixaDeTexto* caixa(QRect retangulo)
    {
        auto* t = new CaixaDeTexto(this);
        t->setGeometry(retangulo);
        t->setFont(negrito());
        return t;
    }
};

// A coluna "na carga" das tabelas, com os nomes do arquivo nas caixas.
void comoNaCarga(const Controles& c, const std::array<QString, 5>& nomes)
{
    for (int i = 0; i < 5; ++i) {
        c.caixasDeNome[i]->setText(nomes[i]);
        c.enforcados[i]->setVisible(false);
        c.caixasDoBoneco[i]->setVisible(false);
    }
    for (Imagem* quadro : c.quadrosDoPisca)
        quadro->setVisible(false);
    for (Rotulo* rotulo : {c.numeroDaContagem, c.palavraRevelada, c.mensagem, c.resposta})
        rotulo->setVisible(false);
    c.marcaDaVez->setVisible(false);
    c.faixaDeLetras->setVisible(false);
    c.faixaDeLetras->setEnabled(false);
    c.botaoDigitar->setEnabled(false);
    c.botaoContinuar->setEnabled(false);
    c.botaoJogar->setEnabled(true);
    c.caixaDaPalavra->setEnabled(false);
    c.caixaDaPista->setEnabled(false);
}

// Tudo à mostra e habilitado, com textos em cada rótulo, para cada linha aparecer na foto; as
// forcas ficam sob os enforcados, por isso a primeira foto é a da carga.
void tudoAMostra(const Controles& c)
{
    for (int i = 0; i < 5; ++i) {
        c.enforcados[i]->setVisible(true);
        c.caixasDoBoneco[i]->setVisible(true);
    }
    for (Imagem* quadro : c.quadrosDoPisca)
        quadro->setVisible(true);
    c.numeroDaContagem->setCaption("7");
    c.palavraRevelada->setCaption("-A-A");
    c.mensagem->setCaption("Muito bem! A palavra era CASA.");
    c.resposta->setCaption("CASA");
    for (Rotulo* rotulo : {c.numeroDaContagem, c.palavraRevelada, c.mensagem, c.resposta})
        rotulo->setVisible(true);
    c.marcaDaVez->setVisible(true);
    c.faixaDeLetras->setVisible(true);
    c.faixaDeLetras->setEnabled(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{c.botaoDigitar, c.botaoContinuar, c.botaoJogar, c.caixaDaPalavra, c.caixaDaPista})
        controle->setEnabled(true);
    c.caixaDaPalavra->setText("CASA");
    c.caixaDaPista->setText("Pista um");
}

// Ativa, como a janela do jogo fica: o estilo pinta uma janela inativa com outras cores.
QImage foto(QWidget& janela)
{
    QApplication::setActiveWindow(&janela);
    if (!QTest::qWaitForWindowActive(&janela))
        ADD_FAILURE() << "a janela não ficou ativa";
    return janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Diz quantos pixels diferem e onde, e guarda as duas fotos para se ver a diferença.
testing::AssertionResult mesmaFoto(const QImage& jogo, const QImage& referencia, const char* nome)
{
    if (jogo.size() != referencia.size())
        return testing::AssertionFailure() << "a janela tem " << jogo.width() << " × " << jogo.height()
                                           << "; o leiaute, " << referencia.width() << " × " << referencia.height();
    QRect diferenca;
    int diferentes = 0;
    for (int y = 0; y < jogo.height(); ++y)
        for (int x = 0; x < jogo.width(); ++x)
            if (jogo.pixel(x, y) != referencia.pixel(x, y)) {
                ++diferentes;
                diferenca |= QRect(x, y, 1, 1);
            }
    if (diferentes == 0)
        return testing::AssertionSuccess();
    const QString pasta = QDir::temp().filePath("zelvo-leiaute");
    QDir().mkpath(pasta);
    jogo.save(pasta + "/" + nome + "-jogo.png");
    referencia.save(pasta + "/" + nome + "-leiaute.png");
    return testing::AssertionFailure() << diferentes << " pixels diferentes em (" << diferenca.x() << ", "
                                       << diferenca.y() << ") " << diferenca.width() << " × " << diferenca.height()
                                       << "; as fotos estão em " << pasta.toStdString();
}

class Leiaute : public ::testing::Test {
protected:
    Mesa mesa;
    JanelaDeReferencia referencia;
    const std::array<QString, 5> nomes{"Ana", "Bia", "", "", ""};

    void SetUp() override
    {
        mesa.abrir();
        comoNaCarga(referencia.c, nomes);
        // Sem controle com o foco nas duas, para o cursor que pisca e o realce não entrarem na foto.
        mesa.janela->setFocus();
        referencia.show();
        mesa.processar();
    }
};

TEST_F(Leiaute, janelaCarregadaEhAReferenciaPixelAPixel)
{
    EXPECT_TRUE(mesmaFoto(foto(*mesa.janela), foto(referencia), "carga"));
}

TEST_F(Leiaute, cadaControleAMostraEhAReferenciaPixelAPixel)
{
    tudoAMostra(mesa.c());
    tudoAMostra(referencia.c);
    mesa.processar();
    EXPECT_TRUE(mesmaFoto(foto(*mesa.janela), foto(referencia), "tudo"));
}

}
