// O que o leitor de tela fala sem que o foco saia do lugar; os testes gravam as frases.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

class Anunciador : public QObject {
public:
    // A janela em cuja árvore de acessibilidade as frases aparecem.
    void morarEm(QWidget* janela);

    // As frases de um mesmo evento saem juntas, numa fala só, quando o evento termina:
    // uma fala nova não corta a anterior no meio.
    void anunciar(const QString& frase);

protected:
    // O Qt 6.4 não tem evento de anúncio; o Orca fala um aviso (papel Notification) a cada vez que
    // ele aparece: esconde, troca o nome, mostra.
    virtual void falar(const QString& fala);

private:
    void falarPendentes();

    QPointer<QWidget> aviso_;
    QStringList pendentes_;
};
