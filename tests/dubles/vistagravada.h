// Vista de teste: anota cada fala, bipe, foco, quadro e letra riscada, e o estado a cada vez que ela o mostra.
#pragma once

#include "engine/estado.h"
#include "engine/vista.h"
#include "platform/filadefala.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class VistaGravada : public Vista {
public:
    struct Quadro {
        int jogador, estagio, quadro;
        bool operator==(const Quadro&) const = default;
    };

    // O estado que a vista mostra; a mesa o liga à partida que ela monta.
    std::function<const Estado&()> estado;

    int vezesMostrado = 0;
    std::vector<Fase> focos;  // a fase de cada foco pedido
    std::vector<Quadro> quadros;
    std::vector<int> apagados;
    std::vector<int> riscadas;
    int restauracoes = 0;
    QStringList falas;
    QStringList avisosNasFalas;  // o aviso que a vista mostrava quando cada frase saiu
    std::vector<Assunto> assuntos;
    std::vector<std::function<bool()>> validades;  // o aindaVale de cada fala, vazio se ela vale até ser ouvida
    int bipes = 0;
    QStringList falhasDeNomes;
    QStringList faltasDePalavras;
    // Chamada a cada mostrar(): quem confere o estado a cada passo.
    std::function<void()> aoMostrar;

    void mostrar() override
    {
        ++vezesMostrado;
        avisoMostrado_ = estado().aviso;
        if (aoMostrar)
            aoMostrar();
    }
    void focarAFase() override { focos.push_back(estado().fase); }
    void desenharQuadro(int jogador, int estagio, int quadro) override
    {
        quadros.push_back({jogador, estagio, quadro});
    }
    void apagarBoneco(int jogador) override { apagados.push_back(jogador); }
    void riscarLetra(int letra) override { riscadas.push_back(letra); }
    void restaurarLetras() override { ++restauracoes; }
    void anunciar(const QString& frase, Assunto assunto, std::function<bool()> aindaVale) override
    {
        falas << frase;
        avisosNasFalas << avisoMostrado_;
        assuntos.push_back(assunto);
        validades.push_back(std::move(aindaVale));
    }
    void bipar() override { ++bipes; }
    void falharArquivoDeNomes(const QString& mensagem) override { falhasDeNomes << mensagem; }
    void faltarPalavras(const QString& mensagem) override { faltasDePalavras << mensagem; }

private:
    QString avisoMostrado_;
};
