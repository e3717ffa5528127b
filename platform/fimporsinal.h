// O fim pedido pelo sistema (SIGTERM, SIGINT, SIGHUP) vira um fechamento comum, no laço de eventos.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class FimPorSinal : public QObject {
public:
    // Um só de cada vez: os sinais são do processo inteiro. Ao sair de cena, volta o que havia antes.
    explicit FimPorSinal(std::function<void()> aoPedirFim);
    ~FimPorSinal() override;

private:
    std::function<void()> aoPedirFim_;
    QSocketNotifier* aviso_;
};
