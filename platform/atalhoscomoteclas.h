// Os atalhos de uma janela (cada QShortcut de uma tecla e as teclas de acesso dos botões) tratados como
// teclas apertadas. A ponte de acessibilidade do Qt só passa ao leitor de tela a tecla que chega a um
// controle como KeyPress; um atalho a toma antes, e o Orca só vê a tecla solta, sem calar o que dizia.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

class AtalhosComoTeclas : public QObject {
public:
    explicit AtalhosComoTeclas(QWidget* janela);

    // O atalho habilitado da janela que a tecla dispararia: o QShortcut ou o botão da tecla de acesso.
    static QObject* atalhoDe(const QWidget* janela, const QKeyEvent& tecla);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* janela_;
    QObject* noControle_;
};
