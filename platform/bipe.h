// O som de alerta do sistema; os testes contam os toques.
#pragma once

class Bipe {
public:
    virtual ~Bipe() = default;
    virtual void tocar();
};
