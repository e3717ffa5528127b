// O que um jogador que vê percebe na janela do jogo, lido dos pixels: a marca sobre a coluna da vez, a
// contagem, as letras cinza da faixa, a palavra, os bonecos, os enforcados, a mensagem, a pista e o Jogar.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Ouvido {

constexpr int Colunas = 5;

// Pixels 0xRRGGBB, linha a linha.
struct Quadro {
    int largura = 0;
    int altura = 0;
    std::vector<std::uint32_t> pixels;

    std::size_t indice(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(largura) + static_cast<std::size_t>(x);
    }
    std::uint32_t em(int x, int y) const { return pixels[indice(x, y)]; }
    Quadro recorte(int x, int y, int largura, int altura) const;
    bool operator==(const Quadro&) const = default;
};

// As figuras do jogo com que a tela se compara, recortadas como aparecem.
struct FigurasDaTela {
    Quadro marcador;  // o alto do urubu, 96 × 79, acima das forcas
    Quadro enforcado;  // a figura do enforcado sem as 17 linhas de cima, 112 × 143
};

// Uma foto da área cliente da janela, reduzida ao que importa.
struct Retrato {
    double hora;
    int marcador = -1;  // a coluna sob a marca, ou −1
    std::uint64_t contagem = 0;  // assinatura dos algarismos azul-marinho; 0 sem contagem à mostra
    std::uint32_t cinzas = 0;  // bit n−1 para a letra n em cinza na faixa
    std::uint64_t palavra = 0;
    std::array<std::uint64_t, Colunas> bonecos{};
    std::uint32_t enforcados = 0;  // bit i para a coluna i
    std::uint64_t mensagem = 0;  // 0 sem mensagem azul
    std::uint64_t pista = 0;  // 0 com a caixa da pista sem texto
    bool jogar = false;  // o botão Jogar à mostra
};

// A área cliente tem ao menos 640 × 460 pixels.
Retrato retratar(double hora, const Quadro& tela, const FigurasDaTela& figuras);

struct EventoDaTela {
    double hora;
    std::string tipo;  // vez, contagem, cinza, palavra, figura, enforcado, mensagem, pista, jogar
    int valor = 0;  // a coluna, o algarismo (−1 escondido ou não sabido), 1/0 para o que aparece ou some
    std::string letras;  // para cinza: as letras cinza, em ordem
};

// As mudanças de uma foto para a seguinte. A contagem se lê pela regra do jogo: 9 quando a vez começa,
// e um a menos a cada algarismo novo; uma figura de algarismo já vista é o algarismo que era.
class Tela {
public:
    std::vector<EventoDaTela> observar(const Retrato& retrato);

private:
    int lerContagem(const Retrato& retrato, bool vezNova);

    bool primeiro_ = true;
    Retrato anterior_{};
    std::array<double, Colunas> bonecoMudouEm_{};
    double vezMudouEm_ = -1e9;
    std::map<std::uint64_t, int> algarismos_;
    int contagem_ = -1;
};

bool lerEventosDaTela(std::istream& entrada, std::vector<EventoDaTela>& eventos, std::string& motivo);
void escreverEventoDaTela(std::ostream& saida, const EventoDaTela& evento);

}
