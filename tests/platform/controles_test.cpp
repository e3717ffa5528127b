// Controles da plataforma: desenho mantido, linhas, janela travada sem cinza, cursores e foco devolvido.
#include "platform/botao.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/foco.h"
#include "platform/quadro.h"
#include "platform/travadeentrada.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

QImage quadrado(QRgb cor)
{
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

TEST(CaixaDeFiguras, desenhoSoNaTelaSomeNaRepinturaEDesenhoMantidoFica)
{
    QWidget janela;
    CaixaDeFiguras caixa(&janela, Qt::white);
    caixa.setGeometry(0, 0, 10, 10);
    caixa.limpar();
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    caixa.setAutoRedraw(false);
    caixa.copiar(quadrado(0xFFFF0000), QRect(0, 0, 4, 4), 2, 2);
    QCoreApplication::processEvents();  // a pintura pedida pelo próprio desenho mostra o quadro
    EXPECT_EQ(caixa.desenhoNaTela().pixel(3, 3), 0xFFFF0000);
    EXPECT_EQ(caixa.pixel(3, 3), 0xFFFFFFFFu);
    caixa.repaint();  // outra repintura volta ao desenho mantido
    EXPECT_EQ(caixa.grab().toImage().pixel(3, 3), 0xFFFFFFFF);

    caixa.setAutoRedraw(true);
    caixa.copiar(quadrado(0xFF0000FF), QRect(0, 0, 4, 4), 2, 2);
    caixa.repaint();
    EXPECT_EQ(caixa.grab().toImage().pixel(3, 3), 0xFF0000FF);
    EXPECT_EQ(caixa.pixel(3, 3), 0xFF0000FFu);
}

// A cópia é simples: o pixel da origem toma o lugar do destino, transparente ou não, sem misturar.
TEST(CaixaDeFiguras, copiaSubstituiOsPixelsSemMisturar)
{
    CaixaDeFiguras caixa(nullptr, Qt::white);
    caixa.resize(10, 10);
    caixa.limpar();
    QImage transparente(4, 4, QImage::Format_ARGB32);
    transparente.fill(Qt::transparent);
    caixa.copiar(transparente, QRect(0, 0, 4, 4), 2, 2);
    EXPECT_EQ(caixa.pixel(3, 3), 0xFF000000u);
    EXPECT_EQ(caixa.pixel(1, 1), 0xFFFFFFFFu);
}

// Uma linha pinta as duas pontas e nada além delas, dada de cima para baixo ou de baixo para cima.
TEST(Linha, pintaAsDuasPontasEmQualquerSentido)
{
    const std::pair<QPoint, QPoint> linhas[] = {
        {{3, 2}, {3, 7}}, {{3, 7}, {3, 2}}, {{2, 3}, {7, 3}}, {{7, 3}, {2, 3}}};
    for (const auto& [de, ate] : linhas) {
        Quadro quadro;
        quadro.resize(10, 10);
        quadro.criar<Forma>(QRect(0, 0, 10, 10), Qt::black, Qt::black);
        quadro.criar<Linha>(de, ate, Qt::white);
        const QImage tela = quadro.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint passo = (ate - de) / (ate - de).manhattanLength();
        EXPECT_EQ(tela.pixel(de), 0xFFFFFFFF) << de.y() << " " << ate.y();
        EXPECT_EQ(tela.pixel(ate), 0xFFFFFFFF) << de.y() << " " << ate.y();
        EXPECT_EQ(tela.pixel(de - passo), 0xFF000000) << de.y() << " " << ate.y();
        EXPECT_EQ(tela.pixel(ate + passo), 0xFF000000) << de.y() << " " << ate.y();
    }
}

// A moldura tem os quatro lados, um pixel cada, e nada por dentro dela além do preenchimento.
TEST(Forma, pintaOsQuatroLadosDoContorno)
{
    Quadro quadro;
    quadro.resize(20, 20);
    quadro.criar<Forma>(QRect(0, 0, 20, 20), Qt::white, Qt::white);
    quadro.criar<Forma>(QRect(2, 3, 10, 8), Qt::black, std::nullopt);
    const QImage tela = quadro.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint lado : {QPoint(6, 3), QPoint(6, 10), QPoint(2, 6), QPoint(11, 6)})
        EXPECT_EQ(tela.pixel(lado), 0xFF000000) << lado.x() << "," << lado.y();
    for (const QPoint fora : {QPoint(6, 6), QPoint(12, 6), QPoint(6, 11)})
        EXPECT_EQ(tela.pixel(fora), 0xFFFFFFFF) << fora.x() << "," << fora.y();
}

// A mensagem que não cabe numa linha continua na de baixo, dentro do rótulo.
TEST(Rotulo, legendaLongaQuebraALinha)
{
    Quadro quadro;
    quadro.resize(60, 60);
    quadro.criar<Forma>(QRect(0, 0, 60, 60), Qt::white, Qt::white);
    auto* rotulo = quadro.criar<Rotulo>(QRect(0, 0, 60, 60), QString("MMMMMM MMMMMM MMMMMM"));
    rotulo->setForeColor(Qt::black);
    const QImage tela = quadro.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int alturaDaLinha = QFontMetrics(rotulo->font()).height();
    bool tintaNaSegundaLinha = false;
    for (int y = alturaDaLinha; y < 2 * alturaDaLinha && y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x)
            tintaNaSegundaLinha = tintaNaSegundaLinha || tela.pixel(x, y) != 0xFFFFFFFF;
    EXPECT_TRUE(tintaNaSegundaLinha);
}

// A marca da vez que muda de coluna some da antiga: o quadro repinta também o lugar de onde ela saiu.
TEST(Imagem, mudadaDeLugarNaoDeixaRastroNaTela)
{
    Quadro quadro;
    quadro.resize(40, 10);
    quadro.criar<Forma>(QRect(0, 0, 40, 10), Qt::white, Qt::white);
    auto* marca = quadro.criar<Imagem>(QRect(0, 0, 4, 4), quadrado(0xFFFF0000));
    quadro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&quadro));
    QCoreApplication::processEvents();
    const auto naTela = [&](int x) { return quadro.screen()->grabWindow(quadro.winId()).toImage().pixel(x, 2); };
    ASSERT_EQ(naTela(2), 0xFFFF0000);
    marca->setLeft(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela(32), 0xFFFF0000);
    EXPECT_EQ(naTela(2), 0xFFFFFFFF);
}

// A forca desabilitada (durante o jogo) não leva ao nome; habilitada, leva.
TEST(Quadro, cliqueNumaImagemDesabilitadaNaoFazNada)
{
    Quadro quadro;
    quadro.resize(20, 20);
    auto* forca = quadro.criar<Imagem>(QRect(0, 0, 20, 20));
    int cliques = 0;
    forca->aoClicar = [&] { ++cliques; };
    quadro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&quadro));
    forca->setEnabled(false);
    QTest::mouseClick(&quadro, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(cliques, 0);
    forca->setEnabled(true);
    QTest::mouseClick(&quadro, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(cliques, 1);
}

// Desabilitada com o foco (a palavra enviada, durante a animação), a caixa apaga o cursor na hora, em vez
// de deixá-lo aceso até a próxima piscada: por dentro da moldura (que mostra o foco guardado), fica igual
// a uma caixa desabilitada que nunca teve o foco.
TEST(CaixaDeTexto, desabilitadaComOFocoApagaOCursor)
{
    QWidget janela;
    auto* palavra = new CaixaDeTexto(&janela);
    auto* outra = new CaixaDeTexto(&janela);
    for (CaixaDeTexto* caixa : {palavra, outra}) {
        caixa->resize(100, 24);
        caixa->setText("AB");
    }
    outra->move(0, 30);
    outra->setEnabled(false);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const auto porDentro = [](CaixaDeTexto* caixa) {
        return caixa->grab().toImage().copy(caixa->rect().adjusted(3, 3, -3, -3));
    };
    palavra->setFocus();
    palavra->end(false);
    palavra->setEnabled(false);
    ASSERT_EQ(janela.focusWidget(), palavra);
    EXPECT_EQ(porDentro(palavra), porDentro(outra));
}

// O cursor sobre um controle com janela própria não depende da imagem de onde o mouse veio.
TEST(Quadro, controleSemCursorProprioMostraASetaMesmoVindoDeUmaImagemComCursor)
{
    Quadro quadro;
    quadro.resize(40, 20);
    auto* imagem = quadro.criar<Imagem>(QRect(0, 0, 20, 20));
    imagem->setCursor(QCursor(Qt::CrossCursor));
    auto* caixa = new CaixaDeFiguras(&quadro, Qt::white);
    caixa->setGeometry(20, 0, 20, 20);
    auto* comCursor = new CaixaDeFiguras(&quadro, Qt::white);
    comCursor->setCursor(Qt::PointingHandCursor);
    quadro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&quadro));
    QMouseEvent movimento(QEvent::MouseMove, QPointF(10, 10), quadro.mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&quadro, &movimento);
    ASSERT_EQ(quadro.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(caixa->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(comCursor->cursor().shape(), Qt::PointingHandCursor);
}

// O botão com o foco desabilitado pelo jogo (o tempo acabou na decisão) ou escondido: o foco fica com a
// janela, e não vai ao próximo controle, que o leitor de tela anunciaria como se o jogador o escolhesse.
TEST(Quadro, controleComOFocoDesabilitadoOuEscondidoDeixaOFocoNaJanela)
{
    Quadro quadro;
    auto* continuar = new Botao("&Continuar", &quadro);
    auto* nome = new CaixaDeTexto(&quadro);
    nome->move(0, 40);
    quadro.show();
    QApplication::setActiveWindow(&quadro);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quadro));
    for (const auto& tirar : std::initializer_list<std::function<void()>>{[&] { continuar->setEnabled(false); },
                                                                         [&] { continuar->hide(); }}) {
        continuar->setEnabled(true);
        continuar->show();
        continuar->setFocus();
        tirar();
        EXPECT_FALSE(nome->hasFocus());
        EXPECT_TRUE(quadro.hasFocus());
    }
}

// Descoberta ou restaurada, a janela é reposta pelo Qt da cópia que guarda da tela, sem pintar de novo:
// o quadro só da tela não pode voltar com ela. O que a tela mostra é a cópia do Qt (grabWindow).
class CaixaExposta : public ::testing::TestWithParam<const char*> {};

TEST_P(CaixaExposta, quadroSoDaTelaNaoVoltaQuandoAJanelaReaparece)
{
    // Duas caixas, como as dos jogadores: cada uma larga o seu quadro, e não só a primeira que desenhou.
    QWidget janela;
    janela.resize(20, 20);
    CaixaDeFiguras primeira(&janela, Qt::white), segunda(&janela, Qt::white);
    primeira.setGeometry(0, 0, 10, 10);
    segunda.setGeometry(10, 0, 10, 10);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const auto naTela = [&](int x) { return janela.screen()->grabWindow(janela.winId()).toImage().pixel(x, 3); };

    for (CaixaDeFiguras* caixa : {&primeira, &segunda}) {
        caixa->limpar();
        caixa->setAutoRedraw(false);
        caixa->copiar(quadrado(0xFFFF0000), QRect(0, 0, 4, 4), 2, 2);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(naTela(3), 0xFFFF0000);
    ASSERT_EQ(naTela(13), 0xFFFF0000);

    if (std::string(GetParam()) == "descoberta") {
        QExposeEvent exposicao(QRegion(janela.rect()));
        QCoreApplication::sendEvent(janela.windowHandle(), &exposicao);
    } else {
        janela.showMinimized();
        QCoreApplication::processEvents();
        janela.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela(3), 0xFFFFFFFF);
    EXPECT_EQ(naTela(13), 0xFFFFFFFF);
    EXPECT_EQ(primeira.desenhoNaTela().pixel(3, 3), 0xFFFFFFFF);
    EXPECT_EQ(segunda.desenhoNaTela().pixel(3, 3), 0xFFFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(CaixaDeFiguras, CaixaExposta, ::testing::Values("descoberta", "restaurada"));

TEST(TravaDeEntrada, janelaTravadaNaoRecebeCliqueTeclaNemAtalhoENaoFicaCinza)
{
    QWidget janela;
    auto* botao = new Botao("&Continuar", &janela);
    auto* caixa = new CaixaDeTexto(&janela);
    caixa->move(0, 40);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    TravaDeEntrada trava(&janela);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const QImage antes = janela.grab().toImage();

    trava.setEnabled(false);
    caixa->setFocus();
    QTest::mouseClick(botao, Qt::LeftButton);
    QTest::keyClick(&janela, Qt::Key_C, Qt::AltModifier);
    QTest::keyClicks(caixa, "abc");
    EXPECT_EQ(cliques, 0);
    EXPECT_FALSE(botao->isDown());
    EXPECT_EQ(caixa->text(), "");
    EXPECT_EQ(janela.grab().toImage(), antes);

    // Destravada, a tecla de acesso clica na hora.
    trava.setEnabled(true);
    QTest::keyClick(&janela, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(cliques, 1);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cliques, 2);
}

// A janela travada durante a animação, com a faixa de letras, a caixa da palavra e a velocidade: o que
// o jogador faz com ela não chega a nenhum controle, e só o que digitaria algo é recusado (com o bipe,
// no jogo).
class JanelaTravada : public ::testing::Test {
protected:
    QWidget janela;
    CaixaDeFiguras* faixa = new CaixaDeFiguras(&janela, Qt::white);
    CaixaDeTexto* caixa = new CaixaDeTexto(&janela);
    QSlider* velocidade = new QSlider(Qt::Horizontal, &janela);
    TravaDeEntrada trava{&janela};
    int duplosCliques = 0;
    std::vector<int> teclados;  // o que chegou à faixa
    std::vector<QChar> recusas;

    void SetUp() override
    {
        faixa->setGeometry(0, 0, 100, 20);
        faixa->setFocusPolicy(Qt::StrongFocus);
        faixa->aoDuploClique = [this] { ++duplosCliques; };
        faixa->aoTeclar = [this](char32_t caractere) { teclados.push_back(static_cast<int>(caractere)); };
        caixa->setGeometry(0, 30, 100, 20);
        caixa->setText("ANA");
        velocidade->setGeometry(0, 60, 100, 20);
        velocidade->setRange(0, 10);
        velocidade->setValue(3);
        trava.aoRecusar = [this](QChar atalho) { recusas.push_back(atalho); };
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    QWidget* controle(const std::string& nome) const
    {
        if (nome == "caixa")
            return caixa;
        if (nome == "velocidade")
            return velocidade;
        return faixa;
    }

    // O que uma tecla pode mudar: o foco, o cursor e a seleção da caixa, a velocidade.
    std::string estado() const
    {
        const QWidget* foco = QApplication::focusWidget();
        return std::string(foco ? foco->metaObject()->className() : "ninguém") + " cursor "
               + std::to_string(caixa->cursorPosition()) + " seleção " + caixa->selectedText().toStdString()
               + " velocidade " + std::to_string(velocidade->value());
    }
};

TEST_F(JanelaTravada, duploCliqueNaFaixaNaoEscolheNada)
{
    trava.setEnabled(false);
    QTest::mouseDClick(faixa, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(duplosCliques, 0);
    EXPECT_TRUE(recusas.empty());
    trava.setEnabled(true);
    QTest::mouseDClick(faixa, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(duplosCliques, 1);
}

// A roda do mouse e o clique na velocidade, e o texto de uma tecla morta ou de um método de entrada.
TEST_F(JanelaTravada, rodaCliqueETextoDeMetodoDeEntradaNaoChegam)
{
    const auto girar = [this] {
        const QPointF meio(50, 10);
        QWheelEvent roda(meio, velocidade->mapToGlobal(meio), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(velocidade, &roda);
    };
    const auto confirmar = [](QWidget* alvo) {
        QInputMethodEvent texto;
        texto.setCommitString("é");
        QApplication::sendEvent(alvo, &texto);
    };
    trava.setEnabled(false);
    girar();
    QTest::mouseClick(velocidade, Qt::LeftButton, Qt::NoModifier, QPoint(95, 10));
    confirmar(caixa);
    confirmar(faixa);
    EXPECT_EQ(velocidade->value(), 3);
    EXPECT_EQ(caixa->text(), "ANA");
    EXPECT_TRUE(teclados.empty());

    trava.setEnabled(true);
    girar();
    EXPECT_NE(velocidade->value(), 3);
    confirmar(faixa);
    EXPECT_EQ(teclados, std::vector<int>{0xE9});
}

// Só a janela do jogo trava: um aviso aberto sobre ela, noutra janela, segue recebendo o que se digita.
TEST_F(JanelaTravada, outraJanelaSegueRecebendo)
{
    QWidget aviso;
    auto* resposta = new CaixaDeTexto(&aviso);
    aviso.show();
    resposta->setFocus();
    trava.setEnabled(false);
    QTest::keyClicks(resposta, "ok");
    EXPECT_EQ(resposta->text(), "ok");
    EXPECT_TRUE(recusas.empty());
}

struct TeclaSemCaractere {
    const char* caso;
    const char* alvo;  // o controle com o foco
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    bool destravadaMuda;  // o que a tecla faz fora da animação: a trava segura justamente isso
};

void PrintTo(const TeclaSemCaractere& t, std::ostream* saida)
{
    *saida << t.caso;
}

class TeclaSemCaractereNaJanelaTravada : public JanelaTravada,
                                         public ::testing::WithParamInterface<TeclaSemCaractere> {};

// Nem o foco, nem o cursor da caixa, nem a velocidade se mexem, e nada é recusado: a tecla não digitaria nada.
TEST_P(TeclaSemCaractereNaJanelaTravada, naoMexeEmNadaNemEhRecusada)
{
    const auto& t = GetParam();
    QWidget* alvo = controle(t.alvo);
    alvo->setFocus();
    caixa->setCursorPosition(1);
    const std::string antes = estado();
    trava.setEnabled(false);
    QTest::keyClick(alvo, t.tecla, t.modificadores);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(caixa->text(), "ANA");
    EXPECT_TRUE(teclados.empty());
    EXPECT_TRUE(recusas.empty());

    trava.setEnabled(true);
    QTest::keyClick(alvo, t.tecla, t.modificadores);
    EXPECT_EQ(estado() != antes, t.destravadaMuda) << estado();
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclaSemCaractereNaJanelaTravada,
    ::testing::Values(
        TeclaSemCaractere{"tab", "caixa", Qt::Key_Tab, Qt::NoModifier, true},
        TeclaSemCaractere{"shift_tab", "caixa", Qt::Key_Backtab, Qt::ShiftModifier, true},
        TeclaSemCaractere{"tab_na_faixa", "faixa", Qt::Key_Tab, Qt::NoModifier, true},
        TeclaSemCaractere{"esquerda", "caixa", Qt::Key_Left, Qt::NoModifier, true},
        TeclaSemCaractere{"direita", "caixa", Qt::Key_Right, Qt::NoModifier, true},
        TeclaSemCaractere{"home", "caixa", Qt::Key_Home, Qt::NoModifier, true},
        TeclaSemCaractere{"end", "caixa", Qt::Key_End, Qt::NoModifier, true},
        TeclaSemCaractere{"shift_end", "caixa", Qt::Key_End, Qt::ShiftModifier, true},
        TeclaSemCaractere{"acima_na_velocidade", "velocidade", Qt::Key_Up, Qt::NoModifier, true},
        TeclaSemCaractere{"abaixo_na_velocidade", "velocidade", Qt::Key_Down, Qt::NoModifier, true},
        TeclaSemCaractere{"home_na_velocidade", "velocidade", Qt::Key_Home, Qt::NoModifier, true},
        TeclaSemCaractere{"end_na_velocidade", "velocidade", Qt::Key_End, Qt::NoModifier, true},
        TeclaSemCaractere{"esc_na_faixa", "faixa", Qt::Key_Escape, Qt::NoModifier, false}),
    [](const auto& info) { return info.param.caso; });

// Uma letra segurada durante a animação: cada repetição é engolida, e só o primeiro toque é recusado
// (um bipe, e não uma rajada deles).
TEST_F(JanelaTravada, teclaSeguradaEhRecusadaUmaVezSo)
{
    for (QWidget* alvo : std::initializer_list<QWidget*>{faixa, caixa}) {
        recusas.clear();
        alvo->setFocus();
        trava.setEnabled(false);
        for (const bool repeticao : {false, true, true, true}) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "r", repeticao);
            QApplication::sendEvent(alvo, &tecla);
        }
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_R, Qt::NoModifier, "r");
        QApplication::sendEvent(alvo, &solta);
        EXPECT_EQ(recusas, std::vector<QChar>{QChar()}) << alvo->metaObject()->className();
        EXPECT_TRUE(teclados.empty());
        EXPECT_EQ(caixa->text(), "ANA");
    }
}

// Com maiúsculas, o que chega ao jogo e entra na caixa é a maiúscula; o que o jogo toma não entra.
TEST(CaixaDeTexto, emMaiusculasATeclaEntraMaiusculaEATomadaPeloJogoNaoEntra)
{
    CaixaDeTexto caixa;
    caixa.setMaiusculas(true);
    QString vistas;
    caixa.aoTeclar = [&vistas](char32_t caractere) {
        vistas += QChar(caractere);
        return caractere == U'X';
    };
    caixa.show();
    QApplication::setActiveWindow(&caixa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
    QTest::keyClicks(&caixa, "axB");
    EXPECT_EQ(vistas, "AXB");
    EXPECT_EQ(caixa.text(), "AB");
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa.text(), "A");
}

// Um nome comprido aparece pelo começo na caixa sem foco, posto pelo jogo ou deixado pelo jogador.
TEST(CaixaDeTexto, semOFocoMostraOComecoDoTexto)
{
    QWidget janela;
    auto* nome = new CaixaDeTexto(&janela);
    auto* outra = new CaixaDeTexto(&janela);
    outra->move(0, 30);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    outra->setFocus();
    nome->setText("Maria Eduarda Fernandes da Silva");
    EXPECT_EQ(nome->cursorPosition(), 0);
    nome->setFocus();
    nome->end(false);
    QTest::keyClicks(nome, " Lima");
    EXPECT_TRUE(nome->text().endsWith("Silva Lima"));
    outra->setFocus();
    EXPECT_EQ(nome->cursorPosition(), 0);
}

// Sem gerenciador de janelas a janela do jogo recebe teclas sem ficar ativa: o nome sai na ordem.
TEST(CaixaDeTexto, naJanelaInativaODigitadoSegueEmOrdem)
{
    QWidget janela, ativa;
    auto* nome = new CaixaDeTexto(&janela);
    janela.show();
    nome->setFocus();
    ativa.show();
    QApplication::setActiveWindow(&ativa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ativa));
    ASSERT_FALSE(nome->hasFocus());
    QTest::keyClicks(nome, "Ana");
    EXPECT_EQ(nome->text(), "Ana");
}

TEST(Foco, controleQueQuerOFocoOTemDeVoltaSoSeAindaEstiverHabilitado)
{
    QWidget janela;
    auto* faixa = new CaixaDeFiguras(&janela, Qt::white);
    faixa->setFocusPolicy(Qt::StrongFocus);
    faixa->resize(10, 10);
    auto* nome = new CaixaDeTexto(&janela);
    nome->move(0, 20);
    faixa->aoPerderFoco = [faixa] { devolverFoco(faixa); };
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    faixa->setFocus();
    nome->setFocus();
    // Pedido de dentro da perda de foco, o foco voltaria no meio da mudança que o Qt ainda está fazendo.
    EXPECT_TRUE(nome->hasFocus()) << "o foco voltou antes de o Qt terminar de mudá-lo";
    QCoreApplication::processEvents();
    EXPECT_TRUE(faixa->hasFocus());

    faixa->setEnabled(false);
    nome->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(nome->hasFocus());

    // Escondida e ainda habilitada, como os controles da janela que se fecha, também não o pede.
    faixa->setEnabled(true);
    faixa->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(faixa->hasFocus());
    faixa->hide();
    QCoreApplication::processEvents();
    nome->setFocus();
    faixa->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(nome->hasFocus());
}

}
