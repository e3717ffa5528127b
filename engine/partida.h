// O jogo: o estado de uma partida e os procedimentos que a conduzem sobre os controles da janela.
#pragma once

#include "engine/controles.h"
#include "engine/regras.h"

#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

class Aleatorio;
class Anunciador;
enum class Assunto;
class Bipe;
class FonteDeTempo;

// O que acabou de mudar no jogo, para o leitor de tela dizer.
enum class Lance {
    JogoNovo,              // quem joga
    PalavraNova,           // quantas letras
    Vez,                   // de quem é a vez
    Letra,                 // a letra, certa ou errada, e a palavra até aqui
    LetraUsada,            // letra recusada por já ter saído nesta palavra
    TeclaRecusada,         // tecla que não é letra de A a Z
    EntradaCheia,          // a caixa da palavra já tem todas as letras
    PalavraErrada,         // palavra digitada errada: mais um erro
    Mensagem,              // acerto, derrota ou vitória, como a mensagem mostra
    Pista,                 // a pista que acabou de aparecer
    Tempo,                 // a contagem, só quando faltam poucos tiques
    TempoEsgotado,         // a vez passa sem erro
    TempoEsgotadoComErro,  // escolhendo letra ou digitando: mais um erro
    Enforcado,             // o jogador da vez chegou ao sétimo erro
    FimDeJogo,
    Situacao,              // tudo o que se vê agora, a pedido do jogador
    Preparacao,            // a situação e a tecla que a repete, uma vez, quando a janela abre
    Espera,                // tecla durante a animação
    AtalhoRecusado,        // combinação de Alt que não vale agora
    NomeRecusado,          // caractere que o arquivo de nomes não guarda
};

class Partida {
public:
    Partida(Controles& controles, FonteDeTempo& tempo, Aleatorio& aleatorio, Bipe& bipe, Anunciador& anunciador,
            std::filesystem::path arquivoDeNomes, std::filesystem::path arquivoDePalavras);

    // ---- Estado ----
    std::uint8_t JogadorAtual = 0;
    std::uint8_t NumJogadores = 0;
    std::array<std::uint8_t, Regras::Jogadores> Erros{};  // 0 forca limpa, 1–6 erros, 7 enforcado, 8 vencedor
    std::array<bool, Regras::Jogadores> Ativo{};
    std::array<bool, Regras::Letras + 1> LetraLivre{};  // 1 a 26; a posição 0 não se usa
    std::int16_t LetraEscolhida = 0;
    std::uint8_t LetraTecla = 0;
    std::int16_t MouseX = 0;
    QString Palavra;
    QString PalavraExibida;
    std::array<QString, 3> Pistas;
    QString Revelada;
    bool Mudou = false;
    std::uint8_t Acertos = 0;
    bool FimDaRodada = false;
    std::int16_t Contagem = 0;
    std::int32_t HoraPista = 0;
    double PiscarAte = 0;
    double QuadroPisca = 0;
    std::int16_t Passo = 0;
    std::uint8_t DeslocY = 0;
    std::int16_t Restantes = 0;
    std::int16_t UltimoRestante = 0;
    bool MostrarResposta = false;

    // Segundos desde a meia-noite.
    double Relogio() const;

    // Falha fatal do arquivo de nomes: a janela mostra a mensagem e encerra o programa.
    std::function<void(const QString& mensagem)> aoFalharArquivoDeNomes;
    // Arquivo de palavras que não dá palavra: a janela avisa o motivo e o jogo não começa.
    std::function<void(const QString& mensagem)> aoFaltarPalavras;
    // Dito no fim desse aviso quando o banco é um do jogador no lugar do instalado: como voltar a ele.
    QString comoVoltarAsPalavrasInstaladas;

    std::filesystem::path arquivoDeNomes() const;
    std::filesystem::path arquivoDePalavras() const;

    // ---- Fluxo do jogo ----
    void SortearPrimeiroJogador();
    void ContarJogadores();
    void Text1_Change();
    void IniciarJogo();
    void NovaPalavra();
    void PrepararRodada();
    void ProximoJogador();
    void FimDeJogo();
    void Continuar();
    void IniciarAnimacao();

    // ---- Arquivos ----
    void LerNomes();
    void GravarNomes();

    // ---- Letras ----
    void Picture1_MouseMove(double x);
    void Picture1_DblClick();
    void Picture1_KeyPress(int& codigo);
    void Picture1_LostFocus();
    void EscolherLetra();
    void AplicarLetra();

    // ---- Palavra inteira ----
    void DigitarPalavra();
    void Text2_KeyPress(int& codigo);
    bool CabeNaCaixaDaPalavra(const QString& texto) const;  // a regra de engine/caixas.h com a palavra sorteada
    void Text2_LostFocus();
    void ConferirPalavra();

    // ---- Animação e desfechos ----
    void TiqueAnimacao();
    void AnimarBoneco();
    void DepoisDaAnimacao();
    void JogadorEliminado();

    // ---- Relógio e pistas ----
    void Slider1_Change();
    void TiqueRelogio();
    void TiquePisca();

    // ---- O que o leitor de tela diz ----
    // A frase do lance no estado de agora; vazia quando não há o que dizer.
    QString Narracao(Lance lance) const;
    // A tecla que repete a situação.
    void RepetirSituacao();
    // A janela recusou uma tecla (travada na animação, ou Alt com a letra dada sem tecla de acesso): bipe e motivo.
    void RecusarTecla(QChar atalho);
    // A caixa de nome recusou o que entraria nela: bipe e motivo.
    void RecusarNome();
    // A janela acabou de abrir: como se joga, uma vez.
    void ApresentarPreparacao();
    // O estágio do boneco do jogador, para a forca da coluna.
    QString Estagio(int jogador) const;

private:
    void narrar(Lance lance);
    static Assunto assuntoDe(Lance lance);
    QString nomeFalado(int jogador) const;
    QString errosDe(int jogador) const;
    QString palavraSoletrada() const;
    QString situacao() const;
    QString oQueFazer() const;
    QString errosDeCadaUm() const;

    bool sortearPalavra();
    bool gravarNomesNoArquivo();
    void avisarFaltaDePalavras();
    void agendarPista();

    Controles& c_;
    FonteDeTempo& tempo_;
    Aleatorio& aleatorio_;
    Bipe& bipe_;
    Anunciador& anunciador_;
    std::filesystem::path arquivoDeNomes_;
    std::filesystem::path arquivoDePalavras_;
    QString faltaDePalavras_;
    // O Jogar sorteia antes de começar, para não começar sem palavra; a primeira palavra é essa.
    bool palavraDoComeco_ = false;
    // A letra da última combinação de Alt recusada, para a frase que diz por quê.
    QChar atalhoRecusado_;
};
