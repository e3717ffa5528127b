// O aviso no quadro: cada recusa e cada lance que muda uma figura escrevem ali o que o leitor de tela diz,
// e a jogada seguinte o apaga; o resto do que acontece (a vez, a contagem, o F2) o deixa como está.
#include "mesasemjanela.h"

#include "engine/caixas.h"
#include "engine/estado.h"
#include "engine/partida.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks which message the board holds after a play, and when it goes away. Two table-driven
// suites share the Aviso rows: armar brings the game to a situation, jogar makes the play, and the
// resulting aviso is compared with the expected text. The first suite also matches the message
// with what was spoken, and the second starts from a message already on the board. The last tests
// follow one message through an animation and into the next turn. CASA and the three players are
// the fixed setup, so Z is a wrong letter and A a right one.
const std::vector<Palavra> Casa{{"CASA", "CASA", "Lar", "Lar", "Lar"}};
const std::array<std::string, 5> AnaBiaECaio{"Ana", "Bia", "Caio", "", ""};

// Moves the virtual time by one tick of the turn clock. The interval is in milliseconds and
// avancar takes seconds, hence the division; it amounts to one tick only while the game is at
// VelocidadeInicial.
void tique(MesaSemJanela& mesa)
{
    mesa.avancar(Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0);
}

// A partida aberta, no preparo: ninguém jogou ainda.
void noPreparo(MesaSemJanela& mesa)
{
    mesa.abrir();
}

// Seat 0 is Ana in AnaBiaECaio. Being a plain function, it can stand directly in the armar column
// of a row.
void naVezDeAna(MesaSemJanela& mesa)
{
    mesa.naVezDe(0);
}

// One row of either suite. The steps are functions and not data because each runs on a fresh
// MesaSemJanela built inside the test body, so no row depends on another.
struct Aviso {
    const char* nome;
    std::function<void(MesaSemJanela&)> armar;
    std::function<void(MesaSemJanela&)> jogar;
    QString aviso;  // vazio: o quadro já mostra o que houve, e nada se escreve
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Aviso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class AvisoDoLance : public ::testing::TestWithParam<Aviso> {};

// O aviso é a mesma frase que o leitor de tela diz, e já está no quadro quando ela sai.
TEST_P(AvisoDoLance, escreveNoQuadroOQueOLeitorDiz)
{
    const Aviso& caso = GetParam();
    MesaSemJanela mesa(Casa, AnaBiaECaio);
    caso.armar(mesa);
    // What armar caused to be spoken must not count. Both lists are cleared together because
    // anunciar() appends one entry to each, and the check below uses an index from falas to read
    // avisosNasFalas.
    mesa.vista.falas.clear();
    mesa.vista.avisosNasFalas.clear();
    caso.jogar(mesa);
    EXPECT_EQ(mesa.e().aviso, caso.aviso);
    // An empty expectation ends here, as there is no phrase to look for among the spoken ones.
    if (caso.aviso.isEmpty())
        return;
    // A play may cause other phrases to be spoken too, so the message is searched for, not assumed
    // to be the last. A result of -1 has to stop the test, because the next line uses it as an
    // index.
    const qsizetype fala = mesa.vista.falas.lastIndexOf(caso.aviso);
    ASSERT_NE(fala, -1) << mesa.vista.falas.join(" | ").toStdString();
    // This entry is the message as of the last mostrar() before the phrase, not the current state.
    // It fails if the phrase is spoken before the board is redrawn.
    EXPECT_EQ(mesa.vista.avisosNasFalas[fala], caso.aviso);
}

const QString OQueFazerNaDecisao = "Digitar a palavra com Alt+D, ou passar a vez com Alt+C.";

INSTANTIATE_TEST_SUITE_P(
    Lances, AvisoDoLance,
    ::testing::Values(
        Aviso{"letraUsada", naVezDeAna,
              [](MesaSemJanela& m) {
                  // The first Z is wrong and starts the animation; animar() runs it out, so the
                  // second one is pressed in Bia's turn. Its lower case also shows that z and Z
                  // count as the same letter.
                  m.teclar(U'Z');
                  m.animar();
                  m.teclar(U'z');
              },
              "Letra Z já foi usada."},
        Aviso{"digitoNaFaixa", naVezDeAna, [](MesaSemJanela& m) { m.teclar(U'5'); }, "Só letras de A a Z."},
        Aviso{"letraErrada", naVezDeAna, [](MesaSemJanela& m) { m.teclar(U'Z'); },
              "Letra Z, errada."},
        Aviso{"letraCertaNaoSeRepete", naVezDeAna, [](MesaSemJanela& m) { m.teclar(U'A'); }, ""},
        Aviso{"letraAlemDaPalavra", [](MesaSemJanela& m) { m.digitando(0); },
              [](MesaSemJanela& m) { m.digitar("CASAS"); }, "A palavra tem 4 letras."},
        Aviso{"digitoNaPalavra", [](MesaSemJanela& m) { m.digitando(0); }, [](MesaSemJanela& m) { m.digitar("5"); },
              "Só letras de A a Z."},
        Aviso{"palavraErrada", [](MesaSemJanela& m) { m.digitando(0); },
              [](MesaSemJanela& m) {
                  // CAXA has the four letters of CASA and differs only in the third, so it is
                  // refused for being wrong and not for its length.
                  m.digitar("CAXA");
                  m.enter();
              },
              "Palavra errada."},
        Aviso{"palavraCertaNaoSeRepete", [](MesaSemJanela& m) { m.digitando(0); },
              [](MesaSemJanela& m) {
                  m.digitar("CASA");
                  m.enter();
              },
              ""},
        Aviso{"tempoEsgotadoComErro", naVezDeAna,
              [](MesaSemJanela& m) {
                  // The countdown is brought to its end first, so that a single tick is enough to
                  // run it out.
                  m.ultimoSegundo();
                  tique(m);
              },
              "Tempo esgotado."},
        Aviso{"tempoEsgotadoNaDecisaoPassaAVez", [](MesaSemJanela& m) { m.decidindo(0); },
              [](MesaSemJanela& m) {
                  m.ultimoSegundo();
                  tique(m);
              },
              "Tempo esgotado."},
        Aviso{"enforcadoSai", naVezDeAna,
              [](MesaSemJanela& m) {
                  // One mistake short of the gallows, the wrong Z takes Ana to the last stage. The
                  // expected message is the one left after the animation, in place of the one
                  // about the letter.
                  m.comErros(0, Regras::EstagioEnforcado - 1);
                  m.teclar(U'Z');
                  m.animar();
              },
              "Ana foi à forca."},
        Aviso{"teclaDuranteAAnimacao", naVezDeAna,
              [](MesaSemJanela& m) {
                  // No animar() follows the Z, so the refused key arrives while the figure is
                  // still being drawn. QChar() is a null character, a key with no letter to name.
                  m.teclar(U'Z');
                  m.p().recusarTecla(QChar());
              },
              "Espere a animação."},
        Aviso{"altQueNaoEAtalho", naVezDeAna, [](MesaSemJanela& m) { m.p().recusarTecla(u'X'); },
              "Alt+X não é atalho."},
        Aviso{"altDNoPreparo", noPreparo, [](MesaSemJanela& m) { m.p().recusarTecla(u'D'); },
              "Alt+D não vale agora. Jogar com Alt+J."},
        Aviso{"altJNaDecisao", [](MesaSemJanela& m) { m.decidindo(0); },
              [](MesaSemJanela& m) { m.p().recusarTecla(u'J'); }, "Alt+J não vale agora. " + OQueFazerNaDecisao},
        Aviso{"letraNoBotaoDepoisDaLetraCerta", [](MesaSemJanela& m) { m.decidindo(0); },
              [](MesaSemJanela& m) { m.p().teclaNoBotao(U'e'); }, "Letra E não vale agora. " + OQueFazerNaDecisao},
        Aviso{"digitoNoContinuarDaPalavraGanha",
              [](MesaSemJanela& m) {
                  m.naVezDe(0);
                  m.palavraCompleta();
              },
              [](MesaSemJanela& m) { m.p().teclaNoBotao(U'5'); }, "Tecla 5 não vale agora. Continuar com Alt+C."},
        Aviso{"letraNoJogarDoPreparo", noPreparo, [](MesaSemJanela& m) { m.p().teclaNoBotao(U'a'); },
              "Letra A não vale agora. Jogar com Alt+J."},
        Aviso{"nomeComCaractereQueOArquivoNaoGuarda", noPreparo,
              [](MesaSemJanela& m) { m.p().recusarNome("Ana\t"); }, "O nome não aceita esse caractere."},
        Aviso{"nomeLongoDemais", noPreparo,
              [](MesaSemJanela& m) { m.p().recusarNome(QString(TamanhoMaximoDoNome + 1, u'a')); },
              QString("O nome tem no máximo %1 caracteres.").arg(TamanhoMaximoDoNome)},
        Aviso{"pistaNaoSeRepete", naVezDeAna,
              [](MesaSemJanela& m) {
                  m.pistaDevida();
                  tique(m);
              },
              ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// A fixture of its own keeps the two tables apart: GoogleTest runs every TEST_P of a suite on all
// the rows instantiated for it.
class AvisoSomeNaJogada : public ::testing::TestWithParam<Aviso> {};

// armar deixa um aviso no quadro; a jogada seguinte, qualquer que seja, o apaga, e a vista o mostra já.
TEST_P(AvisoSomeNaJogada, eOQuadroVoltaAoQueEra)
{
    const Aviso& caso = GetParam();
    MesaSemJanela mesa(Casa, AnaBiaECaio);
    caso.armar(mesa);
    // Without a message to begin with, the rows that expect an empty one would pass without
    // proving anything.
    ASSERT_FALSE(mesa.e().aviso.isEmpty());
    // Starts with the old message, so a play that changes the state but never calls mostrar()
    // fails the last check.
    QString mostrado = mesa.e().aviso;
    // Each redraw overwrites the value, which leaves the message as the view last showed it.
    mesa.vista.aoMostrar = [&] { mostrado = mesa.e().aviso; };
    caso.jogar(mesa);
    EXPECT_EQ(mesa.e().aviso, caso.aviso);
    EXPECT_EQ(mostrado, caso.aviso);
}

// Leaves "Só letras de A a Z." on the board in Ana's turn, as the digitoNaFaixa row above checks.
void digitoNaFaixa(MesaSemJanela& m)
{
    m.naVezDe(0);
    m.teclar(U'5');
}

void letraNoBotao(MesaSemJanela& m)
{
    m.decidindo(0);
    m.p().teclaNoBotao(U'e');
}

void digitoNaPalavra(MesaSemJanela& m)
{
    m.digitando(0);
    m.digitar("5");
}

// One character over the limit is the shortest name refused for its length.
void nomeLongo(MesaSemJanela& m)
{
    m.abrir();
    m.p().recusarNome(QString(TamanhoMaximoDoNome + 1, u'a'));
}

INSTANTIATE_TEST_SUITE_P(
    Jogadas, AvisoSomeNaJogada,
    ::testing::Values(Aviso{"letraPelaTecla", digitoNaFaixa, [](MesaSemJanela& m) { m.teclar(U'A'); }, ""},
                      Aviso{"letraPeloDuploClique", digitoNaFaixa, [](MesaSemJanela& m) { m.p().escolherLetra(1); },
                            ""},
                      Aviso{"digitarAPalavra", letraNoBotao, [](MesaSemJanela& m) { m.digitarPalavra(); }, ""},
                      Aviso{"passarAVez", letraNoBotao, [](MesaSemJanela& m) { m.continuar(); }, ""},
                      Aviso{"letraNaCaixaDaPalavra", digitoNaPalavra, [](MesaSemJanela& m) { m.digitar("C"); }, ""},
                      Aviso{"enterNaPalavraCerta", digitoNaPalavra,
                            [](MesaSemJanela& m) {
                                // Typing alone already clears the message, as the
                                // letraNaCaixaDaPalavra row shows; this one adds that confirming
                                // the right word writes no other.
                                m.digitar("CASA");
                                m.enter();
                            },
                            ""},
                      Aviso{"nomeMudado", nomeLongo, [](MesaSemJanela& m) { m.escreverNome(2, "Caio B"); }, ""},
                      Aviso{"velocidadeMudada", nomeLongo, [](MesaSemJanela& m) { m.p().mudarVelocidade(5); }, ""},
                      Aviso{"jogoNovo", nomeLongo, [](MesaSemJanela& m) { m.jogar(); }, ""},
                      // A palavra errada escreve o seu próprio aviso, no lugar do que havia.
                      Aviso{"enterNaPalavraErrada", digitoNaPalavra,
                            [](MesaSemJanela& m) {
                                m.digitar("CAXA");
                                m.enter();
                            },
                            "Palavra errada."}),
    [](const auto& info) { return std::string(info.param.nome); });

// O porquê do desenho fica durante a animação e na vez seguinte, até o próximo jogador jogar; o F2 e
// a contagem não o tiram.
TEST(AvisoNoQuadro, ficaAteAProximaJogadaDeQuemForDaVez)
{
    MesaSemJanela mesa(Casa, AnaBiaECaio);
    mesa.naVezDe(0);
    mesa.teclar(U'Z');
    const QString porQue = "Letra Z, errada.";
    mesa.animar();
    // The message has to be seen outliving the change of turn, so the test stops here unless Bia
    // is already choosing.
    ASSERT_EQ(mesa.e().fase, Fase::Escolha);
    ASSERT_EQ(mesa.e().jogadorAtual, 1);
    EXPECT_EQ(mesa.e().aviso, porQue);
    mesa.p().repetirSituacao();
    tique(mesa);
    EXPECT_EQ(mesa.e().aviso, porQue);
    // A is in CASA, and a right letter writes no message of its own, so an empty board means that
    // the old one was erased.
    mesa.teclar(U'A');
    EXPECT_EQ(mesa.e().aviso, QString());
}

// "Espere a animação." cobre o porquê do desenho só enquanto a animação dura, por mais teclas que venham.
TEST(AvisoNoQuadro, esperaDaAnimacaoDevolveOPorqueDoDesenho)
{
    MesaSemJanela mesa(Casa, AnaBiaECaio);
    mesa.digitando(0);
    mesa.digitar("CAXA");
    mesa.enter();
    const QString porQue = mesa.e().aviso;
    ASSERT_EQ(porQue, "Palavra errada.");
    mesa.p().recusarTecla(QChar());
    // The second refusal comes when the board already says "Espere a animação.". If that text were
    // then kept as the one to bring back, the last check would fail.
    mesa.p().recusarTecla(u'C');
    EXPECT_EQ(mesa.e().aviso, "Espere a animação.");
    mesa.animar();
    EXPECT_EQ(mesa.e().aviso, porQue);
}

// Sem aviso antes, a animação acaba com o quadro limpo de novo.
TEST(AvisoNoQuadro, esperaSemAvisoAntesSomeComAAnimacao)
{
    MesaSemJanela mesa(Casa, AnaBiaECaio);
    mesa.digitando(0);
    mesa.digitar("CASA");
    mesa.enter();
    // The right word is animated too but writes no message, which gives an animation with nothing
    // to bring back.
    ASSERT_EQ(mesa.e().aviso, QString());
    mesa.p().recusarTecla(QChar());
    EXPECT_EQ(mesa.e().aviso, "Espere a animação.");
    mesa.animar();
    EXPECT_EQ(mesa.e().aviso, QString());
}

}
