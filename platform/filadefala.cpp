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
// A conta da duração erra um pouco para menos nas falas longas: uma tecla logo depois do fim contado
// ainda pode ter cortado a notícia.
constexpr double FolgaDoCorte = 0.3;
// A resposta do F2 vai em pedaços deste tamanho, e a vez com as notícias antes dela numa fala deste
// tamanho: maiores que as outras falas, porque cada fala custa o nome do papel que o Orca diz antes, e
// menores que o F2 inteiro, para a novidade não esperar o fim.
constexpr double PedacoDaSituacao = 5.0;
// "Tempo, 3" que esperou tanto já seria ouvido perto do número seguinte, no tique mais curto (1 s).
constexpr double EsperaDaContagem = 0.4;

// A notícia antes da vez: quem ouve a vez já sabe o que mudou; a vez antes do resto.
int ordem(Assunto assunto)
{
    return assunto == Assunto::Noticia ? 0 : assunto == Assunto::Vez ? 1 : 2;
}

std::vector<FilaDeFala::Parte> frasesDe(const std::vector<FilaDeFala::Parte>& partes)
{
    static const QRegularExpression fimDeFrase("(?<=[.!?]) +");
    std::vector<FilaDeFala::Parte> frases;
    for (const FilaDeFala::Parte& parte : partes)
        for (const QString& frase : parte.frase.split(fimDeFrase, Qt::SkipEmptyParts))
            frases.push_back({frase, parte.assunto, parte.aindaVale});
    return frases;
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

double FilaDeFala::segundos(const QString& fala) const
{
    return duracao(fala) / ritmo_;
}

void FilaDeFala::setRitmo(double ritmo)
{
    if (ritmo > 0)
        ritmo_ = ritmo;
}

QString FilaDeFala::Pedido::fala() const
{
    QStringList frases;
    for (const Parte& parte : partes)
        frases << parte.frase;
    return frases.join(' ');
}

void FilaDeFala::pedir(const std::vector<Parte>& pedidas)
{
    std::vector<Parte> partes;
    for (const Parte& parte : pedidas)
        if (!parte.frase.isEmpty())
            partes.push_back(parte);
    if (partes.empty())
        return;
    const bool comVez = std::ranges::any_of(partes, [](const Parte& p) { return p.assunto == Assunto::Vez; });
    if (comVez) {
        partes.insert(partes.begin(), noticiasCortadas_.begin(), noticiasCortadas_.end());
        noticiasCortadas_.clear();
    }
    std::ranges::stable_sort(partes, {}, [](const Parte& p) { return ordem(p.assunto); });
    // Qualquer novidade desmente a contagem e a situação que ainda esperam; uma vez nova, a vez anterior.
    for (Pedido& pedido : fila_)
        std::erase_if(pedido.partes, [comVez](const Parte& parte) {
            return parte.assunto == Assunto::Contagem || parte.assunto == Assunto::Situacao ||
                   (comVez && parte.assunto == Assunto::Vez);
        });
    std::erase_if(fila_, [](const Pedido& pedido) { return pedido.partes.empty(); });
    // Frase a frase, em falas que não passam da maior: a novidade que desmente uma não espera o fim dela.
    const double agora = tempo_.agora();
    const std::size_t primeiro = fila_.size();
    for (Parte& frase : frasesDe(partes)) {
        // A vez entra na fala das notícias que vão antes dela mesmo passando da maior: uma fala a mais
        // seria o nome do papel, 1,3 s, antes da vez.
        const bool longa = frase.assunto == Assunto::Situacao || frase.assunto == Assunto::Vez;
        const double maior = longa ? PedacoDaSituacao : MaiorFala;
        const bool cabe =
            fila_.size() > primeiro && segundos(fila_.back().fala() + ' ' + frase.frase) <= maior;
        if (cabe)
            fila_.back().partes.push_back(std::move(frase));
        else
            fila_.push_back({{std::move(frase)}, agora});
    }
    entregarOQueCabe();
}

void FilaDeFala::guardarNoticias(const std::vector<Parte>& partes)
{
    for (const Parte& parte : partes) {
        const bool repetida = std::ranges::any_of(noticiasCortadas_, [&](const Parte& p) { return p.frase == parte.frase; });
        if (parte.assunto == Assunto::Noticia && !repetida && (!parte.aindaVale || parte.aindaVale()))
            noticiasCortadas_.push_back(parte);
    }
}

void FilaDeFala::teclaApertada()
{
    const double agora = tempo_.agora();
    if (falando_ && agora < livreEm_ + FolgaDoCorte)
        guardarNoticias(falando_->partes);
    for (const Pedido& pedido : fila_)
        guardarNoticias(pedido.partes);
    fila_.clear();
    falando_.reset();
    vez_->setEnabled(false);
    livreEm_ = agora;
}

void FilaDeFala::descartarVencidos()
{
    const double agora = tempo_.agora();
    for (Pedido& pedido : fila_)
        std::erase_if(pedido.partes, [&](const Parte& parte) {
            return (parte.assunto == Assunto::Contagem && agora - pedido.pedidoEm > EsperaDaContagem) ||
                   (parte.aindaVale && !parte.aindaVale());
        });
    std::erase_if(fila_, [](const Pedido& pedido) { return pedido.partes.empty(); });
}

void FilaDeFala::entregarOQueCabe()
{
    descartarVencidos();
    const double agora = tempo_.agora();
    if (!fila_.empty() && agora >= livreEm_ - Antecedencia) {
        falando_ = fila_.front();
        fila_.erase(fila_.begin());
        const QString fala = falando_->fala();
        livreEm_ = std::max(agora, livreEm_) + segundos(fala);
        entregar_(fala);
    }
    if (fila_.empty())
        return;
    vez_->setInterval(std::max(1, static_cast<int>(std::ceil((livreEm_ - Antecedencia - agora) * 1000))));
    vez_->setEnabled(true);
}
