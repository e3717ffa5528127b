// A tecla de um atalho vira KeyPress (o ShortcutOverride aceito) e o atalho dispara no controle que a recebe.
#include "platform/atalhoscomoteclas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace {

// No controle que recebe a tecla, depois dos filtros da aplicação (entre eles o da ponte de
// acessibilidade, que a passa ao leitor de tela e a devolve ao controle).
class DisparoNoControle : public QObject {
public:
    DisparoNoControle(QWidget* janela, QObject* pai) : QObject(pai), janela_(janela) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        QObject* atalho = AtalhosComoTeclas::atalhoDe(janela_, *tecla);
        if (!atalho)
            return false;
        if (tecla->isAutoRepeat())
            return true;
        // Como os botões do jogo fazem com a tecla de acesso: o clique na hora.
        if (auto* botao = qobject_cast<QAbstractButton*>(atalho))
            botao->click();
        else
            emit static_cast<QShortcut*>(atalho)->activated();
        return true;
    }

private:
    QWidget* janela_;
};

}

AtalhosComoTeclas::AtalhosComoTeclas(QWidget* janela)
    : QObject(janela), janela_(janela), noControle_(new DisparoNoControle(janela, this))
{
    qApp->installEventFilter(this);
}

QObject* AtalhosComoTeclas::atalhoDe(const QWidget* janela, const QKeyEvent& tecla)
{
    const QKeySequence sequencia(tecla.keyCombination());
    for (QShortcut* atalho : janela->findChildren<QShortcut*>())
        if (atalho->isEnabled() && atalho->key() == sequencia)
            return atalho;
    for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>())
        if (botao->isVisible() && botao->isEnabled() && QKeySequence::mnemonic(botao->text()) == sequencia)
            return botao;
    return nullptr;
}

// Aceitar o ShortcutOverride faz o Qt entregar a tecla ao controle como KeyPress, e não ao atalho.
bool AtalhosComoTeclas::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() != QEvent::ShortcutOverride || !alvo->isWidgetType() ||
        static_cast<QWidget*>(alvo)->window() != janela_ || !atalhoDe(janela_, *static_cast<QKeyEvent*>(evento)))
        return false;
    evento->accept();
    alvo->installEventFilter(noControle_);
    return true;
}
