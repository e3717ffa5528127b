// O que o Orca ouve da janela: as frases de um evento numa fala só, antes do que o foco diz; as teclas
// recusadas pela janela; e o F2 de onde estiver o foco. As frases em si: tests/engine/narracao_test.cpp.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Five columns; an empty name leaves its column without a player, so only columns 0 and 1 play.
const std::array<std::string, 5> AnaEBia{"Ana", "Bia", "", "", ""};
// One tick of the clock at the starting speed, in seconds, the unit avancar takes. Cases that
// count ticks rely on the speed staying at its initial value.
const double Tique = Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0;
// The last three strings are equal, so the expected "Pista, Lar." does not depend on which of them
// is shown.
const std::vector<Palavra> Casa{{"CASA", "CASA", "Lar", "Lar", "Lar"}};

// Processing right after the key keeps the speech of this move apart from that of the next, so two
// calls in a row can be expected as two entries in falas. Rows that use QTest::keyClick directly
// leave this to the end of the test.
void tecla(Mesa& mesa, Qt::Key k)
{
    QTest::keyClick(mesa.c().faixaDeLetras, k);
    mesa.processar();
}

void continuar(Mesa& mesa)
{
    mesa.c().botaoContinuar->click();
    mesa.processar();
}

void digitar(Mesa& mesa, const QString& palavra)
{
    // The box takes the word only after Digitar is clicked; Return then hands it in.
    mesa.c().botaoDigitar->click();
    QTest::keyClicks(mesa.c().caixaDaPalavra, palavra);
    QTest::keyClick(mesa.c().caixaDaPalavra, Qt::Key_Return);
    mesa.processar();
}

// A animação de um estágio inteira.
void animar(Mesa& mesa)
{
    // Frames times milliseconds per frame, converted to seconds.
    mesa.avancar(Regras::QuadrosDaAnimacao * Regras::MilissegundosPorQuadro / 1000.0);
}

// One row of the table: the moves to play and the exact list of speeches they must cause, one
// string per speech however many sentences it holds. A row that needs other players or words
// overrides the defaults.
struct Lances {
    const char* nome;
    std::function<void(Mesa&)> jogar;
    QStringList falas;
    std::array<std::string, 5> nomes = AnaEBia;
    std::vector<Palavra> palavras = Casa;
};

void PrintTo(const Lances& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class FalaDoLance : public ::testing::TestWithParam<Lances> {};

// Cada lance começa na vez de Ana (coluna 0), numa palavra nova, com as falas do começo já ouvidas.
TEST_P(FalaDoLance, dizOQueMudouNumaFalaSoPorEvento)
{
    const Lances& caso = GetParam();
    Mesa mesa(caso.palavras, caso.nomes);
    mesa.abrir();
    // The first player is fixed before the game starts, because the expected sentences name Ana as
    // the one who plays first.
    mesa.primeiroJogador(0);
    mesa.jogar();
    mesa.processar();
    // Drops what was said on opening and starting, so the comparison sees only the speeches of the
    // moves.
    mesa.anunciador.falas.clear();
    caso.jogar(mesa);
    mesa.processar();
    // The whole lists are compared, so an extra speech, a missing one or two swapped ones fail the
    // case.
    EXPECT_EQ(mesa.anunciador.falas, caso.falas);
}

INSTANTIATE_TEST_SUITE_P(
    Jogo, FalaDoLance,
    ::testing::Values(
        Lances{"letraErradaDizOsErrosEDepoisAVez",
               [](Mesa& m) {
                   // The error is spoken at once, but the turn passes only when the animation has
                   // run, hence two speeches.
                   tecla(m, Qt::Key_Z);
                   animar(m);
               },
               {"Letra Z, errada.", "Vez de Bia."}},
        Lances{"letraUsadaAlemDoBipe",
               [](Mesa& m) {
                   tecla(m, Qt::Key_A);
                   continuar(m);
                   // A is tried again by Bia: used letters are shared by the players, not kept per
                   // player.
                   tecla(m, Qt::Key_A);
               },
               {"Letra A, certa, 2 vezes.", "Vez de Bia.", "Letra A já foi usada."}},
        Lances{"teclaQueNaoELetra", [](Mesa& m) { tecla(m, Qt::Key_1); }, {"Só letras de A a Z."}},
        Lances{"altDEscolhendoDizOQueFazer",
               [](Mesa& m) { QTest::keyClick(m.c().faixaDeLetras, Qt::Key_D, Qt::AltModifier); },
               {"Alt+D não vale agora. Tecle uma letra."}},
        Lances{"altComLetraSemTeclaDeAcesso",
               [](Mesa& m) { QTest::keyClick(m.c().faixaDeLetras, Qt::Key_X, Qt::AltModifier); },
               {"Alt+X não é atalho."}},
        Lances{"altComEspacoDizONomeDaTecla",
               [](Mesa& m) { QTest::keyClick(m.c().faixaDeLetras, Qt::Key_Space, Qt::AltModifier); },
               {"Alt+Espaço não é atalho."}},
        Lances{"letraDuranteAAnimacaoPedeEspera",
               [](Mesa& m) {
                   // No animar between the two keys, so the second arrives while the animation of
                   // the error is still running.
                   tecla(m, Qt::Key_Z);
                   tecla(m, Qt::Key_A);
               },
               {"Letra Z, errada.", "Espere a animação."}},
        Lances{"entradaCheiaDizOTamanho",
               [](Mesa& m) {
                   tecla(m, Qt::Key_A);
                   m.anunciador.falas.clear();
                   m.c().botaoDigitar->click();
                   // The first four letters fit in silence and the fifth, the last S, is refused
                   // because of the length. The 1 typed next also finds a full box, but the reason
                   // given is that it is not a letter.
                   QTest::keyClicks(m.c().caixaDaPalavra, "CASAS");
                   m.processar();
                   QTest::keyClicks(m.c().caixaDaPalavra, "1");
               },
               {"A palavra tem 4 letras.", "Só letras de A a Z."}},
        Lances{"pistaEContagemNoMesmoTiqueNumaFalaSo",
               [](Mesa& m) {
                   // Leaves the count at 4, and one more tick takes it to 3, the value that is
                   // spoken. The earlier ticks say nothing, or the list would hold more entries.
                   m.avancar(Tique * (Regras::ContagemDaVez - 4));
                   // Makes the hint due on the next tick, the same one that announces the count,
                   // so both must come out joined.
                   m.pistaDevida();
                   m.avancar(Tique);
               },
               {"Pista, Lar. Tempo, 3."}},
        Lances{"tempoEsgotadoDecidindoPassaAVez",
               [](Mesa& m) {
                   tecla(m, Qt::Key_A);
                   m.anunciador.falas.clear();
                   // Puts the count where a single tick runs it out, without going through the
                   // whole turn.
                   m.ultimoSegundo();
                   m.avancar(Tique);
               },
               {"Tempo esgotado. Vez de Bia."}},
        // O Digitar, com o foco, se desabilita no estouro: a pista que veio no mesmo tique sai antes, sozinha.
        Lances{"pistaNoEstouroDaDecisaoSaiAntesDaVez",
               [](Mesa& m) {
                   tecla(m, Qt::Key_A);
                   m.anunciador.falas.clear();
                   m.ultimoSegundo();
                   m.pistaDevida();
                   m.avancar(Tique);
               },
               {"Pista, Lar.", "Tempo esgotado. Vez de Bia."}},
        Lances{"palavraNovaDepoisDeCompletar",
               [](Mesa& m) {
                   tecla(m, Qt::Key_A);
                   // Drops the speech about the letter A; the case is about what follows the typed
                   // word.
                   m.anunciador.falas.clear();
                   digitar(m, "CASA");
                   animar(m);
                   continuar(m);
               },
               {"Você acertou, ANA, a palavra é CASA.", "Palavra nova, 4 letras. Vez de Bia."}},
        Lances{"enforcadoComTresJogadoresPassaAVez",
               [](Mesa& m) {
                   // Six errors for column 0, then the wrong Z makes the seventh, which is the
                   // limit. Bia and Caio remain, so the game goes on with Bia.
                   m.comErros(0, 6);
                   tecla(m, Qt::Key_Z);
                   m.anunciador.falas.clear();
                   animar(m);
               },
               {"Ana foi à forca. Vez de Bia."}, {"Ana", "Bia", "Caio", "", ""}},
        Lances{"enforcadoDeixandoUmSoDizOVencedorEDepoisOFim",
               [](Mesa& m) {
                   m.comErros(0, 6);
                   tecla(m, Qt::Key_Z);
                   m.anunciador.falas.clear();
                   animar(m);
                   // With one player left there are two animations to wait for: the hanging and
                   // the victory come in one speech, the end of the game in another.
                   animar(m);
               },
               {"Ana foi à forca. Você Venceu, BIA !!! A palavra era, CASA !",
                "Fim de jogo. Jogar de novo com Alt+J."}},
        Lances{"sozinhoNaForcaDizADerrotaEOFim",
               [](Mesa& m) {
                   m.comErros(0, 6);
                   tecla(m, Qt::Key_Z);
                   m.anunciador.falas.clear();
                   // Nobody is left to win, so after a single animation the hanging, the defeat
                   // and the end of the game come together in one speech.
                   animar(m);
               },
               {"Ana foi à forca. Você Perdeu, Ana !!! A palavra era, CASA ! Fim de jogo. Jogar de novo com Alt+J."},
               {"Ana", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<Lances>& info) { return std::string(info.param.nome); });

// O começo junta numa fala só o jogo, a palavra e a vez; um nome só de espaços vira o número da coluna.
TEST(FalaOuvida, comecoDoJogoNumaFalaSo)
{
    Mesa mesa(Casa, {"", "Bia", "Caio", "", ""});
    mesa.abrir();
    // Spaces still occupy the column: the game starts with three players, and column 0 is called
    // "jogador 1" because the spoken numbers start at 1.
    mesa.c().caixasDeNome[0]->setText("   ");
    mesa.primeiroJogador(0);
    mesa.anunciador.falas.clear();
    mesa.jogar();
    mesa.processar();
    EXPECT_EQ(mesa.anunciador.falas,
              QStringList{"Jogo novo, com jogador 1, Bia e Caio. Palavra nova, 4 letras. Vez de jogador 1."});
}

// O caractere que o arquivo de nomes não guarda é recusado com o bipe e o motivo.
TEST(FalaOuvida, nomeRecusadoDizPorQue)
{
    Mesa mesa(Casa, AnaEBia);
    mesa.abrir();
    mesa.c().caixasDeNome[2]->setFocus();
    mesa.anunciador.falas.clear();
    // Beeps are counted from here, so the check below requires exactly one more.
    const int bipes = mesa.bipe.toques;
    // This local event hides the helper function of the same name until the end of the test.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("Ł"));
    QApplication::sendEvent(mesa.c().caixasDeNome[2], &tecla);
    mesa.processar();
    EXPECT_EQ(mesa.c().caixasDeNome[2]->text(), QString());
    EXPECT_EQ(mesa.bipe.toques, bipes + 1);
    EXPECT_EQ(mesa.anunciador.falas, QStringList{"O nome não aceita esse caractere."});
}

// Ao abrir, uma vez, a situação e a tecla que a repete, depois do que o foco diz.
TEST(FalaOuvida, janelaAbertaDizComoJogarUmaVez)
{
    Mesa mesa(Casa, AnaEBia);
    mesa.abrir();
    // Ten seconds pass without any input; the single expected entry shows that the help is not
    // repeated meanwhile.
    mesa.avancar(10);
    EXPECT_EQ(mesa.anunciador.falas,
              QStringList{"Jogadores, Ana e Bia. Velocidade 3. Jogar com Alt+J. F2 repete a situação."});
}

// A phase of the game, the moves that lead to it, and the full sentence F2 must say there.
struct Situacao {
    const char* nome;
    std::function<void(Mesa&)> preparar;
    QString fala;
};

void PrintTo(const Situacao& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class SituacaoOuvida : public ::testing::TestWithParam<Situacao> {};

// F2, de onde estiver o foco, diz tudo o que se vê numa fala e deixa o foco onde estava.
TEST_P(SituacaoOuvida, F2DizOQueATelaMostra)
{
    Mesa mesa(Casa, AnaEBia);
    mesa.abrir();
    mesa.primeiroJogador(0);
    GetParam().preparar(mesa);
    mesa.processar();
    // The speeches of the preparation are dropped, so only the answer to F2 remains.
    mesa.anunciador.falas.clear();
    // Which widget has the focus depends on the phase, so it is read after the preparation. F2 is
    // sent to that widget, and the focus must still be there afterwards.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, Qt::Key_F2);
    mesa.processar();
    EXPECT_EQ(mesa.anunciador.falas, QStringList{GetParam().fala});
    EXPECT_EQ(QApplication::focusWidget(), foco);
}

INSTANTIATE_TEST_SUITE_P(
    Fases, SituacaoOuvida,
    ::testing::Values(
        Situacao{"antesDoJogo", [](Mesa&) {}, "Jogadores, Ana e Bia. Velocidade 3. Jogar com Alt+J."},
        Situacao{"decidindo",
                 [](Mesa& m) {
                     // Ana misses with Z, the animation passes the turn to Bia, and her A is
                     // right, which opens the decision. The used letters are read in alphabetical
                     // order, not in the order played, and the single tick both brings the hint
                     // and takes one from the count.
                     m.jogar();
                     tecla(m, Qt::Key_Z);
                     animar(m);
                     tecla(m, Qt::Key_A);
                     m.pistaDevida();
                     m.avancar(Tique);
                 },
                 "Vez de Bia. Palavra, traço, A, traço, A. Letras usadas, A e Z. Erros de 7, Ana 1. "
                 "Pista, Lar. "
                     + QString("Tempo, %1.").arg(Regras::ContagemDaVez - 1)
                     + " Digitar a palavra com Alt+D, ou passar a vez com Alt+C."},
        Situacao{"digitando",
                 [](Mesa& m) {
                     // No tick passes here, so the time is still the full count of the turn.
                     m.jogar();
                     tecla(m, Qt::Key_A);
                     m.c().botaoDigitar->click();
                 },
                 "Vez de Ana. Palavra, traço, A, traço, A. Letras usadas, A. Nenhum erro. "
                     + QString("Tempo, %1.").arg(Regras::ContagemDaVez) + " Digite a palavra e tecle Enter."},
        Situacao{"animandoOErro",
                 [](Mesa& m) {
                     // Without animar the phase stays in the middle of the animation: the turn is
                     // still Ana's and no time is read. With no letter found, the dashes are given
                     // as a number instead of one by one.
                     m.jogar();
                     tecla(m, Qt::Key_Z);
                 },
                 "Vez de Ana. Palavra, 4 traços. Letras usadas, Z. Erros de 7, Ana 1. "
                 "Espere a animação."},
        Situacao{"fimDeJogo",
                 [](Mesa& m) {
                     // The same ending as the case with two players above: both animations must
                     // run before F2 reads the end of the game.
                     m.jogar();
                     m.comErros(0, 6);
                     tecla(m, Qt::Key_Z);
                     animar(m);
                     animar(m);
                 },
                 "Você Venceu, BIA !!! A palavra era, CASA ! Fim de jogo. Jogar de novo com Alt+J."}),
    [](const ::testing::TestParamInfo<Situacao>& info) { return std::string(info.param.nome); });

// Cada frase diz até quando vale: a vez, a situação do F2 e a contagem podem cair antes de ditas; o resto não.
TEST(FalaOuvida, cadaFraseDizAteQuandoVale)
{
    Mesa mesa(Casa, AnaEBia);
    mesa.abrir();
    mesa.processar();
    // Cleared once the opening has been processed, so the list starts with the speech of the new
    // game.
    mesa.anunciador.assuntos.clear();
    mesa.primeiroJogador(0);
    mesa.jogar();
    mesa.processar();
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_F2);
    mesa.processar();
    // Takes the count down to 3, the point where it is announced. That gives the single Contagem
    // entry, with the other ticks silent.
    for (int tique = 0; tique < Regras::ContagemDaVez - 3; ++tique)
        mesa.avancar(Tique);
    tecla(mesa, Qt::Key_Z);
    EXPECT_EQ(mesa.anunciador.falas.last(), "Letra Z, errada.");
    // The outer list has one entry per speech and the inner one an item per sentence: the new game
    // and the new word are Lance, and the turn that closes the same speech is Vez.
    EXPECT_EQ(mesa.anunciador.assuntos,
              (std::vector<std::vector<Assunto>>{{Assunto::Lance, Assunto::Lance, Assunto::Vez},
                                                 {Assunto::Situacao},
                                                 {Assunto::Contagem},
                                                 {Assunto::Lance}}));
}


// O Orca diz a descrição da faixa a cada foco que ela recebe (4 s): só o primeiro de cada jogo a tem.
TEST(FalaOuvida, aDescricaoDaFaixaSoNoPrimeiroFocoDeCadaJogo)
{
    Mesa mesa(Casa, AnaEBia);
    mesa.abrir();
    mesa.processar();
    mesa.primeiroJogador(0);
    mesa.jogar();
    mesa.processar();
    QWidget* faixa = mesa.c().faixaDeLetras;
    // The description matters only while the strip has the focus, so this is asserted first;
    // otherwise the comparison would prove nothing about what is heard.
    ASSERT_EQ(QApplication::focusWidget(), faixa);
    EXPECT_EQ(faixa->accessibleDescription(), DescricaoDaFaixa);
    // A is in the word, so the focus leaves the strip for the decision. Continuar brings it back,
    // and that second focus must find the description empty.
    tecla(mesa, Qt::Key_A);
    ASSERT_NE(QApplication::focusWidget(), faixa);
    continuar(mesa);
    ASSERT_EQ(QApplication::focusWidget(), faixa);
    EXPECT_TRUE(faixa->accessibleDescription().isEmpty());
}

}
