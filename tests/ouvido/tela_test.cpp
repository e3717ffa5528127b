// A janela do jogo lida dos pixels: cada região do leiaute numa tela de mentira, e as mudanças de uma
// foto para a seguinte, com a contagem lida pela regra do jogo.
#include "tela.h"

#include <gtest/gtest.h>

namespace {

using Ouvido::EventoDaTela;
using Ouvido::Quadro;

constexpr std::uint32_t Branco = 0xFFFFFF;

Quadro cheio(int largura, int altura, std::uint32_t cor)
{
    Quadro q{largura, altura, {}};
    q.pixels.assign(q.indice(0, altura), cor);
    return q;
}

void pintar(Quadro& q, int x, int y, int l, int a, std::uint32_t cor)
{
    for (int j = y; j < y + a; ++j)
        for (int i = x; i < x + l; ++i)
            q.pixels[q.indice(i, j)] = cor;
}

void colar(Quadro& q, const Quadro& figura, int x, int y)
{
    for (int j = 0; j < figura.altura; ++j)
        for (int i = 0; i < figura.largura; ++i)
            q.pixels[q.indice(x + i, y + j)] = figura.em(i, j);
}

// Figuras que não se confundem com o fundo branco nem uma com a outra.
Ouvido::FigurasDaTela figuras()
{
    Quadro marcador = cheio(96, 79, 0x808080);
    pintar(marcador, 10, 10, 30, 30, 0x800000);
    Quadro enforcado = cheio(112, 143, Branco);
    pintar(enforcado, 50, 0, 8, 143, 0x800000);
    return {marcador, enforcado};
}

// A faixa com todas as letras em preto, menos as dadas, em cinza claro.
void faixa(Quadro& tela, const std::string& cinzas)
{
    for (int n = 0; n < 26; ++n)
        pintar(tela, 128 + 16 * n + 4, 20, 6, 10, cinzas.find(static_cast<char>('A' + n)) == std::string::npos ? 0 : 0xC0C0C0);
}

// Um "algarismo": 40 pixels azul-marinho numa posição própria de cada um.
void algarismo(Quadro& tela, int qual)
{
    pintar(tela, 302, 375, 41, 49, 0xC0C0C0);
    pintar(tela, 305 + 3 * qual, 380, 4, 10, 0x000080);
}

class TelaDeMentira : public ::testing::Test {
protected:
    Quadro tela = cheio(640, 460, Branco);
    Ouvido::FigurasDaTela fig = figuras();
    Ouvido::Tela leitora;
    double hora = 100;

    std::vector<EventoDaTela> foto()
    {
        hora += 0.04;
        return leitora.observar(Ouvido::retratar(hora, tela, fig));
    }
    void marcaNa(int coluna)
    {
        pintar(tela, 60, 97, 4 * 112 + 96, 79, Branco);
        colar(tela, fig.marcador, 60 + 112 * coluna, 97);
    }
};

std::string resumo(const std::vector<EventoDaTela>& eventos)
{
    std::string s;
    for (const EventoDaTela& e : eventos)
        s += e.tipo + "=" + (e.tipo == "cinza" ? e.letras : std::to_string(e.valor)) + " ";
    return s;
}

TEST_F(TelaDeMentira, retratoDeCadaRegiao)
{
    marcaNa(2);
    faixa(tela, "CZ");
    colar(tela, fig.enforcado, 32 + 112 * 3, 193);
    pintar(tela, 150, 50, 40, 10, 0x0000FF);
    pintar(tela, 440, 428, 30, 8, 0x000000);
    pintar(tela, 440, 395, 20, 10, 0x000000);
    algarismo(tela, 1);
    const Ouvido::Retrato r = Ouvido::retratar(1, tela, fig);
    EXPECT_EQ(r.marcador, 2);
    EXPECT_EQ(r.cinzas, 1U << 2 | 1U << 25);
    EXPECT_EQ(r.enforcados, 1U << 3);
    EXPECT_NE(r.mensagem, 0U);
    EXPECT_NE(r.pista, 0U);
    EXPECT_NE(r.contagem, 0U);
    EXPECT_TRUE(r.jogar);
    const Ouvido::Retrato vazio = Ouvido::retratar(1, cheio(640, 460, Branco), fig);
    EXPECT_EQ(vazio.marcador, -1);
    EXPECT_EQ(vazio.mensagem | vazio.pista | vazio.contagem, 0U);
    EXPECT_FALSE(vazio.jogar);
}

// 9 quando a marca muda de coluna, um a menos a cada figura nova; uma figura já vista é o algarismo dela.
TEST_F(TelaDeMentira, contagemPelaRegraDoJogo)
{
    EXPECT_EQ(resumo(foto()), "vez=-1 jogar=0 ");
    marcaNa(0);
    algarismo(tela, 9);
    EXPECT_EQ(resumo(foto()), "vez=0 contagem=9 ");
    // Cada tique, um segundo depois do outro.
    hora += 1;
    algarismo(tela, 8);
    EXPECT_EQ(resumo(foto()), "contagem=8 ");
    hora += 1;
    algarismo(tela, 7);
    EXPECT_EQ(resumo(foto()), "contagem=7 ");
    // A vez seguinte: o 9 já visto, um pouco depois de a marca andar.
    marcaNa(1);
    EXPECT_EQ(resumo(foto()), "vez=1 ");
    algarismo(tela, 9);
    EXPECT_EQ(resumo(foto()), "contagem=9 ");
    hora += 2;
    algarismo(tela, 8);
    EXPECT_EQ(resumo(foto()), "contagem=8 ");
    pintar(tela, 302, 375, 41, 49, 0xC0C0C0);
    EXPECT_EQ(resumo(foto()), "contagem=-1 ");
}

// Um algarismo novo longe do começo de uma vez e sem um anterior não tem valor que se saiba.
TEST_F(TelaDeMentira, contagemSemComeco)
{
    foto();
    algarismo(tela, 0);
    EXPECT_EQ(resumo(foto()), "contagem=-1 ");
}

// Os quadros de um desenho, de 0,6 em 0,6 s, são um começo só; depois de parada, a caixa começa outro.
TEST_F(TelaDeMentira, comecoDeUmDesenho)
{
    foto();
    std::string eventos;
    for (int quadro = 0; quadro < 4; ++quadro) {
        pintar(tela, 60, 210 + 10 * quadro, 10, 5, 0x000000);
        eventos += resumo(foto());
        hora += 0.56;
    }
    EXPECT_EQ(eventos, "figura=0 ");
    hora += 2;
    pintar(tela, 60, 300, 10, 5, 0x000000);
    EXPECT_EQ(resumo(foto()), "figura=0 ");
}

TEST_F(TelaDeMentira, faixaEnforcadoMensagemPistaEJogar)
{
    faixa(tela, "");
    EXPECT_EQ(resumo(foto()), "vez=-1 jogar=0 ");
    faixa(tela, "R");
    EXPECT_EQ(resumo(foto()), "cinza=R ");
    colar(tela, fig.enforcado, 32, 193);
    pintar(tela, 150, 50, 40, 10, 0x0000FF);
    EXPECT_EQ(resumo(foto()), "figura=0 enforcado=0 mensagem=1 ");
    pintar(tela, 440, 428, 30, 8, 0x000000);
    pintar(tela, 440, 395, 20, 10, 0x000000);
    EXPECT_EQ(resumo(foto()), "pista=1 jogar=1 ");
    pintar(tela, 150, 50, 40, 10, Branco);
    faixa(tela, "");
    EXPECT_EQ(resumo(foto()), "cinza= mensagem=0 ");
}

}
