// Uma janela que deixa de receber entrada sem ficar acinzentada.
#pragma once

#include <QObject>

class QWidget;

class TravaDeEntrada : public QObject {
public:
    explicit TravaDeEntrada(QWidget* janela);

    // Desabilitada, nenhum clique, tecla ou atalho chega aos controles da janela.
    void setEnabled(bool habilitada);
    bool isEnabled() const { return habilitada_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* janela_;
    bool habilitada_ = true;
};
