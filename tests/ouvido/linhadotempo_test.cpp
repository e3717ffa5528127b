// O que se ouve a partir de um registro pequeno: a fila da voz, o corte de uma tecla, as frases de uma fala
// cortada no meio e as linhas ruins.
#include "linhadotempo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<Ouvido::Evento> eventosDe(const std::string& registro)
{
    std::istringstream entrada(registro);
    std::vector<Ouvido::Evento> eventos;
    std::string motivo;
    EXPECT_TRUE(Ouvido::lerEventos(entrada, eventos, motivo)) << motivo;
    return eventos;
}

std::string linhaDoTempo(const std::string& registro)
{
    std::ostringstream saida;
    Ouvido::escrever(saida, Ouvido::ouvir(eventosDe(registro)));
    return saida.str();
}

// Uma fala espera a anterior acabar; a tecla corta a que está sendo dita e cala as que esperavam; a
// resposta da tecla começa quando chega; a voz livre começa a fala seguinte na hora em que ela chega.
TEST(LinhaDoTempo, filaDaVozECorteDaTecla)
{
    const std::string registro = "100.0\tfala\t3.5\t3.5\tZelvo 3.0\n"
                                 "100.5\tfala\t2.0\t2.0\tnotificação Vez de Ana.\n"
                                 "101.0\tfala\t2.0\t2.0\tnotificação Tempo, 3.\n"
                                 "104.2\tcorte\n"
                                 "104.3\tfala\t4.0\t4.0\tnotificação Letra Z, errada.\n"
                                 "110.0\tfala\t1.0\t1.0\tnotificação Vez de Bia.\n";
    EXPECT_EQ(linhaDoTempo(registro), "100.000\t100.000\t103.500\tinteira\tZelvo 3.0\n"
                                      "100.500\t103.500\t104.200\tcortada\tnotificação Vez de Ana.\n"
                                      "101.000\t104.200\t104.200\tcalada\tnotificação Tempo, 3.\n"
                                      "104.300\t104.300\t108.300\tinteira\tnotificação Letra Z, errada.\n"
                                      "110.000\t110.000\t111.000\tinteira\tnotificação Vez de Bia.\n");
}

// Um corte com a voz calada não muda nada; o texto guarda tabulações e acentos; o eco é lido como eco.
TEST(LinhaDoTempo, corteComAVozCalada)
{
    const std::string registro = "5\tcorte\n6\tfala\t1\t1\tPista, Casa\tcom tab\n7.5\tcorte\n8\teco\t0.5\t0.5\tz \n";
    EXPECT_EQ(linhaDoTempo(registro), "6.000\t6.000\t7.000\tinteira\tPista, Casa\tcom tab\n"
                                      "8.000\t8.000\t8.500\tinteira\tz \n");
    EXPECT_TRUE(Ouvido::ouvir(eventosDe(registro)).back().eco);
}

// Cortada no meio, a fala deixa ouvida até o fim só a frase que acabou antes do corte; a seguinte começou
// e não acabou; um trecho que não está na fala não foi ouvido.
TEST(LinhaDoTempo, frasesDeUmaFalaCortada)
{
    const std::vector<Ouvido::Ouvida> ouvidas = Ouvido::ouvir(
        eventosDe("10\tfala\t4\t1.5,4\tnotificação BIA foi à forca e sai do jogo. Vez de ANA.\n12\tcorte\n"));
    ASSERT_EQ(ouvidas.size(), 1U);
    const std::vector<Ouvido::Frase> frases = Ouvido::frases(ouvidas[0]);
    ASSERT_EQ(frases.size(), 2U);
    EXPECT_EQ(frases[0].texto, "BIA foi à forca e sai do jogo.");
    EXPECT_TRUE(frases[0].inteira);
    EXPECT_DOUBLE_EQ(frases[0].fim, 11.5);
    EXPECT_EQ(frases[1].texto, "Vez de ANA.");
    EXPECT_TRUE(frases[1].ouvida);
    EXPECT_FALSE(frases[1].inteira);
    EXPECT_EQ(ouvidas[0].ouvidaAteOFim("foi à forca"), 11.5);
    EXPECT_FALSE(ouvidas[0].ouvidaAteOFim("Vez de ANA.").has_value());
    EXPECT_FALSE(ouvidas[0].ouvidaAteOFim("Tempo esgotado").has_value());
}

// Calada antes de começar, nenhuma frase foi ouvida; sem os fins de cada frase, a fala vale como uma só.
TEST(LinhaDoTempo, caladaOuSemFinsDasFrases)
{
    const std::vector<Ouvido::Ouvida> ouvidas = Ouvido::ouvir(
        eventosDe("10\tfala\t3\t3\tA. B.\n10.5\tfala\t1\t0.4,1\tC. D.\n11\tcorte\n12\tfala\t2\t2\tE. F.\n"));
    for (const Ouvido::Frase& frase : Ouvido::frases(ouvidas[1]))
        EXPECT_FALSE(frase.ouvida) << frase.texto;
    const std::vector<Ouvido::Frase> semFins = Ouvido::frases(ouvidas[2]);
    ASSERT_EQ(semFins.size(), 1U);
    EXPECT_EQ(semFins[0].texto, "E. F.");
    EXPECT_DOUBLE_EQ(semFins[0].fim, 14);
}

TEST(LinhaDoTempo, finsDasFrases)
{
    // Em bytes do UTF-8: "ç", "—" e "ê" valem dois ou três.
    EXPECT_EQ(Ouvido::finsDasFrases("Vez de ANA. Palavra, A, traço. Tempo, 3."),
              (std::vector<std::size_t>{11, 31, 41}));
    EXPECT_EQ(Ouvido::finsDasFrases("Zelvo 3.0 — jogo"), (std::vector<std::size_t>{18}));
    EXPECT_EQ(Ouvido::finsDasFrases("Você Venceu, ANA !!! A palavra era, CASA !"), (std::vector<std::size_t>{21, 43}));
}

// Gravado e lido de volta, o evento é o mesmo.
TEST(LinhaDoTempo, eventoGravadoELido)
{
    std::ostringstream saida;
    Ouvido::escreverEvento(saida, {20759.5, false, 2.5, {1.25, 2.5}, true, "alt da esquerda. "});
    Ouvido::escreverEvento(saida, {20760.0, true, 0, {}, false, {}});
    EXPECT_EQ(saida.str(), "20759.500000\teco\t2.500\t1.250,2.500\talt da esquerda. \n20760.000000\tcorte\n");
    const std::vector<Ouvido::Evento> lidos = eventosDe(saida.str());
    ASSERT_EQ(lidos.size(), 2U);
    EXPECT_TRUE(lidos[0].eco);
    EXPECT_EQ(lidos[0].fins, (std::vector<double>{1.25, 2.5}));
    EXPECT_EQ(lidos[0].texto, "alt da esquerda. ");
    EXPECT_TRUE(lidos[1].corte);
}

struct LinhaRuim {
    const char* nome;
    const char* registro;
    const char* motivo;
};

class LinhasRuins : public ::testing::TestWithParam<LinhaRuim> {};

// Uma linha ruim diz qual é e por quê.
TEST_P(LinhasRuins, dizOnde)
{
    std::istringstream entrada(GetParam().registro);
    std::vector<Ouvido::Evento> eventos;
    std::string lido;
    EXPECT_FALSE(Ouvido::lerEventos(entrada, eventos, lido));
    EXPECT_EQ(lido, GetParam().motivo);
}

INSTANTIATE_TEST_SUITE_P(
    LinhaDoTempo, LinhasRuins,
    ::testing::Values(LinhaRuim{"horaRuim", "1\tfala\t2\t2\tA\nxis\tcorte\n", "linha 2: número ruim em \"xis\tcorte\""},
                      LinhaRuim{"duracaoRuim", "1\tfala\tdois\t2\tA\n", "linha 1: número ruim em \"1\tfala\tdois\t2\tA\""},
                      LinhaRuim{"semFins", "1\tfala\t2\t\tA\n", "linha 1: número ruim em \"1\tfala\t2\t\tA\""},
                      LinhaRuim{"tipoRuim", "1\tgrito\n", "linha 1: tipo \"grito\" não é fala, eco nem corte"},
                      LinhaRuim{"foraDeOrdem", "2\tcorte\n1\tcorte\n", "linha 2: hora antes da linha anterior"}),
    [](const auto& info) { return std::string(info.param.nome); });

}
