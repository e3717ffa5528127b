// A fila que o jogo guarda antes da fila do Orca: o que fica aqui ainda pode cair.
#include "platform/filadefala.h"

#include "platform/fontedetempo.h"
#include "platform/temporizador.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Medido no espeak-ng pt-br na velocidade padrão: 0,2 s de começo e 0,08 s por caractere.
constexpr double InicioDeFala = 0.2;
constexpr double SegundosPorCaractere = 0.08;
// "notificação ", que o Orca diz antes de cada aviso.
constexpr int NomeDoPapel = 12;
// A fala seguinte vai um pouco antes de a anterior acabar, para a voz não parar entre as duas.
constexpr double Antecedencia = 0.2;
// A resposta do F2 vai em pedaços deste tamanho, para a novidade que a desmente não esperar o fim dela.
constexpr double PedacoDaSituacao = 5.0;
// "Tempo, 3" que esperou mais que o tique mais curto já não diz o que a tela mostra.
constexpr double EsperaDaContagem = 1.0;

QStringList pedacos(const QString& fala)
{
    static const QRegularExpression fimDeFrase("(?<=[.!?]) +");
    QStringList saida;
    for (const QString& frase : fala.split(fimDeFrase, Qt::SkipEmptyParts)) {
        if (!saida.isEmpty() && FilaDeFala::duracao(saida.last() + ' ' + frase) <= PedacoDaSituacao)
            saida.last() += ' ' + frase;
        else
            saida << frase;
    }
    return saida;
}

}

FilaDeFala::FilaDeFala(FonteDeTempo& tempo, std::function<void(const QString&)> entregar)
    : tempo_(tempo), entregar_(std::move(entregar)), vez_(tempo.novoTemporizador())
{
    vez_->aoTique = [this] {
        vez_->setEnabled(false);
        entregarOQueCabe();
    };
}

FilaDeFala::~FilaDeFala() = default;

double FilaDeFala::duracao(const QString& fala)
{
    return InicioDeFala + SegundosPorCaractere * static_cast<double>(NomeDoPapel + fala.size());
}

void FilaDeFala::pedir(const std::vector<Parte>& partes)
{
    QStringList frases;
    Assunto assunto = Assunto::Contagem;
    bool comVez = false;
    for (const Parte& parte : partes) {
        if (parte.frase.isEmpty())
            continue;
        frases << parte.frase;
        assunto = std::min(assunto, parte.assunto);
        comVez = comVez || parte.assunto == Assunto::Vez;
    }
    if (frases.isEmpty())
        return;
    // Qualquer novidade desmente a contagem e a situação que ainda esperam; uma vez nova, a vez anterior.
    std::erase_if(fila_, [comVez](const Pedido& pedido) {
        return pedido.assunto == Assunto::Contagem || pedido.assunto == Assunto::Situacao ||
               (comVez && pedido.assunto == Assunto::Vez);
    });
    const double agora = tempo_.agora();
    const QString fala = frases.join(' ');
    if (assunto == Assunto::Situacao)
        for (const QString& pedaco : pedacos(fala))
            fila_.push_back({pedaco, assunto, agora});
    else
        fila_.push_back({fala, assunto, agora});
    entregarOQueCabe();
}

void FilaDeFala::teclaApertada()
{
    fila_.clear();
    vez_->setEnabled(false);
    livreEm_ = tempo_.agora();
}

void FilaDeFala::descartarVencidos()
{
    const double agora = tempo_.agora();
    std::erase_if(fila_, [agora](const Pedido& pedido) {
        return pedido.assunto == Assunto::Contagem && agora - pedido.pedidoEm > EsperaDaContagem;
    });
}

void FilaDeFala::entregarOQueCabe()
{
    descartarVencidos();
    const double agora = tempo_.agora();
    if (!fila_.empty() && agora >= livreEm_ - Antecedencia) {
        const Pedido pedido = fila_.front();
        fila_.erase(fila_.begin());
        livreEm_ = std::max(agora, livreEm_) + duracao(pedido.fala);
        entregar_(pedido.fala);
    }
    if (fila_.empty())
        return;
    vez_->setInterval(std::max(1, static_cast<int>(std::ceil((livreEm_ - Antecedencia - agora) * 1000))));
    vez_->setEnabled(true);
}
