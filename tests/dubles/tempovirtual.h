// Tempo virtual para testes: avancar() dispara, em ordem, cada tique que vence no caminho.
#pragma once

#include "platform/fontedetempo.h"

#include <cstdint>
#include <vector>

class TempoVirtual : public FonteDeTempo {
public:
    explicit TempoVirtual(double inicio = 36000.0);
    ~TempoVirtual() override;

    double agora() const override { return agora_ / 1e6; }
    std::unique_ptr<Temporizador> novoTemporizador() override;

    void avancar(double segundos);

private:
    friend class TemporizadorVirtual;
    struct Agendado {
        class TemporizadorVirtual* temporizador;
        std::int64_t vence;  // microssegundos, para somas exatas
        std::uint64_t ordem;  // desempata tiques do mesmo instante: quem foi agendado antes
    };
    void agendar(TemporizadorVirtual* temporizador);
    void desagendar(TemporizadorVirtual* temporizador);

    std::int64_t agora_;
    std::uint64_t contador_ = 0;
    std::vector<Agendado> agenda_;
};
