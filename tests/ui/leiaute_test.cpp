// A janela do jogo inteira, foto contra foto, diante de uma janela de referência montada aqui, linha por
// linha, das tabelas do leiaute: posição, tamanho, fonte, cor e estado de cada controle.
#include "mesa.h"

#include "engine/cores.h"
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

        c.Image3[0] = criar<Imagem>(QRect(392, 408, 44, 44), Figuras::imagem("pisca0"));
        c.Image3[1] = criar<Imagem>(QRect(384, 416, 44, 44), Figuras::imagem("pisca1"));
        c.Image3[2] = criar<Imagem>(QRect(376, 400, 44, 44), Figuras::imagem("pisca2"));
        c.Label3 = criar<Rotulo>(QRect(302, 375, 41, 49), "0");
        c.Label3->setForeColor(QColor(0, 0, 128));
        c.Label3->setBackColor(fundo);
        c.Label3->setFont(negrito("Arial", 38));
        criar<Forma>(QRect(2, 1, 636, 340), Preto, Branco);                  // Shape1
        criar<Forma>(QRect(2, 340, 636, 119), Preto);                        // Shape2
        criar<Forma>(QRect(3, 341, 634, 117), QColor(128, 128, 128));        // Shape3
        criar<Linha>(QPoint(3, 341), QPoint(636, 341), Branco);              // Line1
        criar<Linha>(QPoint(3, 457), QPoint(3, 341), Branco);                // Line2
        criar<Rotulo>(QRect(384, 424, 49, 17), "Pista:")->setFont(negrito({}, 12));  // Label1
        criar<Forma>(QRect(296, 384, 41, 41), Preto);                        // Shape4
        criar<Linha>(QPoint(296, 424), QPoint(336, 424), Branco);            // Line3
        criar<Linha>(QPoint(336, 424), QPoint(336, 384), Branco);            // Line4
        criar<Rotulo>(QRect(296, 368, 41, 16), "Tempo:")->setBackColor(fundo);  // Label2
        for (int i = 4; i >= 0; --i)
            c.Image1[i] = criar<Imagem>(QRect(32 + 112 * i, 176, 112, 160), Figuras::imagem("forca"));
        c.Label4 = criar<Rotulo>(QRect(248, 64, 289, 25), QString());
        c.Label4->setBackColor(Branco);
        QFont palavra = negrito("Courier New", 20);
        palavra.setHintingPreference(QFont::PreferNoHinting);
        c.Label4->setFont(palavra);
        for (int i = 4; i >= 0; --i)
            c.Image2[i] = criar<Imagem>(QRect(32 + 112 * i, 176, 112, 160), Figuras::imagem("enforcado"));
        c.Image7 = criar<Imagem>(QRect(60, 97, 96, 96), Figuras::imagem("urubu"));
        c.Label5 = criar<Rotulo>(QRect(144, 48, 481, 17), QString());
        c.Label5->setForeColor(QColor(0, 0, 255));
        c.Label5->setBackColor(Branco);
        c.Label5->setFont(negrito());
        c.Label6 = criar<Rotulo>(QRect(8, 72, 193, 17), QString());
        c.Label6->setForeColor(QColor(255, 0, 0));
        c.Label6->setBackColor(Branco);

        c.Command1 = botao("&Digitar a Palavra", QRect(16, 392, 121, 25));
        c.Command2 = botao("&Continuar", QRect(144, 392, 81, 25));
        c.Command3 = botao("&Jogar", QRect(432, 392, 65, 25));
        c.Text2 = caixa(QRect(16, 424, 209, 19));
        c.Text3 = caixa(QRect(432, 424, 193, 19));
        c.Slider1 = new QSlider(Qt::Horizontal, this);
        c.Slider1->setGeometry(280, 432, 73, 17);
        c.Slider1->setRange(0, 10);
        c.Slider1->setSingleStep(1);
        c.Slider1->setPageStep(5);
        c.Slider1->setTickPosition(QSlider::TicksBelow);
        c.Slider1->setTickInterval(1);
        c.Slider1->setValue(3);
        for (int i = 0; i < 5; ++i) {
            c.Text1[i] = caixa(QRect(40 + 112 * i, 344, 105, 19));
            c.Picture3[i] = new CaixaDeFiguras(this, Branco);
            c.Picture3[i]->setGeometry(57 + 112 * i, 207, 48, 120);
            c.Picture3[i]->limpar();
        }
        c.Picture1 = new CaixaDeFiguras(this, palette().color(QPalette::Base));
        c.Picture1->setGeometry(128, 16, 417, 25);
        c.Picture1->setPicture(Figuras::imagem("letras"));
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
        c.Text1[i]->setText(nomes[i]);
        c.Image2[i]->setVisible(false);
        c.Picture3[i]->setVisible(false);
    }
    for (Imagem* quadro : c.Image3)
        quadro->setVisible(false);
    for (Rotulo* rotulo : {c.Label3, c.Label4, c.Label5, c.Label6})
        rotulo->setVisible(false);
    c.Image7->setVisible(false);
    c.Picture1->setVisible(false);
    c.Picture1->setEnabled(false);
    c.Command1->setEnabled(false);
    c.Command2->setEnabled(false);
    c.Command3->setEnabled(true);
    c.Text2->setEnabled(false);
    c.Text3->setEnabled(false);
}

// Tudo à mostra e habilitado, com textos em cada rótulo, para cada linha aparecer na foto; as
// forcas ficam sob os enforcados, por isso a primeira foto é a da carga.
void tudoAMostra(const Controles& c)
{
    for (int i = 0; i < 5; ++i) {
        c.Image2[i]->setVisible(true);
        c.Picture3[i]->setVisible(true);
    }
    for (Imagem* quadro : c.Image3)
        quadro->setVisible(true);
    c.Label3->setCaption("7");
    c.Label4->setCaption("-A-A");
    c.Label5->setCaption("Muito bem! A palavra era CASA.");
    c.Label6->setCaption("CASA");
    for (Rotulo* rotulo : {c.Label3, c.Label4, c.Label5, c.Label6})
        rotulo->setVisible(true);
    c.Image7->setVisible(true);
    c.Picture1->setVisible(true);
    c.Picture1->setEnabled(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{c.Command1, c.Command2, c.Command3, c.Text2, c.Text3})
        controle->setEnabled(true);
    c.Text2->setText("CASA");
    c.Text3->setText("Pista um");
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
