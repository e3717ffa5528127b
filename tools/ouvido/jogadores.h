// Os jogadores da roda: quem vê tecla de 1,5 a 3 s depois de a tela mostrar que é a vez dele; a jogadora
// cega (Ana) só age pelo que ouviu, de 0,4 a 0,7 s depois de acabar a frase de que precisa.
#pragma once

#include "linhadotempo.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Ouvido {

// O que se sabe agora: a tela (para quem vê) e o que se ouviu (para quem não vê).
struct Cena {
    double agora = 0;
    int vez = -1;  // a coluna sob a marca
    double vezDesde = 0;  // desde quando a marca está lá
    std::uint32_t cinzas = 0;  // as letras já usadas, bit n−1 para a letra n
    double palavraMudouEm = -1;
    bool jogar = false;  // o botão Jogar à mostra: antes do jogo ou depois dele
    std::vector<Ouvida> ouvidas;
};

// Teclas para apertar numa hora, uma atrás da outra.
struct Pedido {
    double hora;
    std::vector<std::string> teclas;  // como o xdotool as escreve: "a", "F2", "alt+c", "Return"
    double intervalo = 0.04;  // segundos de uma tecla à seguinte
};

// Uma letra livre da faixa, da palavra (certa) ou não; a outra espécie se não sobrou nenhuma; 0 se nenhuma.
char escolherLetra(bool certa, std::uint32_t cinzas, const std::string& palavra, std::mt19937& sorte);

// Quando a voz ficou quieta: o fim da última fala mandada até agora, se ela já acabou; nada se ainda fala.
std::optional<double> quietaDesde(const std::vector<Ouvida>& ouvidas, double agora);

class Jogador {
public:
    virtual ~Jogador() = default;
    // As teclas que o jogador aperta agora, se chegou a hora de alguma.
    virtual std::optional<Pedido> agir(const Cena& cena) = 0;
    virtual bool terminou() const { return false; }
};

// Quem vê: em cada vez, o que o plano manda (letra certa e passar, esperar o tempo acabar ou letra errada).
class JogadorQueVe : public Jogador {
public:
    enum class Lance { Errada, CertaEPassar, Esperar };
    JogadorQueVe(int coluna, std::string palavra, std::vector<Lance> plano, unsigned semente);
    std::optional<Pedido> agir(const Cena& cena) override;

private:
    int coluna_;
    std::string palavra_;
    std::vector<Lance> plano_;  // uma por vez; depois da última, letras erradas
    std::mt19937 sorte_;
    double vezVista_ = -1;
    int vezes_ = 0;
    std::optional<double> apertarEm_;  // a letra da vez
    std::optional<double> passarEm_;  // o Alt+C depois da letra certa
    bool certa_ = false;
    double letraEm_ = -1;
    bool passou_ = false;
};

// A jogadora cega: o plano de cada vez dela é uma lista de passos, e cada passo espera o que ela precisa ouvir.
class JogadoraCega : public Jogador {
public:
    enum class Passo { F2, Recusada, Certa, Errada, Passar, Digitar, Escrever };
    // Com vezesAteParar, ela termina depois de jogar tantas vezes.
    JogadoraCega(std::string nome, std::string palavra, std::vector<std::vector<Passo>> plano, unsigned semente,
                 int vezesAteParar = 0);
    std::optional<Pedido> agir(const Cena& cena) override;
    bool terminou() const override { return terminou_; }

private:
    enum class Espera { Nada, Silencio, Recusa, Letra, Entrada, Acerto };
    void ouvirFrase(const Frase& frase, bool ultimaDaFala, double enviada, const Cena& cena);
    void comecarVez(double fim, const Cena& cena, bool peloF2);
    void proximoPasso(double fim, const Cena& cena);
    void agendar(double base, std::vector<std::string> teclas, Espera espera);
    void acabarVez(bool largarPedido);
    double pensar();

    std::string nome_;
    std::string palavra_;
    std::vector<std::vector<Passo>> plano_;  // uma lista por vez; depois da última, a última de novo
    std::mt19937 sorte_;
    int vezesAteParar_;
    double ouvidoAte_ = 0;
    double primeiraVez_ = -1;  // quando a roda começou
    bool comecou_ = false;  // já teclou Alt+J
    bool naVez_ = false;  // ouviu que a vez é dela e ainda não a terminou
    int vezes_ = 0;
    std::vector<Passo> passos_;
    std::size_t passo_ = 0;
    Espera espera_ = Espera::Silencio;
    double esperaDesde_ = 0;
    bool precisaSaberAVez_ = true;  // ouviu que uma vez acabou e ainda não de quem é a seguinte
    bool f2DeDuvida_ = false;
    double f2Em_ = -1;  // quando ela teclou o F2 por último
    double respostaDoF2_ = -1;  // a hora de envio da fala que responde a ele
    bool acertou_ = false;  // ouviu "Letra X, certa" e espera o fim da fala
    bool completou_ = false;  // ouviu "Palavra completa" na resposta da letra
    char letra_ = 0;
    std::optional<Pedido> pedido_;
    bool terminou_ = false;
};

}
