// As duas janelas depois de carregadas: estado inicial, foco, cliques e o ponto escondido.
#include "mesa.h"

#include "engine/cores.h"
#include "platform/botao.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/quadro.h"
#include "platform/temporizador.h"
#include "ui/figuras.h"
#include "ui/figurasembutidas.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

TEST(JanelaDoJogo, depoisDaCargaMostraOsNomesEmNegritoComOFocoNoPrimeiro)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "", "Caio", "", ""});
    mesa.abrir();
    const Controles& c = mesa.c();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(c.Text1[i]->isVisible() && c.Text1[i]->isEnabled() && !c.Text1[i]->Locked()) << i;
        EXPECT_TRUE(c.Text1[i]->font().bold()) << i;
        EXPECT_TRUE(c.Image1[i]->Visible()) << i;
        EXPECT_FALSE(c.Image2[i]->Visible() || c.Picture3[i]->isVisible()) << i;
    }
    EXPECT_EQ(c.Text1[2]->text(), "Caio");
    EXPECT_TRUE(c.Text1[0]->hasFocus());
    EXPECT_TRUE(c.Command3->isVisible() && c.Command3->isEnabled());
    EXPECT_FALSE(c.Command1->isEnabled() || c.Command2->isEnabled() || c.Text2->isEnabled() || c.Text3->isEnabled());
    EXPECT_FALSE(c.Label3->Visible());
    EXPECT_EQ(c.Label3->Caption(), "0");
    EXPECT_EQ(c.Label3->font().family(), "Arial");
    EXPECT_EQ(c.Label4->font().family(), "Courier New");
    EXPECT_EQ(c.Slider1->value(), 3);
    EXPECT_EQ(c.Timer1->Interval(), 4000);
    EXPECT_FALSE(c.Timer1->Enabled() || c.Timer2->Enabled() || c.Timer3->Enabled());
    EXPECT_FALSE(c.Picture1->isVisible() || c.Picture1->isEnabled());
    EXPECT_TRUE(mesa.janela->windowTitle().startsWith("Zelvo 3.0"));
}

TEST(JanelaDoJogo, jogarFicaHabilitadoExatamenteQuandoHaAlgumNome)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"", "", "", "", ""});
    mesa.abrir();
    EXPECT_FALSE(mesa.c().Command3->isEnabled());
    mesa.c().Text1[4]->setText("x");
    EXPECT_TRUE(mesa.c().Command3->isEnabled());
    mesa.c().Text1[4]->setText("");
    EXPECT_FALSE(mesa.c().Command3->isEnabled());
}

// Um clique numa forca leva o foco ao nome da coluna, só até a primeira palavra.
TEST(JanelaDoJogo, cliqueNaForcaFocaONomeDaColunaAteAPrimeiraPalavra)
{
    Mesa mesa;
    mesa.abrir();
    QTest::mouseClick(mesa.janela.get(), Qt::LeftButton, {}, QPoint(32 + 112 * 3 + 20, 176 + 100));
    mesa.processar();
    EXPECT_TRUE(mesa.c().Text1[3]->hasFocus());
    mesa.jogar();
    QTest::mouseClick(mesa.janela.get(), Qt::LeftButton, {}, QPoint(32 + 112 * 0 + 20, 176 + 100));
    mesa.processar();
    EXPECT_FALSE(mesa.c().Text1[0]->hasFocus());
    EXPECT_TRUE(mesa.c().Picture1->hasFocus());
}

// Um clique só vale se começa e termina na mesma forca: apertado no fundo e solto na forca, não foca nada.
TEST(JanelaDoJogo, cliqueComecadoForaDaForcaNaoFocaONome)
{
    Mesa mesa;
    mesa.abrir();
    const QPoint forca3(32 + 112 * 3 + 20, 176 + 100);
    QTest::mousePress(mesa.janela.get(), Qt::LeftButton, {}, QPoint(20, 100));
    QTest::mouseRelease(mesa.janela.get(), Qt::LeftButton, {}, forca3);
    mesa.processar();
    EXPECT_TRUE(mesa.c().Text1[0]->hasFocus());
    QTest::mousePress(mesa.janela.get(), Qt::LeftButton, {}, forca3);
    QTest::mouseRelease(mesa.janela.get(), Qt::LeftButton, {}, forca3);
    mesa.processar();
    EXPECT_TRUE(mesa.c().Text1[3]->hasFocus());
}

TEST(JanelaDoJogo, marcadorFicaSobreAColunaDoJogadorDaVez)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"", "", "", "", "Eva"});
    mesa.abrir();
    mesa.jogar();
    EXPECT_EQ(mesa.c().Image7->Left(), 508);
}

TEST(JanelaDoJogo, pinturaMostraAsForcasEOPainelNoLugar)
{
    Mesa mesa;
    mesa.abrir();
    const QImage tela = mesa.janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage forca = QImage(PASTA_FIGURAS "/forca.png").convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 5; ++i)
        for (const QPoint p : {QPoint(104, 10), QPoint(48, 20), QPoint(60, 100)})
            EXPECT_EQ(tela.pixel(QPoint(32 + 112 * i, 176) + p), forca.pixel(p)) << i;
    EXPECT_EQ(tela.pixel(300, 341), 0xFFFFFFFF);  // luz no alto do painel
    EXPECT_EQ(tela.pixel(300, 458), 0xFF000000);  // contorno escuro embaixo
    EXPECT_EQ(tela.pixel(300, 457), 0xFF808080);  // sombra cinza por dentro
    EXPECT_EQ(tela.pixel(3, 457), 0xFFFFFFFF);    // luz à esquerda até o pé do painel
}

// Cada figura embutida no programa é, pixel a pixel e com seus textos, o PNG de assets/ do seu nome.
TEST(FigurasEmbutidas, saoOsPngDeAssets)
{
    ASSERT_GT(QuantasFigurasEmbutidas, 0);
    for (int i = 0; i < QuantasFigurasEmbutidas; ++i) {
        const char* nome = FigurasEmbutidas[i].nome;
        const QImage png = QImage(QString(PASTA_FIGURAS "/") + nome + ".png").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(png.isNull()) << nome;
        EXPECT_EQ(Figuras::imagem(nome), png) << nome;
        EXPECT_EQ(Figuras::imagem(nome).text("PontoAtivo"), png.text("PontoAtivo")) << nome;
    }
    EXPECT_TRUE(Figuras::imagem("nenhuma").isNull());
}

// Numa tela de escala e, o cursor é a figura ampliada pelo inteiro mais próximo de e, cada pixel dela num
// quadrado, com o ponto ativo ampliado junto (fora do Wayland): nítido e do tamanho do resto da janela.
TEST(FigurasEmbutidas, cursorAmpliadoPelaEscalaDaTela)
{
    const QImage& mao = Figuras::imagem("mao");
    for (const auto& [escala, fator] : {std::pair{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}, {3.0, 3}}) {
        const QCursor cursor = Figuras::cursor("mao", escala);
        const QImage ampliada = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ampliada.size(), mao.size() * fator) << escala;
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), fator) << escala;
        EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1) * fator) << escala;
        for (int y = 0; y < ampliada.height(); ++y)
            for (int x = 0; x < ampliada.width(); ++x)
                ASSERT_EQ(ampliada.pixel(x, y), mao.pixel(x / fator, y / fator)) << escala << ": " << x << "," << y;
    }
}

// As setas andam de 1 em 1, Page Up e Page Down de 5 em 5, Home e End vão às pontas.
TEST(JanelaDoJogo, velocidadePeloTeclado)
{
    Mesa mesa;
    mesa.abrir();
    QSlider* velocidade = mesa.c().Slider1;
    velocidade->setFocus();
    const std::pair<Qt::Key, int> teclas[] = {{Qt::Key_Right, 4}, {Qt::Key_PageUp, 9},  {Qt::Key_Left, 8},
                                              {Qt::Key_PageDown, 3}, {Qt::Key_End, 10}, {Qt::Key_Home, 0}};
    for (const auto& [tecla, valor] : teclas) {
        QTest::keyClick(velocidade, tecla);
        EXPECT_EQ(velocidade->value(), valor) << QKeySequence(tecla).toString().toStdString();
    }
}

// Enter aperta o botão que tem o foco, como a barra de espaço.
TEST(JanelaDoJogo, enterApertaOBotaoComFoco)
{
    Mesa mesa;
    mesa.decidindo(0);
    ASSERT_TRUE(mesa.c().Command1->hasFocus());
    QTest::keyClick(mesa.c().Command1, Qt::Key_Return);
    mesa.processar();
    EXPECT_TRUE(mesa.c().Text2->hasFocus());
}

// As forcas alternam os dois lápis, um nas colunas pares e o outro nas ímpares.
TEST(JanelaDoJogo, forcasAlternamOsDoisCursoresDeEscrita)
{
    Mesa mesa;
    mesa.abrir();
    for (int i = 0; i < 5; ++i) {
        const QCursor esperado = Figuras::cursor(i % 2 ? "escrita2" : "escrita1", 1.0);
        const auto& cursor = mesa.c().Image1[i]->cursor();
        ASSERT_TRUE(cursor.has_value()) << i;
        EXPECT_EQ(cursor->pixmap().toImage(), esperado.pixmap().toImage()) << i;
        EXPECT_EQ(cursor->hotSpot(), esperado.hotSpot()) << i;
    }
}

// O cursor de mão aponta com a ponta do dedo, o ponto ativo gravado na figura ("12,1": x, depois y).
TEST(FigurasEmbutidas, cursorDeMaoApontaComAPontaDoDedo)
{
    EXPECT_EQ(Figuras::cursor("mao", 1.0).hotSpot(), QPoint(12, 1));
}

// O fundo cinza claro dos quadros do pisca é o do painel: um quadro à mostra muda só a seta.
TEST(JanelaDoJogo, quadroDoPiscaNaoDeixaQuadradoNoPainel)
{
    Mesa mesa;
    mesa.abrir();
    const auto foto = [&] { return mesa.janela->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage semQuadro = foto();
    for (int q = 0; q < 3; ++q) {
        Imagem* quadro = mesa.c().Image3[q];
        quadro->setVisible(true);
        const QImage comQuadro = foto();
        quadro->setVisible(false);
        int fundoMudado = 0, setaMudada = 0;
        for (int y = 0; y < quadro->Picture().height(); ++y)
            for (int x = 0; x < quadro->Picture().width(); ++x) {
                const QPoint p = quadro->retangulo().topLeft() + QPoint(x, y);
                const bool mudou = comQuadro.pixel(p) != semQuadro.pixel(p);
                (quadro->Picture().pixel(x, y) == Cores::CinzaClaro ? fundoMudado : setaMudada) += mudou;
            }
        EXPECT_EQ(fundoMudado, 0) << "quadro " << q;
        EXPECT_GT(setaMudada, 100) << "quadro " << q;
    }
}

// O OK da abertura e o Jogar têm o mesmo tamanho: com o foco, cada um na sua janela, pintam-se iguais
// fora da legenda, no cinza do painel e não no quase-branco do Fusion. Só os cantos arredondados,
// misturados ao fundo de cada janela (marinho ou cinza), diferem.
TEST(Botoes, oOkDaAberturaTemOVisualDosBotoesDoJogo)
{
    Mesa mesa;
    QImage ok;
    mesa.abrirPelaAbertura([&ok](Form1& abertura) {
        ASSERT_TRUE(abertura.Command1()->hasFocus());
        ok = abertura.Command1()->grab().toImage();
        abertura.Command1()->click();
    });
    QPushButton* jogar = mesa.c().Command3;
    jogar->setFocus();
    mesa.processar();
    const QImage doJogo = jogar->grab().toImage();
    ASSERT_EQ(ok.size(), doJogo.size());
    int diferentes = 0;
    for (int y = 3; y < ok.height() - 3; ++y)
        for (int x = 0; x < 10; ++x)
            diferentes += ok.pixel(x, y) != doJogo.pixel(x, y);
    EXPECT_EQ(diferentes, 0);
    const QColor face = ok.pixelColor(5, ok.height() / 2);
    EXPECT_LT(face.red(), 220) << face.name().toStdString();
}

// O botão direito numa caixa de texto não abre o menu de colar e selecionar tudo: a colagem passaria
// ao largo do filtro de teclas da palavra, e o menu tiraria o foco da vez.
TEST(JanelaDoJogo, botaoDireitoNasCaixasNaoAbreMenu)
{
    Mesa mesa;
    mesa.abrir();
    std::vector<CaixaDeTexto*> caixas(mesa.c().Text1.begin(), mesa.c().Text1.end());
    caixas.push_back(mesa.c().Text2);
    caixas.push_back(mesa.c().Text3);
    for (CaixaDeTexto* caixa : caixas) {
        caixa->setEnabled(true);
        QString menu;
        // Um menu aberto roda o seu próprio laço de eventos: é lá que ele é visto e fechado.
        QTimer::singleShot(0, [&menu] {
            if (QWidget* aberto = QApplication::activePopupWidget()) {
                menu = aberto->metaObject()->className();
                aberto->close();
            }
        });
        QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(5, 5), caixa->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(caixa, &clique);
        mesa.processar();
        EXPECT_TRUE(menu.isEmpty()) << caixa->accessibleName().toStdString() << " abriu um " << menu.toStdString();
    }
}

class Abertura : public ::testing::Test {
protected:
    TempoVirtual tempo;
    Aleatorio aleatorio;
    BipeContado bipe;
    AreaDeTrabalhoGravada areaDeTrabalho;
    AnunciadorGravado anunciador;
    QTemporaryDir pasta;
    std::filesystem::path arquivos{pasta.path().toStdString()};
    Form1 abertura{Ambiente{tempo, aleatorio, bipe, areaDeTrabalho, anunciador, arquivos / "Nomes.dat", arquivos / "Zelvo"}};
    Form2* jogo = nullptr;

    // O OK pede à área de trabalho a janela do jogo fixa e maximizada, uma vez só.
    void apertarOk(const std::function<void()>& apertar)
    {
        apertar();
        ASSERT_EQ(areaDeTrabalho.pedidos.size(), 1u);
        EXPECT_EQ(areaDeTrabalho.pedidos[0].pedido, AreaDeTrabalhoGravada::Pedido::FixaMaximizada);
        jogo = dynamic_cast<Form2*>(areaDeTrabalho.pedidos[0].janela);
        ASSERT_NE(jogo, nullptr);
        EXPECT_TRUE(jogo->isVisible());
    }

    void SetUp() override
    {
        abertura.Load();
        abertura.show();
        QApplication::setActiveWindow(&abertura);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&abertura));
    }
    void TearDown() override { delete jogo; }
};

TEST_F(Abertura, okFocadoAbreOJogoQueLeOsNomesEFechaAAbertura)
{
    EXPECT_TRUE(abertura.Command1()->hasFocus());
    EXPECT_TRUE(abertura.Command1()->font().bold());
    apertarOk([this] { QTest::keyClick(abertura.Command1(), Qt::Key_Return); });
    ASSERT_NE(jogo, nullptr);
    EXPECT_FALSE(abertura.isVisible());
    EXPECT_EQ(lerBytes(pasta.filePath("Nomes.dat").toStdString()), std::string(160, ' '));
    EXPECT_FALSE(jogo->partida().MostrarResposta);
}

// A abertura fechada não segura mais a janela nativa nem o buffer de tela cheia dela.
TEST_F(Abertura, depoisDoOkAAberturaLargaAJanelaNativa)
{
    ASSERT_NE(abertura.windowHandle(), nullptr);
    apertarOk([this] { QTest::keyClick(abertura.Command1(), Qt::Key_Space); });
    QCoreApplication::processEvents();
    EXPECT_EQ(abertura.windowHandle(), nullptr);
    EXPECT_FALSE(abertura.testAttribute(Qt::WA_WState_Created));
    EXPECT_TRUE(jogo->isVisible());
}

// O cartão se lê no botão focado, e F2 o repete, sem abrir o jogo.
TEST_F(Abertura, oCartaoEhDitoPeloBotaoEPeloF2)
{
    QAccessibleInterface* botao = QAccessible::queryAccessibleInterface(abertura.Command1());
    ASSERT_NE(botao, nullptr);
    const QString cartao = botao->text(QAccessible::Description);
    EXPECT_TRUE(cartao.contains("Jogo da forca")) << cartao.toStdString();
    EXPECT_TRUE(cartao.endsWith("Enter abre o jogo.")) << cartao.toStdString();
    QTest::keyClick(abertura.Command1(), Qt::Key_F2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(anunciador.falas, QStringList{cartao});
    EXPECT_TRUE(areaDeTrabalho.pedidos.empty());
}

// Dois apertos antes de a abertura sumir (Enter e Espaço juntos) abrem um jogo só.
TEST_F(Abertura, doisApertosNoOkAbremUmJogoSo)
{
    apertarOk([this] {
        abertura.Command1()->click();
        abertura.Command1()->click();
    });
}

// Só o quadrado de 25 × 25 sobre o floreio liga o modo revelar; dois cliques valem por um.
TEST_F(Abertura, pontoEscondidoLigaOModoRevelarSoDentroDoQuadrado)
{
    const QRect ponto = abertura.pontoEscondido();
    EXPECT_EQ(ponto, QRect(360, 32, 25, 25));
    for (const QPoint fora : {ponto.topLeft() - QPoint(2, 0), ponto.bottomRight() + QPoint(1, 1)})
        QTest::mouseClick(&abertura, Qt::LeftButton, {}, fora);
    EXPECT_FALSE(abertura.MostrarResposta());
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, ponto.center());
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, ponto.bottomRight());
    EXPECT_TRUE(abertura.MostrarResposta());
    apertarOk([this] { abertura.Command1()->click(); });
    ASSERT_NE(jogo, nullptr);
    EXPECT_TRUE(jogo->partida().MostrarResposta);
}


// A abertura inteira, foto contra foto, diante de uma referência montada do leiaute: o fundo
// marinho, as três figuras e o OK em negrito; o ponto escondido não se vê.
TEST(LeiauteDaAbertura, aberturaCarregadaEhAReferenciaPixelAPixel)
{
    Mesa mesa;
    Form1 abertura(Ambiente{mesa.tempo, mesa.aleatorio, mesa.bipe, mesa.areaDeTrabalho, mesa.anunciador,
                            mesa.arquivoDeNomes(), mesa.arquivoDePalavras()});
    abertura.Load();
    abertura.resize(680, 480);  // maximizada, a abertura mostra o crédito além do tamanho desenhado
    abertura.show();
    abertura.setFocus();  // sem o realce do foco no OK nas duas fotos
    const auto foto = [](QWidget& janela) {
        QApplication::setActiveWindow(&janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        return janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage daAbertura = foto(abertura);

    Quadro referencia;
    QPalette paleta = referencia.palette();
    paleta.setColor(QPalette::Window, QColor(0, 0, 128));
    referencia.setPalette(paleta);
    referencia.resize(680, 480);
    referencia.criar<Imagem>(QRect(416, 376, 256, 96), Figuras::imagem("credito"));
    referencia.criar<Imagem>(QRect(200, 224, 200, 128), Figuras::imagem("cartao"));
    referencia.criar<Imagem>(QRect(160, 8, 320, 200), Figuras::imagem("titulo"));
    auto* ok = new Botao("&OK", &referencia);
    ok->setGeometry(264, 400, 65, 25);
    QFont negrito = ok->font();
    negrito.setBold(true);
    ok->setFont(negrito);
    ok->setDefault(true);
    referencia.show();

    const QImage doLeiaute = foto(referencia);
    ASSERT_EQ(daAbertura.size(), doLeiaute.size());
    int diferentes = 0;
    for (int y = 0; y < daAbertura.height(); ++y)
        for (int x = 0; x < daAbertura.width(); ++x)
            diferentes += daAbertura.pixel(x, y) != doLeiaute.pixel(x, y);
    EXPECT_EQ(diferentes, 0);
}

}
