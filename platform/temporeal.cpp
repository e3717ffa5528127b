// Tempo monotônico a partir da hora do início, para nada recuar nem à meia-noite.
#include "platform/temporeal.h"

#include <QTime>
#include <QTimer>

namespace {

class TemporizadorQt : public Temporizador {
public:
    TemporizadorQt()
    {
        relogio_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&relogio_, &QTimer::timeout, &relogio_, [this] { disparar(); });
    }

protected:
    // Starting a QTimer that is already running restarts its count, which is what setEnabled and
    // setInterval promise.
    void recomecar() override { relogio_.start(interval()); }
    void parar() override { relogio_.stop(); }

private:
    QTimer relogio_;
};

}

TempoReal::TempoReal()
    : meiaNoiteAteInicio_(QTime::currentTime().msecsSinceStartOfDay() / 1000.0)
{
    decorrido_.start();
}

// Seconds since the midnight before the start, not wrapped at the next one: started at 86399, two
// seconds later it gives 86401.
double TempoReal::agora() const
{
    return meiaNoiteAteInicio_ + decorrido_.nsecsElapsed() / 1e9;
}

std::unique_ptr<Temporizador> TempoReal::novoTemporizador()
{
    return std::make_unique<TemporizadorQt>();
}
