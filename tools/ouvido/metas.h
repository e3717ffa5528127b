// As metas do leitor de tela numa partida, medidas do lado de quem joga: o relógio parte da tecla ou da
// mudança na tela, e a hora de receber (a do registro do Orca) fica ao lado.
#pragma once

#include "linhadotempo.h"
#include "registrodoorca.h"
#include "tela.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Ouvido {

struct Roda {
    std::vector<std::string> nomes;  // um por coluna, na ordem da janela
    int cega = 0;  // a coluna da jogadora que não vê
    int velocidade = 3;
    int taxa = 50;  // a velocidade da fala no Orca
};

struct TeclaDaRoda {
    double hora;
    int jogador;  // a coluna de quem teclou
    std::string tecla;  // como o xdotool a escreve
};

struct Registros {
    Roda roda;
    std::vector<TeclaDaRoda> teclas;
    std::vector<EventoDaTela> tela;
    std::vector<Evento> eventos;  // as falas e os cortes, com a duração de cada fala
    std::vector<LinhaDoOrca> teclasDoOrca;  // as teclas que o barramento de acessibilidade deu ao Orca
};

struct Resposta {
    double hora;
    std::string tecla;
    std::optional<double> atraso;  // da tecla até começar a ser ouvida a primeira fala do jogo depois dela
    std::optional<double> desdeORecebimento;  // da hora em que o Orca a recebeu até ela começar
    double eco = 0;  // segundos de eco do Orca ouvidos nesse meio
    std::string texto;
};

struct VezOuvida {
    int coluna;
    double tela;  // a marca chegou à coluna
    double ate;  // a marca saiu dela, ou o jogo acabou
    bool fechada;  // a vez acabou antes de o registro acabar
    std::optional<double> ouvida;  // "Vez de …" acabou de ser ouvida
    std::optional<double> recebida;  // o Orca a recebeu
    std::optional<double> cinco;  // a contagem mostrou 5
    bool jogou = false;  // a jogadora teclou uma letra, Alt+C ou Alt+D nela
    bool f2 = false;  // e o F2
    bool esgotou = false;  // o tempo dela acabou sem tecla
    // Acabada, a jogadora não a jogou, ou o tempo acabou antes de ela passar ou terminar.
    bool perdida() const { return fechada && (!jogou || esgotou); }
};

struct Falsa {
    double hora;  // começou a ser ouvida
    std::string texto;
    bool naVezSeguinte;
};

struct Noticia {
    std::string tipo;  // forca, tempo, pista, vencedor
    double tela;
    std::string trecho;
    double prazo;  // o começo da vez seguinte da jogadora: quando ela ouviu de quem é a vez, ou o fim dela
    bool enviada = false;
    std::optional<double> ouvida;
};

struct TeclaVista {
    double hora;
    int jogador;
    std::string tecla;
    bool apertada = false;  // o Orca recebeu a tecla apertada
    bool solta = false;
};

struct Resultado {
    std::vector<Resposta> respostas;
    std::vector<VezOuvida> vezes;  // as da jogadora cega
    std::optional<VezOuvida> inicio;  // a primeira vez do jogo, depois do Alt+J dela
    int outrasVezes = 0;
    int outrasOuvidas = 0;
    std::vector<Falsa> falsas;
    std::vector<Noticia> noticias;
    int faixaEnviada = 0;
    int faixaOuvida = 0;
    double maiorFala = 0;
    std::string textoDaMaiorFala;
    std::vector<TeclaVista> teclasVistas;
    int foraDaVez = 0;  // letras, Alt+C e Alt+D dela com a marca em outra coluna
};

Resultado medir(const Registros& registros);
// F2, Alt+letra, letras e Enter: se o Orca recebeu cada uma apertada e solta (até 1,5 s depois de teclada).
std::vector<TeclaVista> teclasVistas(const std::vector<TeclaDaRoda>& teclas, const std::vector<LinhaDoOrca>& doOrca);

// O relatório de uma partida, item por item.
void relatar(std::ostream& saida, const Registros& registros, const Resultado& resultado);
// Uma linha de números separados por tabulação, com um cabeçalho à parte, para a tabela de várias partidas.
void cabecalhoDaTabela(std::ostream& saida);
void linhaDaTabela(std::ostream& saida, const Registros& registros, const Resultado& resultado);

// Os arquivos que o zelvo-roda grava numa pasta: roda, teclas, tela, eventos e teclas-do-orca.
bool lerRegistros(const std::string& pasta, Registros& registros, std::string& motivo);

}
