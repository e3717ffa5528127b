// Bipe que só conta os toques, para os testes conferirem cada alerta.
#pragma once

#include "platform/bipe.h"

class BipeContado : public Bipe {
public:
    int toques = 0;
    void tocar() override { ++toques; }
};
