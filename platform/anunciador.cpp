// O aviso invisível que o leitor de tela fala a cada vez que aparece.
#include "platform/anunciador.h"

#include "platform/atalhoscomoteclas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Sem tamanho e sem pintura: aparece para o leitor de tela, nunca na tela.
class AvisoFalado : public QWidget {
public:
    explicit AvisoFalado(QWidget* janela) : QWidget(janela)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        setVisible(false);
    }
};

QAccessibleInterface* acessivelDoAviso(const QString&, QObject* objeto)
{
    if (auto* aviso = dynamic_cast<AvisoFalado*>(objeto))
        return new QAccessibleWidget(aviso, QAccessible::Notification);
    return nullptr;
}

}

Anunciador::Anunciador() = default;
Anunciador::~Anunciador() = default;

void Anunciador::morarEm(QWidget* janela, FonteDeTempo& tempo)
{
    [[maybe_unused]] static const bool fabricaInstalada = (QAccessible::installFactory(acessivelDoAviso), true);
    aviso_ = new AvisoFalado(janela);
    // As teclas que o jogo responde chegam ao leitor de tela apertadas, e ele cala o que dizia.
    new AtalhosComoTeclas(janela);
    fila_ = std::make_unique<FilaDeFala>(tempo, [this](const QString& fala) { mostrarAviso(fala); });
    // O que espera na fila pergunta à partida da janela se ainda vale: com a janela, a fila se vai.
    connect(janela, &QObject::destroyed, this, [this] { fila_.reset(); });
    QCoreApplication::instance()->installEventFilter(this);
}

void Anunciador::anunciar(const QString& frase, Assunto assunto, std::function<bool()> aindaVale)
{
    if (frase.isEmpty())
        return;
    if (pendentes_.empty())
        QMetaObject::invokeMethod(this, &Anunciador::falarPendentes, Qt::QueuedConnection);
    pendentes_.push_back({frase, assunto, std::move(aindaVale)});
}

void Anunciador::falarPendentes()
{
    if (pendentes_.empty())
        return;
    const std::vector<FilaDeFala::Parte> partes = std::move(pendentes_);
    pendentes_.clear();
    falar(partes);
}

void Anunciador::falar(const std::vector<FilaDeFala::Parte>& partes)
{
    if (!fila_)
        return;
    // O jogador pode mudar a velocidade do Orca no meio do jogo: a fila segue a de agora.
    fila_->setRitmo(ritmo_.ritmo());
    fila_->pedir(partes);
}

bool Anunciador::eventFilter(QObject*, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (fila_)
            fila_->teclaApertada();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        falarPendentes();
        break;
    default:
        break;
    }
    return false;
}

void Anunciador::mostrarAviso(const QString& fala)
{
    if (!aviso_)
        return;
    aviso_->hide();
    aviso_->setAccessibleName(fala);
    aviso_->show();
}
