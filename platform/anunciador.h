// O que o leitor de tela fala sem que o foco saia do lugar; os testes gravam as frases.
#pragma once

#include "platform/filadefala.h"
#include "platform/ritmodoorca.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class FonteDeTempo;
class QWidget;

class Anunciador : public QObject {
public:
    Anunciador();
    ~Anunciador() override;

    // A janela em cuja árvore de acessibilidade as frases aparecem, e o relógio do ritmo delas.
    void morarEm(QWidget* janela, FonteDeTempo& tempo);

    // As frases de um mesmo evento saem juntas, numa fala só, quando o evento termina ou antes de o
    // foco mudar: o Orca diz o controle focado ao recebê-lo, e o que o jogo disse vem antes disso.
    // aindaVale, se dado, decide na hora de falar se a frase ainda diz o que o jogo é.
    void anunciar(const QString& frase, Assunto assunto = Assunto::Lance, std::function<bool()> aindaVale = {});

protected:
    virtual void falar(const std::vector<FilaDeFala::Parte>& partes);
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void falarPendentes();
    // O Qt 6.4 não tem evento de anúncio; o Orca fala um aviso (papel Notification) a cada vez que
    // ele aparece: esconde, troca o nome, mostra.
    void mostrarAviso(const QString& fala);

    QPointer<QWidget> aviso_;
    std::unique_ptr<FilaDeFala> fila_;
    std::vector<FilaDeFala::Parte> pendentes_;
    RitmoDoOrca ritmo_;
};
