// A faixa de letras na janela: a letra sob o mouse, as teclas e os métodos de entrada, o cinza da letra usada
// e o foco que ela guarda.
#include "mesa.h"

#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "ui/leiaute.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The pixel comparisons are exact and include the alpha byte, so these colours carry the opaque
// 0xFF; without it no pixel would match and the counts would be zero.
constexpr QRgb Preto = 0xFF000000;
constexpr QRgb CinzaClaro = 0xFFC0C0C0;

// Quantos pixels da célula da letra (1 a 26) têm a cor dada na faixa.
int pixelsDaLetra(const Mesa& mesa, int letra, QRgb cor)
{
    // Letter 1 starts at x 0, hence letra - 1: with cells 16 pixels wide, letter 12 covers x 176
    // to 191. The upper bound is exclusive, so neighbouring cells share no column. Each comparison
    // adds 1 when the colour is equal and 0 otherwise.
    int n = 0;
    for (int x = Leiaute::LarguraDaLetra * (letra - 1); x < Leiaute::LarguraDaLetra * letra; ++x)
        for (int y = 0; y < Leiaute::FiguraDasLetras.height(); ++y)
            n += mesa.c().faixaDeLetras->pixel(x, y) == cor;
    return n;
}

// Sends a bare key press whose text is independent of its key code, which lets a test deliver
// accented letters, an emoji or a control character. No release follows.
void tecla(QWidget* alvo, const QString& texto, Qt::Key codigo = Qt::Key_unknown)
{
    QKeyEvent evento(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &evento);
}

// The position is a double so that the cases can fall between two pixels.
struct Celula {
    double x;
    char letra;
};

void PrintTo(const Celula& celula, std::ostream* saida)
{
    *saida << "x " << celula.x << " escolhe " << celula.letra;
}

class PosicaoDoMouse : public ::testing::TestWithParam<Celula> {};

TEST_P(PosicaoDoMouse, escolheALetraDaCelulaSobOMouse)
{
    // The expected value is the number of the chosen letter, whether or not it belongs to the
    // word.
    Mesa mesa(std::vector<Palavra>{{"ZZZZ", "ZZZZ"}});
    mesa.abrir();
    mesa.jogar();
    // The double click below carries no position: it uses the one left by this move, so the move
    // has to come first.
    mesa.c().faixaDeLetras->aoMoverMouse(GetParam().x, 0);
    mesa.c().faixaDeLetras->aoDuploClique();
    EXPECT_EQ(mesa.p().estado().letraEscolhida, GetParam().letra - 'A' + 1);
}

// Both sides of the cell borders and both ends of the strip. A position of 15.5 counts as 16 and
// gives B, where dropping the fraction would give 15 and A. The cells end at 26 * 16 = 416, so 416
// itself is already outside and is held to Z, just as -3 is held to A.
INSTANTIATE_TEST_SUITE_P(Bordas, PosicaoDoMouse,
                         ::testing::Values(Celula{0, 'A'}, Celula{15, 'A'}, Celula{14.5, 'A'}, Celula{15.5, 'B'},
                                           Celula{16, 'B'}, Celula{31, 'B'}, Celula{32, 'C'}, Celula{399, 'Y'},
                                           Celula{400, 'Z'}, Celula{415, 'Z'}, Celula{416, 'Z'}, Celula{-3, 'A'}));

TEST(FaixaNaJanela, duploCliqueDeVerdadeEscolheALetraSobOMouseEmQualquerAltura)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    // x = 37 falls in the third cell, since 37 / 16 is 2 counting from zero, so the letter is C.
    // The y of 23 shows that the height plays no part in the choice.
    QMouseEvent movimento(QEvent::MouseMove, QPointF(16 * 2 + 5, 23), QPointF(), Qt::NoButton, {}, {});
    QApplication::sendEvent(mesa.c().faixaDeLetras, &movimento);
    QTest::mouseDClick(mesa.c().faixaDeLetras, Qt::LeftButton, {}, QPoint(16 * 2 + 5, 23));
    EXPECT_EQ(mesa.p().estado().letraEscolhida, 3);
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "C---");
}

// Uma tecla escolhe a sua letra onde quer que esteja o mouse, que segue valendo no duplo clique.
TEST(FaixaNaJanela, teclaEscolheASuaLetraEOMouseSegueValendo)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    mesa.c().faixaDeLetras->aoMoverMouse(16 * 18 + 2, 0);  // S
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A);
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "-A-A");
    // Passing the turn makes the strip accept a letter again; the double click that follows then
    // uses the position over S set before the key was typed.
    mesa.c().botaoContinuar->click();
    mesa.c().faixaDeLetras->aoDuploClique();
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "-ASA");
}

TEST(FaixaNaJanela, teclaQueNaoEhLetraDeAaZBipaENaoMudaNada)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_1);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Return);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Backspace);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_Space);
    tecla(mesa.c().faixaDeLetras, "é", Qt::Key_Eacute);
    tecla(mesa.c().faixaDeLetras, "ç", Qt::Key_Ccedilla);
    // The emoji takes two UTF-16 units in the QString, yet it must count as one refused key in the
    // total below.
    tecla(mesa.c().faixaDeLetras, "😀", Qt::Key_unknown);
    tecla(mesa.c().faixaDeLetras, "\x7f", Qt::Key_Delete);  // não digita nada: nem é tecla da faixa, nem bipa
    // A tecla morta compõe o ã pelo método de entrada, que o entrega confirmado.
    QInputMethodEvent composto;
    composto.setCommitString("ã");
    QApplication::sendEvent(mesa.c().faixaDeLetras, &composto);
    // Os vizinhos de A a Z na tabela ASCII, dos dois lados.
    const QString vizinhos = "@[\\]^_`{";
    QTest::keyClicks(mesa.c().faixaDeLetras, vizinhos);
    // The 8 are four clicked keys, é, ç, the emoji and the ã from the input method; Delete adds
    // nothing. The string holds 8 more characters, each with its own beep, which makes 16.
    EXPECT_EQ(mesa.bipe.toques, 8 + vizinhos.size());
    EXPECT_TRUE(mesa.c().faixaDeLetras->isEnabled());
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "----");
    // letraLivre is indexed from 1 (A) to 26 (Z), not from zero.
    for (int letra = 1; letra <= 26; ++letra)
        EXPECT_TRUE(mesa.p().estado().letraLivre[letra]);
}

TEST(FaixaNaJanela, letraConfirmadaPorMetodoDeEntradaEscolheComoATecla)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    QInputMethodEvent confirmado;
    // The committed text is lower case on purpose: it must choose the same letter as S.
    confirmado.setCommitString("s");
    QApplication::sendEvent(mesa.c().faixaDeLetras, &confirmado);
    // 'S' is 83 in ASCII, so subtracting 64 gives 19, its place in the alphabet.
    EXPECT_FALSE(mesa.p().estado().letraLivre['S' - 64]);
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "--S-");
    EXPECT_EQ(mesa.bipe.toques, 0);
}

// Um texto confirmado de várias letras escolhe só a primeira: depois dela a faixa está desabilitada.
TEST(FaixaNaJanela, textoConfirmadoDeDuasLetrasEscolheSoAPrimeira)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    QInputMethodEvent confirmado;
    confirmado.setCommitString("sc");
    QApplication::sendEvent(mesa.c().faixaDeLetras, &confirmado);
    EXPECT_FALSE(mesa.p().estado().letraLivre['S' - 64]);
    EXPECT_TRUE(mesa.p().estado().letraLivre['C' - 64]);
    // If the c had also been taken, the word would read C-S-.
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "--S-");
}

// Só o duplo clique do botão esquerdo escolhe; Super com uma letra é atalho do sistema, não letra.
TEST(FaixaNaJanela, duploCliqueDoutroBotaoESuperComLetraNaoEscolhem)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    // The mouse rests over C, a free letter of the word, so a right double click that counted
    // would show up in the caption.
    mesa.c().faixaDeLetras->aoMoverMouse(16 * 2 + 5, 0);
    QTest::mouseDClick(mesa.c().faixaDeLetras, Qt::RightButton, {}, QPoint(16 * 2 + 5, 10));
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A, Qt::MetaModifier);
    EXPECT_TRUE(mesa.c().faixaDeLetras->isEnabled());
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "----");
    for (int letra = 1; letra <= 26; ++letra)
        EXPECT_TRUE(mesa.p().estado().letraLivre[letra]) << static_cast<char>('A' + letra - 1);
    // A shortcut differs from a refused key: it leaves the letter alone and does not beep either.
    EXPECT_EQ(mesa.bipe.toques, 0);
}

TEST(FaixaNaJanela, letraJaUsadaBipaEAFaixaContinuaHabilitadaComORelogioCorrendo)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "", "", "", ""});
    mesa.abrir();
    mesa.jogar();
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_C);
    mesa.c().botaoContinuar->click();  // passa a vez: com um só jogador, volta para ele
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_C);
    EXPECT_EQ(mesa.bipe.toques, 1);
    EXPECT_TRUE(mesa.c().faixaDeLetras->isEnabled());
    // The refused letter must not end the choice: the turn's clock keeps running and the player
    // can still type another letter.
    EXPECT_TRUE(mesa.p().relogioDaVez().isEnabled());
    mesa.processar();
    EXPECT_TRUE(mesa.c().faixaDeLetras->hasFocus());
}

TEST(FaixaNaJanela, letraEscolhidaFicaCinzaInteiraSemTocarAsVizinhas)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    // Counted before the key, as the reference for the chosen letter and for its two neighbours, K
    // and M.
    const int pretosDoL = pixelsDaLetra(mesa, 12, Preto);
    const int pretosDoK = pixelsDaLetra(mesa, 11, Preto);
    const int pretosDoM = pixelsDaLetra(mesa, 13, Preto);
    // Without black pixels at the start, the later check for zero black pixels would pass without
    // proving anything.
    ASSERT_GT(pretosDoL, 0);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_L);
    EXPECT_EQ(pixelsDaLetra(mesa, 12, Preto), 0);
    // The grey count equals the earlier black count, so the whole glyph changed colour, not just
    // part of it.
    EXPECT_EQ(pixelsDaLetra(mesa, 12, CinzaClaro), pretosDoL);
    EXPECT_EQ(pixelsDaLetra(mesa, 11, Preto), pretosDoK);
    EXPECT_EQ(pixelsDaLetra(mesa, 13, Preto), pretosDoM);
    EXPECT_EQ(pixelsDaLetra(mesa, 11, CinzaClaro) + pixelsDaLetra(mesa, 13, CinzaClaro), 0);
}

TEST(FaixaNaJanela, letrasCinzentasVoltamAoPretoNaPalavraSeguinte)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}});
    mesa.abrir();
    mesa.jogar();
    // After C and after A the word is still open and Digitar is enabled, so Continuar passes the
    // turn. S completes CASA, Digitar is no longer enabled and the loop leaves the phase at
    // PalavraGanha for the check below.
    for (Qt::Key k : {Qt::Key_C, Qt::Key_A, Qt::Key_S}) {
        QTest::keyClick(mesa.c().faixaDeLetras, k);
        if (mesa.c().botaoDigitar->isEnabled())
            mesa.c().botaoContinuar->click();
    }
    ASSERT_EQ(mesa.p().estado().fase, Fase::PalavraGanha);
    // Here Continuar moves on to the next word. The list holds a single word, so CASA comes again
    // and C can be tried once more.
    mesa.c().botaoContinuar->click();
    // 1, 3 and 19 are A, C and S, the letters used in the word just won.
    for (int letra : {1, 3, 19}) {
        EXPECT_EQ(pixelsDaLetra(mesa, letra, CinzaClaro), 0) << letra;
        EXPECT_TRUE(mesa.p().estado().letraLivre[letra]) << letra;
    }
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_C);
    EXPECT_EQ(mesa.c().palavraRevelada->caption(), "C---");
}

TEST(FaixaNaJanela, cliqueNumaCaixaDeNomeDeixaOFocoNaFaixa)
{
    Mesa mesa;
    mesa.abrir();
    mesa.jogar();
    QTest::mouseClick(mesa.c().caixasDeNome[1], Qt::LeftButton);
    mesa.processar();
    EXPECT_TRUE(mesa.c().faixaDeLetras->hasFocus());
}

}
