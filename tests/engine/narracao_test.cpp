// O que o leitor de tela diz a cada lance, tirado só do estado da partida: as frases, na ordem, com até
// quando cada uma vale. Como elas se juntam numa fala por evento é do anunciador (tests/ui/fala_test.cpp).
#include "mesasemjanela.h"

#include "engine/caixas.h"
#include "engine/estado.h"
#include "engine/partida.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Five columns, an empty name meaning nobody plays there. With two players a miss hands the turn
// to Bia, and hanging one of them leaves a winner.
const std::array<std::string, 5> AnaEBia{"Ana", "Bia", "", "", ""};
// The three clues are the same text, so the expected phrase is "Pista, Lar." whichever of them is
// shown.
const std::vector<Palavra> Casa{{"CASA", "CASA", "Lar", "Lar", "Lar"}};

// Moves the simulated time one tick per step. The step is the tick of the initial speed, so the
// count of ticks is right only in tests that leave the speed alone. The division turns
// milliseconds into the seconds that avancar takes.
void tiques(MesaSemJanela& mesa, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        mesa.avancar(Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0);
}

// Needs the decision phase, which is why each caller first guesses a right letter. It ends with
// Enter and does not run the animation that follows a right word: a caller that wants to go past
// it calls animar.
void digitarAPalavra(MesaSemJanela& mesa, const QString& palavra)
{
    mesa.digitarPalavra();
    mesa.digitar(palavra);
    mesa.enter();
}

// One row of the table: jogar makes the moves and frases is the complete list expected from them,
// in order. nomes and palavras come last and have defaults, so a row gives them only when Ana, Bia
// and CASA do not serve. nome becomes part of the test name: unique, and only ASCII letters and
// digits.
struct Lances {
    const char* nome;
    std::function<void(MesaSemJanela&)> jogar;
    QStringList frases;
    std::array<std::string, 5> nomes = AnaEBia;
    std::vector<Palavra> palavras = Casa;
};

// Shows the name alone, since the std::function in the struct has no readable value.
void PrintTo(const Lances& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class FrasesDoLance : public ::testing::TestWithParam<Lances> {};

// Cada lance começa na vez de Ana (coluna 0), numa palavra nova, com as frases do começo já ditas.
TEST_P(FrasesDoLance, dizemOQueMudou)
{
    const Lances& caso = GetParam();
    MesaSemJanela mesa(caso.palavras, caso.nomes);
    mesa.naVezDe(0);
    mesa.vista.falas.clear();
    caso.jogar(mesa);
    // Compares whole lists, so a phrase too many or out of order fails just like a missing one.
    EXPECT_EQ(mesa.vista.falas, caso.frases);
}

INSTANTIATE_TEST_SUITE_P(
    Jogo, FrasesDoLance,
    ::testing::Values(Lances{"letraCertaSoletraAPalavraComOsTracos",
                             [](MesaSemJanela& m) { m.teclar(U'A'); },
                             {"Letra A, certa, 2 vezes."}},
                      Lances{"letraCertaDizAFormaExibida",
                             [](MesaSemJanela& m) { m.teclar(U'C'); },
                             {"Letra C, certa."},
                             AnaEBia,
                             {{"ACAO", "AÇÃO"}}},
                      Lances{"letraQueCompletaDizAPalavra",
                             [](MesaSemJanela& m) { m.teclar(U'O'); },
                             {"Letra O, certa. Completa, OVOS."},
                             AnaEBia,
                             {{"OOOO", "OVOS"}}},
                      Lances{"letraErradaDizOsErrosEDepoisAVez",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'Z');
                                 // The turn is announced only when the animation of the miss ends;
                                 // without this step the list would stop at the first phrase.
                                 m.animar();
                             },
                             {"Letra Z, errada.", "Vez de Bia."}},
                      Lances{"errosNoPlural",
                             [](MesaSemJanela& m) {
                                 // Errors already on the column do not change the phrase of a new
                                 // miss.
                                 m.comErros(0, 3);
                                 m.teclar(U'Z');
                             },
                             {"Letra Z, errada."}},
                      Lances{"letraUsada",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'A');
                                 // Passes the turn to Bia, so the second A comes from another
                                 // player: used letters are shared by the whole table, not kept
                                 // for each player.
                                 m.continuar();
                                 m.teclar(U'A');
                             },
                             {"Letra A, certa, 2 vezes.", "Vez de Bia.", "Letra A já foi usada."}},
                      Lances{"teclaQueNaoELetra", [](MesaSemJanela& m) { m.teclar(U'1'); }, {"Só letras de A a Z."}},
                      Lances{"altDEscolhendoDizOQueFazer",
                             [](MesaSemJanela& m) { m.p().recusarTecla(u'D'); },
                             {"Alt+D não vale agora. Tecle uma letra."}},
                      Lances{"altComLetraSemTeclaDeAcesso",
                             [](MesaSemJanela& m) { m.p().recusarTecla(u'X'); },
                             {"Alt+X não é atalho."}},
                      Lances{"altComEspacoDizONomeDaTecla",
                             [](MesaSemJanela& m) { m.p().recusarTecla(u' '); },
                             {"Alt+Espaço não é atalho."}},
                      Lances{"teclaDuranteAAnimacaoPedeEspera",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'Z');
                                 // The miss above left the animation running, so the answer is to
                                 // wait, and it names no key.
                                 m.p().recusarTecla(QChar());
                             },
                             {"Letra Z, errada.", "Espere a animação."}},
                      Lances{"palavraCertaDizAMensagem",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'A');
                                 // Drops the phrase of the right A, needed only to reach the
                                 // decision, so that the row checks the typed word alone.
                                 m.vista.falas.clear();
                                 // Typed in lower case and still right. The message puts the
                                 // player's name in capitals, ANA, though it was written Ana.
                                 digitarAPalavra(m, "casa");
                             },
                             {"Você acertou, ANA, a palavra é CASA."}},
                      Lances{"palavraErradaDizOsErros",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'A');
                                 m.vista.falas.clear();
                                 // CAMA has the right length and agrees with the "-A-A" on view,
                                 // so it is refused for being another word and for nothing else.
                                 digitarAPalavra(m, "CAMA");
                             },
                             {"Palavra errada."}},
                      Lances{"entradaCheiaDizOTamanho",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'A');
                                 m.vista.falas.clear();
                                 m.digitarPalavra();
                                 // CASA fills the four places. The second S is one too many and
                                 // brings the phrase about the size; the 1 meets the same full
                                 // entry but is refused for not being a letter, so that reason
                                 // comes first.
                                 m.digitar("CASAS1");
                             },
                             {"A palavra tem 4 letras.", "Só letras de A a Z."}},
                      Lances{"pistaQuandoAparece",
                             [](MesaSemJanela& m) {
                                 m.pistaDevida();
                                 // The clue is due but not yet said: it comes out on the next
                                 // tick.
                                 tiques(m, 1);
                             },
                             {"Pista, Lar."}},
                      Lances{"contagemSoNoTresENoUm",
                             [](MesaSemJanela& m) { tiques(m, Regras::ContagemDaVez); },
                             {"Tempo, 3.", "Tempo, 1."}},
                      Lances{"pistaEContagemNoMesmoTique",
                             [](MesaSemJanela& m) {
                                 // Leaves 4 on the count, so the next tick brings the 3 and the
                                 // clue together. The clue is said first.
                                 tiques(m, Regras::ContagemDaVez - 4);
                                 m.pistaDevida();
                                 tiques(m, 1);
                             },
                             {"Pista, Lar.", "Tempo, 3."}},
                      Lances{"tempoEsgotadoEscolhendoCustaUmErro",
                             [](MesaSemJanela& m) {
                                 m.ultimoSegundo();
                                 // The lost time counts as a miss here, so the animation comes
                                 // next and no turn is announced yet.
                                 tiques(m, 1);
                             },
                             {"Tempo esgotado."}},
                      Lances{"tempoEsgotadoDecidindoPassaAVez",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'A');
                                 m.vista.falas.clear();
                                 m.ultimoSegundo();
                                 // Time running out in the decision costs no error and starts no
                                 // animation: the turn passes within the same tick, hence two
                                 // phrases here against one in the row above.
                                 tiques(m, 1);
                             },
                             {"Tempo esgotado.", "Vez de Bia."}},
                      Lances{"palavraNovaDepoisDeCompletar",
                             [](MesaSemJanela& m) {
                                 m.teclar(U'A');
                                 m.vista.falas.clear();
                                 digitarAPalavra(m, "CASA");
                                 // The order matters: the animation of the right word has to end
                                 // before Continuar can bring the next word. The turn then goes to
                                 // Bia, the one after Ana.
                                 m.animar();
                                 m.continuar();
                             },
                             {"Você acertou, ANA, a palavra é CASA.", "Palavra nova, 4 letras.", "Vez de Bia."}},
                      Lances{"enforcadoComTresJogadoresPassaAVez",
                             [](MesaSemJanela& m) {
                                 // One error short of the gallows, so the single wrong Z that
                                 // follows hangs Ana.
                                 m.comErros(0, Regras::EstagioEnforcado - 1);
                                 m.teclar(U'Z');
                                 m.vista.falas.clear();
                                 // Bia and Caio are still in play, so the game goes on and the
                                 // turn passes.
                                 m.animar();
                             },
                             {"Ana foi à forca.", "Vez de Bia."},
                             {"Ana", "Bia", "Caio", "", ""}},
                      Lances{"enforcadoDeixandoUmSoDizOVencedorEDepoisOFim",
                             [](MesaSemJanela& m) {
                                 m.comErros(0, Regras::EstagioEnforcado - 1);
                                 m.teclar(U'Z');
                                 m.vista.falas.clear();
                                 // Ends the hanging. Only Bia is left, so the winner's animation
                                 // starts at once and the victory is said.
                                 m.animar();
                                 // Ends the winner's animation, and only then is the end of the
                                 // game announced.
                                 m.animar();
                             },
                             {"Ana foi à forca.", "Você Venceu, BIA !!! A palavra era, CASA !",
                              "Fim de jogo. Jogar de novo com Alt+J."}},
                      Lances{"sozinhoNaForcaDizADerrotaEOFim",
                             [](MesaSemJanela& m) {
                                 m.comErros(0, Regras::EstagioEnforcado - 1);
                                 m.teclar(U'Z');
                                 m.vista.falas.clear();
                                 // Once is enough here: nobody is left to win, so the defeat and
                                 // the end of the game follow the hanging directly. The defeat
                                 // keeps the name as written, Ana, while the victory puts it in
                                 // capitals.
                                 m.animar();
                             },
                             {"Ana foi à forca.", "Você Perdeu, Ana !!! A palavra era, CASA !",
                              "Fim de jogo. Jogar de novo com Alt+J."},
                             {"Ana", "", "", "", ""}},
                      Lances{"nomeRecusadoDizPorQue",
                             [](MesaSemJanela& m) { m.p().recusarNome("Ana\u0001"); },
                             {"O nome não aceita esse caractere."}},
                      Lances{"nomeLongoDizOLimite",
                             [](MesaSemJanela& m) { m.p().recusarNome(QString(TamanhoMaximoDoNome + 1, u'A')); },
                             {QString("O nome tem no máximo %1 caracteres.").arg(TamanhoMaximoDoNome)}}),
    [](const ::testing::TestParamInfo<Lances>& info) { return std::string(info.param.nome); });

// O começo diz o jogo, a palavra e a vez; um nome só de espaços vira o número da coluna.
TEST(Narracao, comecoDoJogoDizQuemJogaAPalavraEAVez)
{
    MesaSemJanela mesa(Casa, {"", "Bia", "Caio", "", ""});
    mesa.abrir();
    mesa.escreverNome(0, "   ");
    // The first player is otherwise drawn from the clock, and the phrase of the turn would change
    // from run to run.
    mesa.primeiroJogador(0);
    mesa.vista.falas.clear();
    mesa.jogar();
    EXPECT_EQ(mesa.vista.falas,
              (QStringList{"Jogo novo, com jogador 1, Bia e Caio.", "Palavra nova, 4 letras.", "Vez de jogador 1."}));
}

// Ao abrir, uma vez, a situação e a tecla que a repete.
TEST(Narracao, janelaAbertaDizComoJogarUmaVez)
{
    MesaSemJanela mesa(Casa, AnaEBia);
    mesa.abrir();
    // Ten seconds pass and the list still holds exactly one phrase: the greeting has come, and has
    // not been repeated.
    mesa.avancar(10);
    EXPECT_EQ(mesa.vista.falas,
              QStringList{"Jogadores, Ana e Bia. Velocidade 3. Jogar com Alt+J. F2 repete a situação."});
}

// Unlike Lances, each row starts before the game, with Ana set to play first, so preparar must
// call jogar itself when it wants a game running. fala is one whole phrase, since F2 answers in a
// single piece.
struct Situacao {
    const char* nome;
    std::function<void(MesaSemJanela&)> preparar;
    QString fala;
};

void PrintTo(const Situacao& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class SituacaoAPedido : public ::testing::TestWithParam<Situacao> {};

// The count as it stands before the first tick of a turn. It is built from the constant so that
// the rows do not repeat its value.
const QString TempoDoComeco = QString("Tempo, %1.").arg(Regras::ContagemDaVez);

// F2 diz tudo o que se vê, e não muda nada no jogo.
TEST_P(SituacaoAPedido, F2DizOQueATelaMostra)
{
    MesaSemJanela mesa(Casa, AnaEBia);
    mesa.abrir();
    mesa.primeiroJogador(0);
    GetParam().preparar(mesa);
    // Emptied after the preparation, whose moves also speak, so that only the answer to F2 is left
    // to compare.
    mesa.vista.falas.clear();
    // Read after the preparation and before F2, to show that asking does not move the game.
    const Fase antes = mesa.e().fase;
    mesa.p().repetirSituacao();
    EXPECT_EQ(mesa.vista.falas, QStringList{GetParam().fala});
    EXPECT_EQ(mesa.e().fase, antes);
}

INSTANTIATE_TEST_SUITE_P(
    Fases, SituacaoAPedido,
    ::testing::Values(
        Situacao{"antesDoJogo", [](MesaSemJanela&) {}, "Jogadores, Ana e Bia. Velocidade 3. Jogar com Alt+J."},
        Situacao{"semNomes",
                 [](MesaSemJanela& m) {
                     // Both starting names are erased, which leaves nobody to play: the phrase
                     // then asks for a name instead of listing the players.
                     m.escreverNome(0, "");
                     m.escreverNome(1, "");
                 },
                 "Escreva o nome de um jogador. Velocidade 3. Jogar com Alt+J."},
        Situacao{"comecoDoJogo", [](MesaSemJanela& m) { m.jogar(); },
                 "Vez de Ana. Palavra, 4 traços. Nenhuma letra usada. Nenhum erro. "
                     + TempoDoComeco + " Tecle uma letra."},
        Situacao{"escolhendo",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.teclar(U'Z');
                     // With the animation over the turn is Bia's and the count is full again. Only
                     // players with errors are listed: Ana 1, and nothing about Bia.
                     m.animar();
                 },
                 "Vez de Bia. Palavra, 4 traços. Letras usadas, Z. Erros de 7, Ana 1. "
                     + TempoDoComeco + " Tecle uma letra."},
        Situacao{"decidindo",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.teclar(U'Z');
                     m.animar();
                     // Z was played before A, yet the answer lists "A e Z": used letters are told
                     // in alphabetical order.
                     m.teclar(U'A');
                     m.pistaDevida();
                     // This tick shows the clue and also takes one from the count, hence
                     // ContagemDaVez - 1 in the expected phrase.
                     tiques(m, 1);
                 },
                 "Vez de Bia. Palavra, traço, A, traço, A. Letras usadas, A e Z. Erros de 7, Ana 1. "
                     "Pista, Lar. "
                     + QString("Tempo, %1.").arg(Regras::ContagemDaVez - 1)
                     + " Digitar a palavra com Alt+D, ou passar a vez com Alt+C."},
        Situacao{"digitando",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.teclar(U'A');
                     // Opens the entry and types nothing. That alone changes the final
                     // instruction, from choosing between Digitar and passing to typing the word.
                     m.digitarPalavra();
                 },
                 "Vez de Ana. Palavra, traço, A, traço, A. Letras usadas, A. Nenhum erro. "
                     + TempoDoComeco + " Digite a palavra e tecle Enter."},
        Situacao{"palavraCompleta",
                 [](MesaSemJanela& m) {
                     // Ana opens "-A-A", Bia makes it "CA-A", and the turn comes back to Ana,
                     // whose S completes CASA. That is why the phrase names Ana, and why it tells
                     // no time: the clock stops on a completed word.
                     m.jogar();
                     m.teclar(U'A');
                     m.continuar();
                     m.teclar(U'C');
                     m.continuar();
                     m.teclar(U'S');
                 },
                 "Vez de Ana. Palavra completa, CASA. Letras usadas, A, C e S. Nenhum erro. "
                 "Continuar com Alt+C."},
        Situacao{"palavraDigitadaCerta",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.teclar(U'A');
                     digitarAPalavra(m, "CASA");
                     // With the animation over the answer offers Continuar; the next row stops
                     // before this step and is told to wait. A is still the only used letter:
                     // typing the whole word does not spend the others.
                     m.animar();
                 },
                 "Vez de Ana. Palavra completa, CASA. Letras usadas, A. Nenhum erro. "
                 "Continuar com Alt+C."},
        Situacao{"animandoOAcerto",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.teclar(U'A');
                     digitarAPalavra(m, "CASA");
                 },
                 "Vez de Ana. Palavra completa, CASA. Letras usadas, A. Nenhum erro. "
                 "Espere a animação."},
        Situacao{"animandoOErro",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     // Stops in the middle of the animation: the error is already counted, but the
                     // turn is still Ana's.
                     m.teclar(U'Z');
                 },
                 "Vez de Ana. Palavra, 4 traços. Letras usadas, Z. Erros de 7, Ana 1. "
                 "Espere a animação."},
        Situacao{"animandoOVencedor",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.comErros(0, Regras::EstagioEnforcado - 1);
                     m.teclar(U'Z');
                     // Only the hanging has ended, and the winner's animation is running. The
                     // answer has no turn, letters or time any more, just the result and the wait.
                     m.animar();
                 },
                 "Você Venceu, BIA !!! A palavra era, CASA ! Espere a animação."},
        Situacao{"fimDeJogo",
                 [](MesaSemJanela& m) {
                     m.jogar();
                     m.comErros(0, Regras::EstagioEnforcado - 1);
                     m.teclar(U'Z');
                     m.animar();
                     // The second call ends the winner's animation, and the wait gives way to the
                     // end of the game.
                     m.animar();
                 },
                 "Você Venceu, BIA !!! A palavra era, CASA ! Fim de jogo. Jogar de novo com Alt+J."}),
    [](const ::testing::TestParamInfo<Situacao>& info) { return std::string(info.param.nome); });

// Cada forca se descreve pelo estágio do seu jogador: sem jogador, erros, forca e vitória.
TEST(EstagioDaForca, dizQuemEstaEmCadaColunaNoFimDoJogo)
{
    MesaSemJanela mesa(Casa, AnaEBia);
    mesa.naVezDe(0);
    EXPECT_EQ(mesa.p().estagio(0), "Ana, 0 erros de 7.");
    // One error checks the singular: "1 erro", against "0 erros" above.
    mesa.comErros(0, 1);
    EXPECT_EQ(mesa.p().estagio(0), "Ana, 1 erro de 7.");
    mesa.comErros(0, Regras::EstagioEnforcado - 1);
    mesa.teclar(U'Z');
    // Two animations in a row, the hanging and then the victory, before the three columns can be
    // read as they stand at the end.
    mesa.animar();
    mesa.animar();
    EXPECT_EQ(mesa.p().estagio(0), "Ana foi à forca.");
    EXPECT_EQ(mesa.p().estagio(1), "Bia venceu.");
    EXPECT_EQ(mesa.p().estagio(2), "Sem jogador.");
}

// Cada frase diz até quando vale: a vez, a situação do F2 e a contagem podem cair antes de ditas; o resto não.
TEST(Narracao, cadaFraseDizAteQuandoVale)
{
    MesaSemJanela mesa(Casa, AnaEBia);
    mesa.abrir();
    // Leaves out whatever the opening said, so the list below starts at jogar.
    mesa.vista.assuntos.clear();
    mesa.primeiroJogador(0);
    mesa.jogar();
    mesa.p().repetirSituacao();
    // Takes the count down to 3, the first number said aloud, so these ticks add a single phrase.
    tiques(mesa, Regras::ContagemDaVez - 3);
    mesa.teclar(U'Z');
    EXPECT_EQ(mesa.vista.falas.last(), "Letra Z, errada.");
    // In order: the new game, the new word, the turn, the answer to F2, "Tempo, 3." and the wrong
    // letter. The test stops before the animation ends, so there is no second turn in the list.
    EXPECT_EQ(mesa.vista.assuntos, (std::vector<Assunto>{Assunto::Lance, Assunto::Lance, Assunto::Vez,
                                                         Assunto::Situacao, Assunto::Contagem, Assunto::Lance}));
}


// O que espera a sua hora pergunta ao estado de então: "Tempo, 3" vale até o tique seguinte, a vez até
// a seguinte, a pista enquanto é a da caixa, e a forca no mesmo jogo.
TEST(Narracao, aFalaQueEsperaPerguntaAoEstadoNaHoraDeSerDita)
{
    MesaSemJanela mesa(Casa, AnaEBia);
    mesa.abrir();
    mesa.primeiroJogador(0);
    mesa.jogar();
    // The last phrase of the start is the turn, so this is its question. It is kept as a copy,
    // because back() will answer for another phrase as soon as something else is said.
    const std::function<bool()> vezDeAna = mesa.vista.validades.back();
    tiques(mesa, Regras::ContagemDaVez - 3);
    ASSERT_EQ(mesa.vista.falas.last(), "Tempo, 3.");
    const std::function<bool()> tempo3 = mesa.vista.validades.back();
    EXPECT_TRUE(tempo3());
    EXPECT_TRUE(vezDeAna());
    // The count goes from 3 to 2: the phrase about the 3 is out of date, while the turn is still
    // Ana's.
    tiques(mesa, 1);
    EXPECT_FALSE(tempo3());
    EXPECT_TRUE(vezDeAna());
    mesa.teclar(U'Z');
    // Taken before the animation ends, because the phrase of Bia's turn will then be the last one.
    const std::function<bool()> letraZ = mesa.vista.validades.back();
    mesa.animar();
    EXPECT_EQ(mesa.vista.falas.last(), "Vez de Bia.");
    // The end of the animation passed the turn, so Ana's phrase expires and Bia's holds. The
    // result of the letter outlives the change of turn.
    EXPECT_FALSE(vezDeAna());
    EXPECT_TRUE(mesa.vista.validades.back()());
    EXPECT_TRUE(letraZ());
}

}
