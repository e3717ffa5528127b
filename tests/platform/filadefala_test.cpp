// A fila antes da fila do Orca, em tempo virtual: uma fala de cada vez, e o que deixa de ser verdade cai.
#include "platform/filadefala.h"

#include "tempovirtual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Plays scripted requests and key presses into FilaDeFala on a virtual clock and compares what it
// hands over, and when, with a full expected list. A Caso holds the steps and the deliveries, both
// timed in seconds from the start of the case. The parameterised test walks the steps, records
// deliveries through the queue's callback, then lets the clock run on so that waiting speech can
// come out. A separate test covers the reader's pace.
struct Passo {
    double em;  // segundos desde o começo do caso
    std::vector<FilaDeFala::Parte> partes;  // vazio: uma tecla
};

struct Entrega {
    double em;
    QString fala;
    // Expected instants are sums of floating-point durations, so they match within 2 ms; the text
    // must match exactly.
    bool operator==(const Entrega& outra) const { return std::abs(em - outra.em) < 0.002 && fala == outra.fala; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Entrega.
void PrintTo(const Entrega& entrega, std::ostream* saida)
{
    *saida << entrega.em << " s: " << entrega.fala.toStdString();
}

struct Caso {
    const char* nome;
    // Instants must not decrease, since the test advances the clock by the gap to each step; equal
    // ones, such as the pair at 0.7, advance it by zero and keep their written order.
    std::vector<Passo> passos;
    // Complete and in order: speech that must be dropped is checked by leaving it out, since an
    // extra delivery fails the case.
    std::vector<Entrega> entregas;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

// The third initialiser of Parte, the check that a phrase still holds, stays at its default in
// this and the next two builders; vencida fills it.
FilaDeFala::Parte lance(const char* frase)
{
    return {frase, Assunto::Lance};
}

FilaDeFala::Parte noticia(const char* frase)
{
    return {frase, Assunto::Noticia};
}

FilaDeFala::Parte vez(const char* frase)
{
    return {frase, Assunto::Vez};
}

// Uma frase que, para o relógio do caso, deixou de valer na hora de ser dita.
FilaDeFala::Parte vencida(const char* frase, Assunto assunto)
{
    return {frase, assunto, [] { return false; }};
}

// Has to stay above FimDaLonga, as these constants are initialised in order of definition, and has
// to equal the phrase the cases request at 0.
const QString Longa = "Letra Z, errada.";
// Quando a fala longa, entregue no instante 0, está para acabar.
const double FimDaLonga = FilaDeFala::duracao(Longa) - 0.2;

class Fila : public ::testing::TestWithParam<Caso> {};

TEST_P(Fila, entregaNaVezDeCadaUmaOQueAindaVale)
{
    TempoVirtual tempo;
    const double inicio = tempo.agora();
    std::vector<Entrega> entregas;
    // The callback refers to the clock, the start and the list, which are declared earlier and so
    // outlive the queue.
    FilaDeFala fila(tempo, [&](const QString& fala) { entregas.push_back({tempo.agora() - inicio, fala}); });
    for (const Passo& passo : GetParam().passos) {
        // avancar takes a span, not an instant, and the clock need not start at zero, hence the
        // sum with inicio.
        tempo.avancar(inicio + passo.em - tempo.agora());
        if (passo.partes.empty())
            fila.teclaApertada();
        else
            fila.pedir(passo.partes);
    }
    tempo.avancar(120);
    EXPECT_EQ(entregas, GetParam().entregas);
}

// A situação vai em pedaços maiores que as outras falas; a vez sozinha, quando abre o jogo.
const double FimDoPrimeiroPedaco = FilaDeFala::duracao("Vez de Ana. Palavra, traço, traço, traço.") - 0.2;
const double FimDaVez = FilaDeFala::duracao("Vez de Ana.") - 0.2;

// A phrase goes out 0.2 s before the estimated end of the previous one. With durations d1 and d2,
// the second goes out at d1 - 0.2 but counts as starting at d1, so the third goes out at d1 + d2 -
// 0.2. That is why third instants read FimDaLonga plus a whole duration, with no further 0.2 taken
// off. Case names become test names, so they must be unique and use only ASCII letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Orca, Fila,
    ::testing::Values(
        Caso{"aSeguinteSaiQuandoAAnteriorEstaParaAcabar",
             {{0, {lance("Letra Z, errada.")}}, {0.5, {vez("Vez de Bia.")}}},
             {{0, Longa}, {FimDaLonga, "Vez de Bia."}}},
        Caso{"asPartesDeUmEventoNumaFalaSo",
             {{0, {noticia("Pista, Lar."), {"Tempo, 3.", Assunto::Contagem}, lance("")}}},
             {{0, "Pista, Lar. Tempo, 3."}}},
        Caso{"contagemNovaTiraADaEspera",
             {{0, {lance("Letra Z, errada.")}},
              {1.9, {{"Tempo, 3.", Assunto::Contagem}}},
              {2.0, {{"Tempo, 1.", Assunto::Contagem}}}},
             {{0, Longa}, {FimDaLonga, "Tempo, 1."}}},
        Caso{"tempoEsgotadoTiraAContagemEFica",
             {{0, {lance("Letra Z, errada.")}},
              {0.5, {{"Tempo, 1.", Assunto::Contagem}}},
              {1, {noticia("Tempo esgotado.")}}},
             {{0, Longa}, {FimDaLonga, "Tempo esgotado."}}},
        Caso{"contagemQueEsperouUmTiqueCaiSozinha",
             {{0, {lance("Letra Z, errada.")}}, {1, {{"Tempo, 3.", Assunto::Contagem}}}},
             {{0, Longa}}},
        Caso{"vezNovaTiraAVezDaEsperaMasNaoOQueOJogoDecidiu",
             {{0, {lance("Letra Z, errada.")}},
              {0.5, {vez("Vez de Bia.")}},
              {0.6, {noticia("Tempo esgotado.")}},
              {0.7, {vez("Vez de Caio.")}}},
             {{0, Longa},
              {FimDaLonga, "Tempo esgotado."},
              {FimDaLonga + FilaDeFala::duracao("Tempo esgotado."), "Vez de Caio."}}},
        Caso{"pistaNaoTiraAVez",
             {{0, {lance("Letra Z, errada.")}},
              {0.5, {vez("Vez de Bia.")}},
              {0.6, {noticia("Pista, Lar.")}}},
             {{0, Longa},
              {FimDaLonga, "Vez de Bia."},
              {FimDaLonga + FilaDeFala::duracao("Vez de Bia."), "Pista, Lar."}}},
        Caso{"situacaoEmPedacosQueAVezNovaCorta",
             {{0,
               {{"Vez de Ana. Palavra, traço, traço, traço. Nenhuma letra usada. Erros de 7, Ana 0, Bia 0. "
                 "Tempo, 9. Tecle uma letra.",
                 Assunto::Situacao}}},
              {1, {vez("Vez de Bia.")}}},
             {{0, "Vez de Ana. Palavra, traço, traço, traço."}, {FimDoPrimeiroPedaco, "Vez de Bia."}}},
        Caso{"situacaoSemNovidadeVaiInteira",
             {{0, {{"Vez de Ana. Palavra, traço, traço, traço. Nenhuma letra usada.", Assunto::Situacao}}}},
             {{0, "Vez de Ana. Palavra, traço, traço, traço."}, {FimDoPrimeiroPedaco, "Nenhuma letra usada."}}},
        Caso{"teclaCalaAFilaEARespostaSaiNaHora",
             {{0, {lance("Letra Z, errada.")}},
              {0.5, {lance("Letra A, certa.")}},
              {0.7, {}},
              {0.7, {lance("Letra A já foi usada.")}}},
             {{0, Longa}, {0.7, "Letra A já foi usada."}}},
        Caso{"aVezVemAntesDoQueAbreOJogo",
             {{0, {lance("Jogo novo, com Ana e Bia."), lance("Palavra nova, 11 letras."), vez("Vez de Ana.")}}},
             {{0, "Vez de Ana."},
              {FimDaVez, "Jogo novo, com Ana e Bia."},
              {FimDaVez + FilaDeFala::duracao("Jogo novo, com Ana e Bia."), "Palavra nova, 11 letras."}}},
        Caso{"aNoticiaVemAntesDaVez",
             {{0, {noticia("Bia foi à forca."), vez("Vez de Ana.")}}},
             {{0, "Bia foi à forca. Vez de Ana."}}},
        Caso{"noticiaCortadaPorUmaTeclaVaiAntesDaVezSeguinte",
             {{0, {noticia("Bia foi à forca."), vez("Vez de Caio.")}},
              {0.5, {}},
              {0.5, {lance("Letra Z, errada.")}},
              {1, {vez("Vez de Ana.")}}},
             {{0, "Bia foi à forca. Vez de Caio."},
              {0.5, "Letra Z, errada."},
              {0.5 + FilaDeFala::duracao("Letra Z, errada.") - 0.2, "Bia foi à forca. Vez de Ana."}}},
        Caso{"aVezNaFalaDaNoticiaLongaQueVemAntes",
             {{0, {noticia("Pista, Canta cedo no quintal."), vez("Vez de Ana."), lance("Palavra nova, 11 letras.")}}},
             {{0, "Pista, Canta cedo no quintal. Vez de Ana."},
              {FilaDeFala::duracao("Pista, Canta cedo no quintal. Vez de Ana.") - 0.2, "Palavra nova, 11 letras."}}},
        Caso{"noticiaOuvidaInteiraNaoVoltaDepoisDaTecla",
             {{0, {noticia("Tempo esgotado.")}},
              {FilaDeFala::duracao("Tempo esgotado.") + 0.5, {}},
              {10, {vez("Vez de Ana.")}}},
             {{0, "Tempo esgotado."}, {10, "Vez de Ana."}}},
        Caso{"oQueJaNaoValeNaHoraDeFalarCai",
             {{0, {lance("Letra Z, errada.")}},
              {0.5, {vencida("Vez de Bia.", Assunto::Vez)}},
              {0.6, {vencida("Tempo, 3.", Assunto::Contagem)}},
              {0.7, {vencida("Bia foi à forca.", Assunto::Noticia), vez("Vez de Caio.")}}},
             {{0, Longa}, {FimDaLonga, "Vez de Caio."}}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Com o Orca mais rápido, a fala seguinte sai mais cedo, na mesma razão.
TEST(FilaDeFala, segueORitmoDoLeitor)
{
    TempoVirtual tempo;
    const double inicio = tempo.agora();
    std::vector<Entrega> entregas;
    FilaDeFala fila(tempo, [&](const QString& fala) { entregas.push_back({tempo.agora() - inicio, fala}); });
    // The pace divides the duration but not the 0.2 s lead: a 3 s phrase would be followed at 3 /
    // 2 - 0.2 = 1.3 s, not 1.4.
    fila.setRitmo(2);
    // Two separate requests: this one goes out at 0 and the turn waits behind it. In a single
    // request the turn would go first, as in aVezVemAntesDoQueAbreOJogo.
    fila.pedir({lance("Letra Z, errada.")});
    fila.pedir({vez("Vez de Bia.")});
    tempo.avancar(30);
    EXPECT_EQ(entregas, (std::vector<Entrega>{{0, "Letra Z, errada."},
                                              {FilaDeFala::duracao("Letra Z, errada.") / 2 - 0.2, "Vez de Bia."}}));
}

}
