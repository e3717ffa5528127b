// O registro do Orca 43 lido aos pedaços: as falas com a velocidade, o eco das teclas, os cortes e as teclas
// apertadas e soltas, com a hora da linha seguinte.
#include "registrodoorca.h"

#include <gtest/gtest.h>

namespace {

using Ouvido::LinhaDoOrca;

// Um trecho como o Orca 43 escreve no terminal (com \r\n), de um Alt+J que ele só viu solto.
const std::string Trecho =
    "KEYBOARD_EVENT:  type=ATSPI_KEY_PRESSED_EVENT\r\n"
    "                 event_string=(Alt_L)\r\n"
    "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Alt_L' (64) vvvvv\r\n"
    "05:27:22.248582 - HOST_APP: [application | zelvo]\r\n"
    "05:27:22.249718 - DEFAULT: Interrupting presentation\r\n"
    "05:27:22.252192 - DEFAULT: Presenting keyboard event\r\n"
    "05:27:22.252340 - SPEECH OUTPUT: 'alt da esquerda ' {'established': False}\r\n"
    "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: 'Alt_L' (64) ^^^^^\r\n"
    "vvvvv PROCESS ATSPI_KEY_RELEASED_EVENT: 'j' (44) vvvvv\r\n"
    "\r\n"
    "05:27:22.360000 - HOST_APP: [application | zelvo]\r\n"
    "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT: 'j' (44) ^^^^^\r\n"
    "05:27:22.430423 - SPEECH OUTPUT: 'notificação Jogo novo. Vez de ANA.'{'established': False, 'rate': 80}\r\n"
    "05:27:22.515945 - SPEECH OUTPUT: 'ANA.'{'established': False, 'average-pitch': 7.0}\r\n"
    "                  'SPEECH OUTPUT' aparece no meio de uma linha sem hora\r\n";

std::vector<LinhaDoOrca> lido(const std::string& texto, std::size_t pedaco)
{
    Ouvido::RegistroDoOrca registro;
    std::vector<LinhaDoOrca> linhas;
    for (std::size_t i = 0; i < texto.size(); i += pedaco) {
        registro.ler(std::string_view(texto).substr(i, pedaco));
        for (LinhaDoOrca& linha : registro.novas())
            linhas.push_back(std::move(linha));
    }
    return linhas;
}

// Lido inteiro ou de 7 em 7 bytes, o trecho dá as mesmas linhas, na ordem.
TEST(RegistroDoOrca, falasCortesETeclas)
{
    for (const std::size_t pedaco : {Trecho.size(), std::size_t{7}}) {
        const std::vector<LinhaDoOrca> linhas = lido(Trecho, pedaco);
        ASSERT_EQ(linhas.size(), 6U) << "de " << pedaco << " em " << pedaco;
        EXPECT_EQ(linhas[0].tipo, LinhaDoOrca::Tipo::Tecla);
        EXPECT_EQ(linhas[0].texto, "Alt_L");
        EXPECT_TRUE(linhas[0].apertada);
        EXPECT_DOUBLE_EQ(linhas[0].hora, 5 * 3600 + 27 * 60 + 22.248582);
        EXPECT_EQ(linhas[1].tipo, LinhaDoOrca::Tipo::Corte);
        EXPECT_DOUBLE_EQ(linhas[1].hora, 5 * 3600 + 27 * 60 + 22.249718);
        EXPECT_EQ(linhas[2].tipo, LinhaDoOrca::Tipo::Fala);
        EXPECT_EQ(linhas[2].texto, "alt da esquerda ");
        EXPECT_TRUE(linhas[2].eco);
        EXPECT_EQ(linhas[2].taxa, 50);
        EXPECT_EQ(linhas[3].texto, "j");
        EXPECT_FALSE(linhas[3].apertada);
        EXPECT_DOUBLE_EQ(linhas[3].hora, 5 * 3600 + 27 * 60 + 22.36);
        EXPECT_EQ(linhas[4].texto, "notificação Jogo novo. Vez de ANA.");
        EXPECT_FALSE(linhas[4].eco);
        EXPECT_EQ(linhas[4].taxa, 80);
        EXPECT_EQ(linhas[5].texto, "ANA.");
        EXPECT_EQ(linhas[5].taxa, 50);
    }
}

// A linha que ainda não acabou espera o resto.
TEST(RegistroDoOrca, linhaIncompletaEspera)
{
    Ouvido::RegistroDoOrca registro;
    registro.ler("05:27:22.430423 - SPEECH OUTPUT: 'Vez");
    EXPECT_TRUE(registro.novas().empty());
    registro.ler(" de ANA.'{'established': False}\n");
    const std::vector<LinhaDoOrca> linhas = registro.novas();
    ASSERT_EQ(linhas.size(), 1U);
    EXPECT_EQ(linhas[0].texto, "Vez de ANA.");
}

TEST(RegistroDoOrca, horaDoOrca)
{
    EXPECT_DOUBLE_EQ(Ouvido::horaDoOrca("23:59:59.5 - x"), 86399.5);
    EXPECT_DOUBLE_EQ(Ouvido::horaDoOrca("00:00:01 - x"), 1);
    EXPECT_LT(Ouvido::horaDoOrca("KEYBOARD_EVENT"), 0);
    EXPECT_LT(Ouvido::horaDoOrca("5:27:22.1 - x"), 0);
}

}
