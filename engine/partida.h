// O jogo: uma partida com o seu estado e os procedimentos que a conduzem; quem a mostra é uma Vista.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

class Aleatorio;
class FonteDeTempo;
class Temporizador;
class Vista;
enum class Lance;
struct Estado;

class Partida {
public:
    // palavrasDoJogador: o arquivo de palavras é um do jogador, que vale no lugar do instalado; a falta de
    // palavras diz então como voltar ao instalado.
    Partida(Vista& vista, FonteDeTempo& tempo, Aleatorio& aleatorio, std::filesystem::path arquivoDeNomes,
            std::filesystem::path arquivoDePalavras, bool palavrasDoJogador = false);
    ~Partida();
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    const Estado& estado() const { return *estado_; }
    // Os três relógios: o da vez (a contagem e as pistas), o da animação do boneco e o do pisca da pista.
    const Temporizador& relogioDaVez() const { return *relogioDaVez_; }
    const Temporizador& relogioDaAnimacao() const { return *relogioDaAnimacao_; }
    const Temporizador& relogioDoPisca() const { return *relogioDoPisca_; }

    // ---- A carga da janela ----
    void sortearPrimeiroJogador();
    void lerNomes();
    // O modo do ponto escondido da abertura: a palavra simples aparece a cada palavra nova.
    void setMostrarResposta(bool mostrar);
    // A situação e a tecla que a repete, uma vez.
    void apresentarPreparacao();

    // ---- O que o jogador faz ----
    void mudarNome(int jogador, const QString& nome);
    void mudarVelocidade(int velocidade);
    void iniciarJogo();
    // Uma tecla na faixa de letras: a sua letra, ou bipe e motivo se não é de A a Z.
    void teclaNaFaixa(char32_t caractere);
    // A letra (1 a 26) sob o duplo clique na faixa.
    void escolherLetra(int letra);
    void digitarPalavra();
    // Uma tecla, já em maiúscula, na caixa da palavra; devolve se a tomou (Enter, ou recusada com bipe),
    // e então ela não entra na caixa.
    bool teclaNaPalavra(char32_t caractere);
    void mudarPalavraDigitada(const QString& texto);
    // A regra da caixa da palavra, com a palavra sorteada: o que a colagem ou o arrasto podem pôr nela.
    bool cabeNaCaixaDaPalavra(const QString& texto) const;
    void continuar();
    // A tecla que repete a situação.
    void repetirSituacao();
    // A janela recusou uma tecla (travada na animação, ou Alt com a letra dada sem tecla de acesso).
    void recusarTecla(QChar atalho);
    // A caixa de nome recusou a tentativa, o texto inteiro que ela teria: longo demais, ou com um
    // caractere que o arquivo de nomes não guarda.
    void recusarNome(const QString& tentativa);
    // Uma tecla que digita algo com o foco num botão: lá ela não faz nada, e o jogador ouve e lê o que fazer.
    void teclaNoBotao(char32_t caractere);

    // O estágio do boneco do jogador, em palavras, para a forca da coluna.
    QString estagio(int jogador) const;

private:
    friend class Armacao;  // os testes armam um estado pelo nome do que armam

    // ---- Fluxo ----
    void contarJogadores();
    void novaPalavra();
    void prepararRodada();
    void proximoJogador();
    void fimDeJogo();
    void iniciarAnimacao();
    // ---- Arquivos ----
    bool gravarNomes();
    bool sortearPalavra();
    void avisarFaltaDePalavras();
    // ---- Letras e palavra ----
    void aplicarLetra();
    void conferirPalavra();
    // ---- Animação e desfechos ----
    void tiqueDaAnimacao();
    void depoisDaAnimacao();
    void jogadorEliminado();
    // ---- Relógio e pistas ----
    void tiqueDoRelogio();
    void tiqueDoPisca();
    void agendarPista();
    double relogio() const;
    // ---- O que sai para a vista ----
    void narrar(Lance lance);
    // ---- O aviso no quadro ----
    bool vaiAoAviso(Lance lance) const;
    void escreverAviso(Lance lance, const QString& texto);
    // Devolve se havia aviso: quem não mostra o estado no fim o mostra então.
    bool apagarAviso();
    void descobrirAviso();
    QString narracao(Lance lance) const;
    std::function<bool()> validade(Lance lance) const;
    QString situacao() const;
    QString oQueFazer() const;
    void focar();

    Vista& vista_;
    FonteDeTempo& tempo_;
    Aleatorio& aleatorio_;
    std::filesystem::path arquivoDeNomes_;
    std::filesystem::path arquivoDePalavras_;
    bool palavrasDoJogador_;
    std::unique_ptr<Estado> estado_;
    std::unique_ptr<Temporizador> relogioDaVez_;
    std::unique_ptr<Temporizador> relogioDaAnimacao_;
    std::unique_ptr<Temporizador> relogioDoPisca_;
    QString faltaDePalavras_;
    // O Jogar sorteia antes de começar, para não começar sem palavra; a primeira palavra é essa.
    bool palavraDoComeco_ = false;
    // A letra da última combinação de Alt recusada, para a frase que diz por quê.
    QChar atalhoRecusado_;
    // A tecla da última que um botão recusou.
    QString teclaNoBotao_;
    // Contam as vezes e os jogos: a fala que espera a sua hora vê se ainda é da mesma.
    int vezes_ = 0;
    int jogos_ = 0;
};
