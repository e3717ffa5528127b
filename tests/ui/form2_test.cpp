// A janela do jogo: o que a carga mostra, os cliques e as teclas nos seus controles, o pisca sobre o painel.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "ui/cores.h"
#include "ui/figuras.h"
#include "ui/leiaute.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <utility>
#include <gtest/gtest.h>

namespace {

TEST(JanelaDoJogo, depoisDaCargaMostraOsNomesEmNegritoComOFocoNoPrimeiro)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "", "Caio", "", ""});
    mesa.abrir();
    const Controles& c = mesa.c();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(c.caixasDeNome[i]->isVisible() && c.caixasDeNome[i]->isEnabled() && !c.caixasDeNome[i]->isLocked())
            << i;
        EXPECT_TRUE(c.caixasDeNome[i]->font().bold()) << i;
        EXPECT_TRUE(c.forcas[i]->isVisible()) << i;
        EXPECT_FALSE(c.enforcados[i]->isVisible() || c.caixasDoBoneco[i]->isVisible()) << i;
    }
    EXPECT_EQ(c.caixasDeNome[2]->text(), "Caio");
    EXPECT_TRUE(c.caixasDeNome[0]->hasFocus());
    EXPECT_TRUE(c.botaoJogar->isVisible() && c.botaoJogar->isEnabled());
    EXPECT_FALSE(c.botaoDigitar->isEnabled() || c.botaoContinuar->isEnabled() || c.caixaDaPalavra->isEnabled()
                 || c.caixaDaPista->isEnabled());
    EXPECT_FALSE(c.numeroDaContagem->isVisible());
    EXPECT_EQ(c.numeroDaContagem->caption(), "0");
    EXPECT_EQ(c.numeroDaContagem->font().family(), "Arial");
    EXPECT_EQ(c.palavraRevelada->font().family(), "Courier New");
    EXPECT_EQ(c.velocidade->value(), 3);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), 4000);
    EXPECT_FALSE(mesa.p().relogioDaVez().isEnabled() || mesa.p().relogioDaAnimacao().isEnabled()
                 || mesa.p().relogioDoPisca().isEnabled());
    EXPECT_FALSE(c.faixaDeLetras->isVisible() || c.faixaDeLetras->isEnabled());
    EXPECT_TRUE(mesa.janela->windowTitle().startsWith("Zelvo 3.0"));
}

TEST(JanelaDoJogo, jogarFicaHabilitadoExatamenteQuandoHaAlgumNome)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"", "", "", "", ""});
    mesa.abrir();
    EXPECT_FALSE(mesa.c().botaoJogar->isEnabled());
    mesa.c().caixasDeNome[4]->setText("x");
    EXPECT_TRUE(mesa.c().botaoJogar->isEnabled());
    mesa.c().caixasDeNome[4]->setText("");
    EXPECT_FALSE(mesa.c().botaoJogar->isEnabled());
}

// Um clique numa forca leva o foco ao nome da coluna, só até a primeira palavra.
TEST(JanelaDoJogo, cliqueNaForcaFocaONomeDaColunaAteAPrimeiraPalavra)
{
    Mesa mesa;
    mesa.abrir();
    QTest::mouseClick(mesa.janela.get(), Qt::LeftButton, {}, Leiaute::naColuna(Leiaute::Forca, 3).center());
    mesa.processar();
    EXPECT_TRUE(mesa.c().caixasDeNome[3]->hasFocus());
    mesa.jogar();
    QTest::mouseClick(mesa.janela.get(), Qt::LeftButton, {}, Leiaute::Forca.center());
    mesa.processar();
    EXPECT_FALSE(mesa.c().caixasDeNome[0]->hasFocus());
    EXPECT_TRUE(mesa.c().faixaDeLetras->hasFocus());
}

// Um clique só vale se começa e termina na mesma forca: apertado no fundo e solto na forca, não foca nada.
TEST(JanelaDoJogo, cliqueComecadoForaDaForcaNaoFocaONome)
{
    Mesa mesa;
    mesa.abrir();
    const QPoint forca3 = Leiaute::naColuna(Leiaute::Forca, 3).center();
    QTest::mousePress(mesa.janela.get(), Qt::LeftButton, {}, QPoint(20, 100));
    QTest::mouseRelease(mesa.janela.get(), Qt::LeftButton, {}, forca3);
    mesa.processar();
    EXPECT_TRUE(mesa.c().caixasDeNome[0]->hasFocus());
    QTest::mousePress(mesa.janela.get(), Qt::LeftButton, {}, forca3);
    QTest::mouseRelease(mesa.janela.get(), Qt::LeftButton, {}, forca3);
    mesa.processar();
    EXPECT_TRUE(mesa.c().caixasDeNome[3]->hasFocus());
}

TEST(JanelaDoJogo, marcadorFicaSobreAColunaDoJogadorDaVez)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"", "", "", "", "Eva"});
    mesa.abrir();
    mesa.jogar();
    EXPECT_EQ(mesa.c().marcaDaVez->left(), Leiaute::naColuna(Leiaute::MarcaDaVez, 4).left());
}

TEST(JanelaDoJogo, pinturaMostraAsForcasEOPainelNoLugar)
{
    Mesa mesa;
    mesa.abrir();
    const QImage tela = mesa.janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage forca = QImage(PASTA_FIGURAS "/forca.png").convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 5; ++i)
        for (const QPoint p : {QPoint(104, 10), QPoint(48, 20), QPoint(60, 100)})
            EXPECT_EQ(tela.pixel(Leiaute::naColuna(Leiaute::Forca, i).topLeft() + p), forca.pixel(p)) << i;
    EXPECT_EQ(tela.pixel(300, 341), 0xFFFFFFFF);  // luz no alto do painel
    EXPECT_EQ(tela.pixel(300, 458), 0xFF000000);  // contorno escuro embaixo
    EXPECT_EQ(tela.pixel(300, 457), 0xFF808080);  // sombra cinza por dentro
    EXPECT_EQ(tela.pixel(3, 457), 0xFFFFFFFF);    // luz à esquerda até o pé do painel
}

// As setas andam de 1 em 1, Page Up e Page Down de 5 em 5, Home e End vão às pontas.
TEST(JanelaDoJogo, velocidadePeloTeclado)
{
    Mesa mesa;
    mesa.abrir();
    QSlider* velocidade = mesa.c().velocidade;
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
    ASSERT_TRUE(mesa.c().botaoDigitar->hasFocus());
    QTest::keyClick(mesa.c().botaoDigitar, Qt::Key_Return);
    mesa.processar();
    EXPECT_TRUE(mesa.c().caixaDaPalavra->hasFocus());
}

// As forcas alternam os dois lápis, um nas colunas pares e o outro nas ímpares.
TEST(JanelaDoJogo, forcasAlternamOsDoisCursoresDeEscrita)
{
    Mesa mesa;
    mesa.abrir();
    for (int i = 0; i < 5; ++i) {
        const QCursor esperado = Figuras::cursor(i % 2 ? "escrita2" : "escrita1", 1.0);
        const auto& cursor = mesa.c().forcas[i]->cursor();
        ASSERT_TRUE(cursor.has_value()) << i;
        EXPECT_EQ(cursor->pixmap().toImage(), esperado.pixmap().toImage()) << i;
        EXPECT_EQ(cursor->hotSpot(), esperado.hotSpot()) << i;
    }
}

// O fundo cinza claro dos quadros do pisca é o do painel: um quadro à mostra muda só a seta.
TEST(JanelaDoJogo, quadroDoPiscaNaoDeixaQuadradoNoPainel)
{
    Mesa mesa;
    mesa.abrir();
    const auto foto = [&] { return mesa.janela->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage semQuadro = foto();
    for (int q = 0; q < 3; ++q) {
        Imagem* quadro = mesa.c().quadrosDoPisca[q];
        quadro->setVisible(true);
        const QImage comQuadro = foto();
        quadro->setVisible(false);
        int fundoMudado = 0, setaMudada = 0;
        for (int y = 0; y < quadro->picture().height(); ++y)
            for (int x = 0; x < quadro->picture().width(); ++x) {
                const QPoint p = quadro->retangulo().topLeft() + QPoint(x, y);
                const bool mudou = comQuadro.pixel(p) != semQuadro.pixel(p);
                (quadro->picture().pixel(x, y) == Cores::CinzaClaro ? fundoMudado : setaMudada) += mudou;
            }
        EXPECT_EQ(fundoMudado, 0) << "quadro " << q;
        EXPECT_GT(setaMudada, 100) << "quadro " << q;
    }
}

// O botão direito numa caixa de texto não abre o menu de colar e selecionar tudo: a colagem passaria
// ao largo do filtro de teclas da palavra, e o menu tiraria o foco da vez.
TEST(JanelaDoJogo, botaoDireitoNasCaixasNaoAbreMenu)
{
    Mesa mesa;
    mesa.abrir();
    std::vector<CaixaDeTexto*> caixas(mesa.c().caixasDeNome.begin(), mesa.c().caixasDeNome.end());
    caixas.push_back(mesa.c().caixaDaPalavra);
    caixas.push_back(mesa.c().caixaDaPista);
    for (CaixaDeTexto* caixa : caixas) {
        caixa->setEnabled(true);
        QString menu;
        // Um menu aberto roda o seu próprio laço de eventos: é lá que ele é visto e fechado.
        QTimer::singleShot(0, caixa, [&menu] {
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

// A velocidade pelo teclado muda o tique da vez, e só até o primeiro jogo.
TEST(JanelaDoJogo, controleDeslizanteMudaOIntervaloSoAntesDoPrimeiroJogo)
{
    Mesa mesa;
    mesa.abrir();
    mesa.c().velocidade->setFocus();
    QTest::keyClick(mesa.c().velocidade, Qt::Key_Home);
    EXPECT_EQ(mesa.c().velocidade->value(), Regras::VelocidadeMinima);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(), Regras::milissegundosPorTique(Regras::VelocidadeMinima));
    QTest::keyClick(mesa.c().velocidade, Qt::Key_PageUp);
    EXPECT_EQ(mesa.p().relogioDaVez().interval(),
              Regras::milissegundosPorTique(Regras::VelocidadeMinima + Leiaute::PassoGrandeDaVelocidade));
    mesa.jogar();
    EXPECT_FALSE(mesa.c().velocidade->isEnabled());
}

// No começo do jogo a janela mostra a escolha: a faixa com o foco, os tracinhos, a marca e a contagem.
TEST(JanelaDoJogo, comecoDeJogoMostraAEscolhaDeLetraComTracosEMarcador)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    const Controles& c = mesa.c();
    EXPECT_FALSE(c.botaoJogar->isVisible());
    EXPECT_TRUE(c.faixaDeLetras->isVisible() && c.faixaDeLetras->isEnabled() && c.faixaDeLetras->hasFocus());
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    EXPECT_FALSE(c.botaoDigitar->isEnabled() || c.botaoContinuar->isEnabled());
    EXPECT_FALSE(c.velocidade->isEnabled());
    EXPECT_TRUE(c.caixasDeNome[0]->isLocked() && c.caixasDeNome[1]->isLocked());
    EXPECT_EQ(c.palavraRevelada->caption(), "----");
    EXPECT_TRUE(c.palavraRevelada->isVisible());
    EXPECT_TRUE(c.marcaDaVez->isVisible());
    EXPECT_EQ(c.numeroDaContagem->caption(), QString::number(Regras::ContagemDaVez));
    EXPECT_TRUE(c.numeroDaContagem->isVisible());
    EXPECT_FALSE(c.resposta->isVisible());
    for (int i = 0; i < Regras::Jogadores; ++i)
        EXPECT_FALSE(c.forcas[i]->isEnabled()) << i;  // a forca não leva mais ao nome
}

}
