// O aviso invisível que o leitor de tela fala a cada vez que aparece.
#include "platform/anunciador.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

void Anunciador::morarEm(QWidget* janela)
{
    [[maybe_unused]] static const bool fabricaInstalada = (QAccessible::installFactory(acessivelDoAviso), true);
    aviso_ = new AvisoFalado(janela);
}

void Anunciador::anunciar(const QString& frase)
{
    if (frase.isEmpty())
        return;
    if (pendentes_.isEmpty())
        QMetaObject::invokeMethod(this, &Anunciador::falarPendentes, Qt::QueuedConnection);
    pendentes_ << frase;
}

void Anunciador::falarPendentes()
{
    const QString fala = pendentes_.join(' ');
    pendentes_.clear();
    falar(fala);
}

void Anunciador::falar(const QString& fala)
{
    if (!aviso_)
        return;
    aviso_->hide();
    aviso_->setAccessibleName(fala);
    aviso_->show();
}
