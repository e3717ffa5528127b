// A janela do jogo montada para teste: tempo virtual, bipe contado e uma pasta temporária.
#pragma once

#include "areadetrabalhogravada.h"
#include "bytes.h"
#include "data/arquivopalavras.h"
#include "engine/partida.h"
#include "platform/aleatorio.h"
#include "platform/anunciador.h"
#include "platform/bipe.h"
#include "platform/tempovirtual.h"
#include "ui/form2.h"

#include <QStringList>
#include <functional>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// O GoogleTest mostra textos do Qt como texto, não como bytes.
inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

class BipeContado : public Bipe {
public:
    int toques = 0;
    void tocar() override { ++toques; }
};

// Conta os sorteios: cada um ressemeia a fonte pelo relógio.
class AleatorioContado : public Aleatorio {
public:
    int sementes = 0;
    void semear(double relogio) override
    {
        ++sementes;
        Aleatorio::semear(relogio);
    }
};

// Grava cada fala em vez de mostrá-la ao leitor de tela.
class AnunciadorGravado : public Anunciador {
public:
    QStringList falas;
    void falar(const QString& fala) override { falas << fala; }
};

// Palavra, exibição e três pistas em UTF-8, gravadas em Windows-1252.
struct Palavra {
    std::string palavra, exibicao, pista1 = "Pista um", pista2 = "Pista dois", pista3 = "Pista tres";
};

void gravarPalavras(const std::filesystem::path& arquivo, const std::vector<Palavra>& palavras);
std::string registroDeNomes(const std::array<std::string, 5>& nomes);

class Form1;

class Mesa {
public:
    explicit Mesa(const std::vector<Palavra>& palavras = {{"CASA", "CASA"}},
                  const std::array<std::string, 5>& nomes = {"Ana", "Bia", "", "", ""});

    // Cria a janela do jogo, roda a sequência de carga e a mostra.
    void abrir();
    // O mesmo pela abertura, como o programa começa: apertarOk recebe a abertura já mostrada.
    void abrirPelaAbertura(const std::function<void(Form1&)>& apertarOk);
    // Fecha a janela do jogo, como quem encerra o programa: nada é gravado.
    void fechar();
    // Outra janela toma o foco por um tempo, e o jogo volta a ser a janela ativa.
    void desfocar(double segundos);
    void jogar();  // clique em Jogar

    Partida& p() { return janela->partida(); }
    const Controles& c() const { return janela->controles(); }
    void processar();
    void avancar(double segundos);

    std::filesystem::path pasta() const { return pasta_.path().toStdString(); }
    std::filesystem::path arquivoDeNomes() const { return pasta() / "Nomes.dat"; }
    std::filesystem::path arquivoDePalavras() const { return pasta() / "Zelvo"; }

    void ouvirFalhas(Partida& partida);

    QTemporaryDir pasta_;
    TempoVirtual tempo;
    AleatorioContado aleatorio;
    BipeContado bipe;
    AreaDeTrabalhoGravada areaDeTrabalho;
    AnunciadorGravado anunciador;
    std::unique_ptr<Form2> janela;
    QStringList falhasDeNomes;
    QStringList faltasDePalavras;
};
