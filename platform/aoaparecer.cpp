// O filtro vê a exposição antes do Qt, que pinta e entrega o quadro ao servidor no tratamento dela: a
// chamada vai para a fila e roda depois, quando o quadro já foi pedido ao servidor, na ordem da conexão.
#include "platform/aoaparecer.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class Espera : public QObject {
public:
    Espera(QWindow& janela, std::function<void()> entao) : QObject(&janela), entao_(std::move(entao))
    {
        janela.installEventFilter(this);
        QTimer::singleShot(3000, this, [this] { cumprir(); });
        if (janela.isExposed())
            QMetaObject::invokeMethod(this, [this] { cumprir(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* janela, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && static_cast<QWindow*>(janela)->isExposed())
            QMetaObject::invokeMethod(this, [this] { cumprir(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void cumprir()
    {
        if (!entao_)
            return;
        const auto entao = std::move(entao_);
        entao_ = nullptr;
        deleteLater();
        entao();
    }

    std::function<void()> entao_;
};

}

void aoAparecer(QWidget& janela, std::function<void()> entao)
{
    if (QWindow* nativa = janela.windowHandle())
        new Espera(*nativa, std::move(entao));
    else
        entao();
}
