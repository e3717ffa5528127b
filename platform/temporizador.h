// Temporizador que tiquetaqueia na linha da interface, real ou de tempo virtual.
#pragma once

#include <functional>

class Temporizador {
public:
    virtual ~Temporizador() = default;

    // Ligar (mesmo já ligado) ou mudar o intervalo recomeça a contar o intervalo.
    void setEnabled(bool ligado);
    bool isEnabled() const { return ligado_; }
    void setInterval(int milissegundos);
    int interval() const { return intervalo_; }

    std::function<void()> aoTique;

protected:
    virtual void recomecar() = 0;
    virtual void parar() = 0;
    void disparar();

private:
    bool ligado_ = false;
    int intervalo_ = 0;
};
