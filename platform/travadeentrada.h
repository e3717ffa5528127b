// Uma janela que deixa de receber entrada sem ficar acinzentada, e que recusa o que não é dela.
#pragma once

#include <QChar>
#include <QObject>
#include <functional>

class QWidget;

class TravaDeEntrada : public QObject {
public:
    explicit TravaDeEntrada(QWidget* janela);

    // Desabilitada, nenhum clique, tecla ou atalho chega aos controles da janela.
    void setEnabled(bool habilitada);
    bool isEnabled() const { return habilitada_; }

    // Uma tecla que a janela recusa: com ela desabilitada, qualquer tecla que digita algo ou tecla de
    // acesso (o atalho vem nulo ou com a sua letra); habilitada, uma combinação de Alt que nenhuma tecla
    // de acesso tomou (a letra da combinação), que assim nunca chega a uma caixa de texto como letra.
    std::function<void(QChar atalho)> aoRecusar;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* janela_;
    bool habilitada_ = true;
};
