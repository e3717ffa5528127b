// As janelas contra o leiaute: cada controle onde a tabela de ui/leiaute.h o põe, e a janela do jogo
// (carregada e com tudo à mostra) e a abertura iguais pixel a pixel às fotos guardadas em tests/ui/fotos/.
// ZELVO_GRAVAR_FOTOS=1 grava as fotos de novo, quando o leiaute muda de propósito: olhe-as antes do commit.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "ui/form1.h"
#include "ui/leiaute.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tudo à mostra e habilitado, com textos em cada rótulo, para cada controle aparecer na foto; as
// forcas ficam sob os enforcados, por isso a primeira foto é a da carga.
void tudoAMostra(const Controles& c)
{
    for (int i = 0; i < Regras::Jogadores; ++i) {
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
    for (QWidget* controle : std::initializer_list<QWidget*>{c.botaoDigitar, c.botaoContinuar, c.botaoJogar,
                                                             c.caixaDaPalavra, c.caixaDaPista})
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

// Diz quantos pixels diferem e onde, e guarda a foto de agora ao lado da guardada para se ver a diferença.
testing::AssertionResult comoNaFoto(const QImage& jogo, const char* nome)
{
    const QString guardada = QString(PASTA_DAS_FOTOS "/%1.png").arg(nome);
    if (qEnvironmentVariableIsSet("ZELVO_GRAVAR_FOTOS") && !jogo.save(guardada))
        return testing::AssertionFailure() << "não gravei " << guardada.toStdString();
    const QImage referencia = QImage(guardada).convertToFormat(QImage::Format_RGB32);
    if (jogo.size() != referencia.size())
        return testing::AssertionFailure() << "a janela tem " << jogo.width() << " × " << jogo.height()
                                           << "; a foto, " << referencia.width() << " × " << referencia.height();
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
    jogo.save(pasta + "/" + nome + ".png");
    return testing::AssertionFailure() << diferentes << " pixels diferentes em (" << diferenca.x() << ", "
                                       << diferenca.y() << ") " << diferenca.width() << " × " << diferenca.height()
                                       << "; a foto de agora está em " << pasta.toStdString() << ", a guardada em "
                                       << guardada.toStdString();
}

class JanelaNoLeiaute : public ::testing::Test {
protected:
    Mesa mesa;

    void SetUp() override
    {
        mesa.abrir();
        // Sem controle com o foco, para o cursor que pisca e o realce não entrarem na foto.
        mesa.janela->setFocus();
        mesa.processar();
    }
};

TEST_F(JanelaNoLeiaute, janelaCarregadaEhAFotoGuardada)
{
    EXPECT_TRUE(comoNaFoto(foto(*mesa.janela), "janela-carregada"));
}

TEST_F(JanelaNoLeiaute, cadaControleAMostraEhAFotoGuardada)
{
    tudoAMostra(mesa.c());
    mesa.processar();
    EXPECT_TRUE(comoNaFoto(foto(*mesa.janela), "janela-com-tudo"));
}

// A janela monta cada controle pela tabela, e não por uma cópia dos números.
TEST_F(JanelaNoLeiaute, cadaControleFicaOndeATabelaDiz)
{
    const Controles& c = mesa.c();
    for (int i = 0; i < Regras::Jogadores; ++i) {
        EXPECT_EQ(c.forcas[i]->retangulo(), Leiaute::naColuna(Leiaute::Forca, i)) << i;
        EXPECT_EQ(c.enforcados[i]->retangulo(), Leiaute::naColuna(Leiaute::Forca, i)) << i;
        EXPECT_EQ(c.caixasDoBoneco[i]->geometry(), Leiaute::naColuna(Leiaute::CaixaDoBoneco, i)) << i;
        EXPECT_EQ(c.caixasDeNome[i]->geometry(), Leiaute::naColuna(Leiaute::CaixaDoNome, i)) << i;
    }
    for (int q = 0; q < Regras::QuadrosDoPisca; ++q)
        EXPECT_EQ(c.quadrosDoPisca[q]->retangulo(), Leiaute::QuadrosDoPisca[q].retangulo) << q;
    EXPECT_EQ(c.marcaDaVez->retangulo(), Leiaute::MarcaDaVez);
    EXPECT_EQ(c.faixaDeLetras->geometry(), Leiaute::FaixaDeLetras);
    EXPECT_EQ(c.numeroDaContagem->retangulo(), Leiaute::NumeroDaContagem.retangulo);
    EXPECT_EQ(c.palavraRevelada->retangulo(), Leiaute::PalavraRevelada.retangulo);
    EXPECT_EQ(c.mensagem->retangulo(), Leiaute::Mensagem.retangulo);
    EXPECT_EQ(c.resposta->retangulo(), Leiaute::Resposta.retangulo);
    EXPECT_EQ(c.botaoDigitar->geometry(), Leiaute::BotaoDigitar.retangulo);
    EXPECT_EQ(c.botaoContinuar->geometry(), Leiaute::BotaoContinuar.retangulo);
    EXPECT_EQ(c.botaoJogar->geometry(), Leiaute::BotaoJogar.retangulo);
    EXPECT_EQ(c.caixaDaPalavra->geometry(), Leiaute::CaixaDaPalavra);
    EXPECT_EQ(c.caixaDaPista->geometry(), Leiaute::CaixaDaPista);
    EXPECT_EQ(c.velocidade->geometry(), Leiaute::Velocidade);
    EXPECT_EQ(c.velocidade->pageStep(), Leiaute::PassoGrandeDaVelocidade);
    EXPECT_EQ(mesa.janela->minimumSize(), Leiaute::AreaDoJogo);
}

// O número da contagem cabe na largura do seu rótulo, de 0 ao começo da vez, também com dois algarismos:
// o rótulo corta o que passa dela.
TEST_F(JanelaNoLeiaute, contagemCabeComDoisAlgarismos)
{
    const Rotulo* numero = mesa.c().numeroDaContagem;
    const QFontMetrics metrica(numero->font());
    for (int n : {0, 9, 10, int(Regras::ContagemDaVez), 88, 99}) {
        const QRect texto = metrica.boundingRect(numero->retangulo(), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
        EXPECT_LE(texto.right(), numero->retangulo().right()) << n;
    }
}

// A abertura maximizada mostra o crédito além do tamanho desenhado: o fundo marinho, as três figuras e o OK
// em negrito; o ponto escondido não se vê.
TEST(AberturaNoLeiaute, aberturaCarregadaEhAFotoGuardada)
{
    Mesa mesa;
    Form1 abertura(Ambiente{mesa.tempo, mesa.aleatorio, mesa.bipe, mesa.areaDeTrabalho, mesa.anunciador,
                            mesa.arquivoDeNomes(), mesa.arquivoDePalavras()});
    abertura.carregar();
    abertura.resize(680, 480);
    abertura.show();
    abertura.setFocus();  // sem o realce do foco no OK
    EXPECT_TRUE(comoNaFoto(foto(abertura), "abertura-carregada"));
    EXPECT_EQ(abertura.botaoOk()->geometry(), Leiaute::BotaoOk.retangulo);
}

}
