// O que se ouve a partir de um registro pequeno: a fila da voz, o corte de uma tecla e as linhas ruins.
#include "linhadotempo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string linhaDoTempo(const std::string& registro)
{
    std::istringstream entrada(registro);
    std::vector<Ouvido::Evento> eventos;
    std::string motivo;
    EXPECT_TRUE(Ouvido::lerEventos(entrada, eventos, motivo)) << motivo;
    std::ostringstream saida;
    Ouvido::escrever(saida, Ouvido::ouvir(eventos));
    return saida.str();
}

// Uma fala espera a anterior acabar; a tecla corta a que está sendo dita e cala as que esperavam; a
// resposta da tecla começa quando chega; a voz livre começa a fala seguinte na hora em que ela chega.
TEST(LinhaDoTempo, filaDaVozECorteDaTecla)
{
    const std::string registro = "100.0\tfala\t3.5\tZelvo 3.0\n"
                                 "100.5\tfala\t2.0\tnotificação Vez de Ana.\n"
                                 "101.0\tfala\t2.0\tnotificação Tempo, 3.\n"
                                 "104.2\tcorte\n"
                                 "104.3\tfala\t4.0\tnotificação Letra Z, errada.\n"
                                 "110.0\tfala\t1.0\tnotificação Vez de Bia.\n";
    EXPECT_EQ(linhaDoTempo(registro), "100.000\t100.000\t103.500\tinteira\tZelvo 3.0\n"
                                      "100.500\t103.500\t104.200\tcortada\tnotificação Vez de Ana.\n"
                                      "101.000\t104.200\t104.200\tcalada\tnotificação Tempo, 3.\n"
                                      "104.300\t104.300\t108.300\tinteira\tnotificação Letra Z, errada.\n"
                                      "110.000\t110.000\t111.000\tinteira\tnotificação Vez de Bia.\n");
}

// Um corte com a voz calada não muda nada; o texto guarda tabulações e acentos.
TEST(LinhaDoTempo, corteComAVozCalada)
{
    EXPECT_EQ(linhaDoTempo("5\tcorte\n6\tfala\t1\tPista, Casa\tcom tab\n7.5\tcorte\n"),
              "6.000\t6.000\t7.000\tinteira\tPista, Casa\tcom tab\n");
}

// Uma linha ruim diz qual é e por quê.
TEST(LinhaDoTempo, linhaRuimDizOnde)
{
    for (const auto& [registro, motivo] : std::vector<std::pair<std::string, std::string>>{
             {"1\tfala\t2\tA\nxis\tcorte\n", "linha 2: número ruim em \"xis\tcorte\""},
             {"1\tfala\tdois\tA\n", "linha 1: número ruim em \"1\tfala\tdois\tA\""},
             {"1\tgrito\n", "linha 1: tipo \"grito\" não é fala nem corte"},
             {"2\tcorte\n1\tcorte\n", "linha 2: hora antes da linha anterior"},
         }) {
        std::istringstream entrada(registro);
        std::vector<Ouvido::Evento> eventos;
        std::string lido;
        EXPECT_FALSE(Ouvido::lerEventos(entrada, eventos, lido));
        EXPECT_EQ(lido, motivo);
    }
}

}
