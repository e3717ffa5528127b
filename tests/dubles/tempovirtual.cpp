// Agenda dos temporizadores virtuais, percorrida em ordem de vencimento.
#include "tempovirtual.h"

#include <algorithm>
#include <cmath>

// Simulates timers on a clock that moves only when avancar() is called. Starting a timer enters it
// in agenda_ and stopping or destroying it takes it out, while avancar() steps agora_ from one due
// time to the next and ticks the timer due there. The TempoVirtual must outlive its timers, since
// their destructors still call it.
class TemporizadorVirtual : public Temporizador {
public:
    explicit TemporizadorVirtual(TempoVirtual& tempo) : tempo_(tempo) {}
    ~TemporizadorVirtual() override { tempo_.desagendar(this); }
    void tique() { disparar(); }

protected:
    void recomecar() override { tempo_.agendar(this); }
    void parar() override { tempo_.desagendar(this); }

private:
    TempoVirtual& tempo_;
};

TempoVirtual::TempoVirtual(double inicio) : agora_(std::llround(inicio * 1e6)) {}

TempoVirtual::~TempoVirtual() = default;

std::unique_ptr<Temporizador> TempoVirtual::novoTemporizador()
{
    return std::make_unique<TemporizadorVirtual>(*this);
}

// O próximo tique vence um intervalo depois de agora.
void TempoVirtual::agendar(TemporizadorVirtual* temporizador)
{
    // Removing first keeps one entry per timer, so a restart replaces the old due time.
    desagendar(temporizador);
    agenda_.push_back({temporizador, agora_ + std::int64_t{temporizador->interval()} * 1000, contador_++});
}

void TempoVirtual::desagendar(TemporizadorVirtual* temporizador)
{
    std::erase_if(agenda_, [temporizador](const Agendado& a) { return a.temporizador == temporizador; });
}

void TempoVirtual::avancar(double segundos)
{
    // With a 1000 ms timer just started, avancar(2.5) ticks at 1.0 s and 2.0 s and leaves it 0.5 s
    // along.
    const std::int64_t alvo = agora_ + std::llround(segundos * 1e6);
    for (;;) {
        const auto proximo = std::min_element(agenda_.begin(), agenda_.end(), [](const Agendado& a, const Agendado& b) {
            return a.vence != b.vence ? a.vence < b.vence : a.ordem < b.ordem;
        });
        if (proximo == agenda_.end() || proximo->vence > alvo)
            break;
        // Copied out because agendar() changes agenda_ and so invalidates proximo.
        TemporizadorVirtual* temporizador = proximo->temporizador;
        agora_ = std::max(agora_, proximo->vence);
        // O tique seguinte vence um intervalo depois deste, a não ser que o tique o reprograme.
        agendar(temporizador);
        temporizador->tique();
    }
    agora_ = alvo;
}
