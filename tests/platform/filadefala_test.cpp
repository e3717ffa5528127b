// A fila antes da fila do Orca, em tempo virtual: uma fala de cada vez, e o que deixa de ser verdade cai.
#include "platform/filadefala.h"

#include "tempovirtual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Passo {
    double em;  // segundos desde o começo do caso
    std::vector<FilaDeFala::Parte> partes;  // vazio: uma tecla
};

struct Entrega {
    double em;
    QString fala;
    bool operator==(const Entrega& outra) const { return std::abs(em - outra.em) < 0.002 && fala == outra.fala; }
};

void PrintTo(const Entrega& entrega, std::ostream* saida)
{
    *saida << entrega.em << " s: " << entrega.fala.toStdString();
}

struct Caso {
    const char* nome;
    std::vector<Passo> passos;
    std::vector<Entrega> entregas;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

FilaDeFala::Parte lance(const char* frase)
{
    return {frase, Assunto::Lance};
}

const QString Longa = "Letra Z, errada. Ana, 1 erro de 7.";
// Quando a fala longa, entregue no instante 0, está para acabar.
const double FimDaLonga = FilaDeFala::duracao(Longa) - 0.2;

class Fila : public ::testing::TestWithParam<Caso> {};

TEST_P(Fila, entregaNaVezDeCadaUmaOQueAindaVale)
{
    TempoVirtual tempo;
    const double inicio = tempo.agora();
    std::vector<Entrega> entregas;
    FilaDeFala fila(tempo, [&](const QString& fala) { entregas.push_back({tempo.agora() - inicio, fala}); });
    for (const Passo& passo : GetParam().passos) {
        tempo.avancar(inicio + passo.em - tempo.agora());
        if (passo.partes.empty())
            fila.teclaApertada();
        else
            fila.pedir(passo.partes);
    }
    tempo.avancar(120);
    EXPECT_EQ(entregas, GetParam().entregas);
}

const double FimDoPrimeiroPedaco = FilaDeFala::duracao("Vez de Ana. Palavra, traço, traço, traço.") - 0.2;

INSTANTIATE_TEST_SUITE_P(
    Orca, Fila,
    ::testing::Values(
        Caso{"aSeguinteSaiQuandoAAnteriorEstaParaAcabar",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}}, {0.5, {{"Vez de Bia.", Assunto::Vez}}}},
             {{0, Longa}, {FimDaLonga, "Vez de Bia."}}},
        Caso{"asPartesDeUmEventoNumaFalaSo",
             {{0, {lance("Pista, Lar."), {"Tempo, 3.", Assunto::Contagem}, lance("")}}},
             {{0, "Pista, Lar. Tempo, 3."}}},
        Caso{"contagemNovaTiraADaEspera",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}},
              {3, {{"Tempo, 3.", Assunto::Contagem}}},
              {3.1, {{"Tempo, 1.", Assunto::Contagem}}}},
             {{0, Longa}, {FimDaLonga, "Tempo, 1."}}},
        Caso{"tempoEsgotadoTiraAContagemEFica",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}},
              {0.5, {{"Tempo, 1.", Assunto::Contagem}}},
              {1, {lance("Tempo esgotado. Bia, 1 erro de 7.")}}},
             {{0, Longa}, {FimDaLonga, "Tempo esgotado. Bia, 1 erro de 7."}}},
        Caso{"contagemQueEsperouUmTiqueCaiSozinha",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}}, {1, {{"Tempo, 3.", Assunto::Contagem}}}},
             {{0, Longa}}},
        Caso{"vezNovaTiraAVezDaEsperaMasNaoOQueOJogoDecidiu",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}},
              {0.5, {{"Vez de Bia.", Assunto::Vez}}},
              {0.6, {lance("Tempo esgotado. Bia, 1 erro de 7.")}},
              {0.7, {{"Vez de Caio.", Assunto::Vez}}}},
             {{0, Longa},
              {FimDaLonga, "Tempo esgotado. Bia, 1 erro de 7."},
              {FimDaLonga + FilaDeFala::duracao("Tempo esgotado. Bia, 1 erro de 7."), "Vez de Caio."}}},
        Caso{"pistaNaoTiraAVez",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}},
              {0.5, {{"Vez de Bia.", Assunto::Vez}}},
              {0.6, {lance("Pista, Lar.")}}},
             {{0, Longa},
              {FimDaLonga, "Vez de Bia."},
              {FimDaLonga + FilaDeFala::duracao("Vez de Bia."), "Pista, Lar."}}},
        Caso{"situacaoEmPedacosQueAVezNovaCorta",
             {{0,
               {{"Vez de Ana. Palavra, traço, traço, traço. Nenhuma letra usada. Erros de 7, Ana 0, Bia 0. "
                 "Tempo, 9. Tecle uma letra.",
                 Assunto::Situacao}}},
              {1, {{"Vez de Bia.", Assunto::Vez}}}},
             {{0, "Vez de Ana. Palavra, traço, traço, traço."}, {FimDoPrimeiroPedaco, "Vez de Bia."}}},
        Caso{"situacaoSemNovidadeVaiInteira",
             {{0, {{"Vez de Ana. Palavra, traço, traço, traço. Nenhuma letra usada.", Assunto::Situacao}}}},
             {{0, "Vez de Ana. Palavra, traço, traço, traço."}, {FimDoPrimeiroPedaco, "Nenhuma letra usada."}}},
        Caso{"teclaCalaAFilaEARespostaSaiNaHora",
             {{0, {lance("Letra Z, errada. Ana, 1 erro de 7.")}},
              {0.5, {lance("Pista, Lar.")}},
              {0.7, {}},
              {0.7, {lance("Letra A já foi usada.")}}},
             {{0, Longa}, {0.7, "Letra A já foi usada."}}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}
