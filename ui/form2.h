// A janela do jogo: monta os controles no leiaute fixo, mostra o estado da partida e liga os eventos a ela.
#pragma once

#include "engine/vista.h"
#include "platform/ambiente.h"
#include "platform/quadro.h"
#include "ui/controles.h"

#include <QString>
#include <functional>
#include <memory>

class Partida;

// O que o Orca diz da faixa de letras depois do nome, no primeiro foco de cada jogo.
inline constexpr const char* DescricaoDaFaixa = "Tecle uma letra de A a Z. F2 repete a situação do jogo";

class Form2 : public Quadro, public Vista {
public:
    explicit Form2(const Ambiente& ambiente);
    ~Form2() override;

    // A sequência de carga: fontes, velocidade 3, sorteio do primeiro jogador, nomes.
    void carregar();

    Partida& partida() { return *partida_; }
    // O arquivo de nomes falhou: o programa está encerrando com a mensagem já mostrada.
    bool falhou() const { return falhou_; }
    const Controles& controles() const { return c_; }

    // No lugar das caixas de mensagem das falhas de arquivo (e do fim do programa): os testes as anotam.
    std::function<void(const QString& mensagem)> aoFalharArquivoDeNomes;
    std::function<void(const QString& mensagem)> aoFaltarPalavras;

    // ---- Vista ----
    void mostrar() override;
    void focarAFase() override;
    void desenharQuadro(int jogador, int estagio, int quadro) override;
    void apagarBoneco(int jogador) override;
    void riscarLetra(int letra) override;
    void restaurarLetras() override;
    void anunciar(const QString& frase, Assunto assunto, std::function<bool()> aindaVale) override;
    void bipar() override;
    void falharArquivoDeNomes(const QString& mensagem) override;
    void faltarPalavras(const QString& mensagem) override;

private:
    void montarQuadro();
    void montarPainel();
    void ordenarTabulacao();
    void nomearParaLeitor();
    void ligarEventos();
    // O corpo de mostrar(), que a construção chama direto: ali a chamada virtual não valeria.
    void mostrarOEstado();

    Controles c_;
    Rotulo* rotuloDaPista_ = nullptr;
    Bipe& bipe_;
    Anunciador& anunciador_;
    std::unique_ptr<Partida> partida_;
    // A posição do mouse na faixa, arredondada; o duplo clique escolhe a letra da célula sob ela.
    int xNaFaixa_ = 0;
    // Enquanto os controles mostram o estado, o que eles avisam de volta já é o estado.
    bool mostrando_ = false;
    // A faixa já recebeu o foco neste jogo: a descrição dela, o Orca a diz só na primeira vez.
    bool faixaJaFocada_ = false;
    bool falhou_ = false;
};
