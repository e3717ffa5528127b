// O Qt 6.4 dá ao leitor de tela só o número do controle; aqui o valor vem em palavras, e a dica junto.
#include "platform/deslizante.h"

#include <QAccessibleWidget>

namespace {

// Serves a screen reader through two interfaces over the same slider: text() gives the value in
// words, while the value interface keeps it numeric, so it can still be read, bounded and set.
class DeslizanteAcessivel : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DeslizanteAcessivel(Deslizante* deslizante) : QAccessibleWidget(deslizante, QAccessible::Slider) {}

    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Value ? deslizante()->valorEmPalavras() : QAccessibleWidget::text(tipo);
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Callers get a bare void*, so the cast must pick the value interface's own base
        // subobject; returning plain this would point at the wrong one.
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QVariant currentValue() const override { return deslizante()->value(); }
    void setCurrentValue(const QVariant& valor) override { deslizante()->setValue(valor.toInt()); }
    QVariant maximumValue() const override { return deslizante()->maximum(); }
    QVariant minimumValue() const override { return deslizante()->minimum(); }
    QVariant minimumStepSize() const override { return deslizante()->singleStep(); }

private:
    Deslizante* deslizante() const { return static_cast<Deslizante*>(widget()); }
};

QAccessibleInterface* acessivelDoDeslizante(const QString&, QObject* objeto)
{
    // The type is tested here rather than by class name because Deslizante has no Q_OBJECT and
    // reports itself as QSlider. Null for other objects leaves them to Qt's remaining factories.
    if (auto* deslizante = dynamic_cast<Deslizante*>(objeto))
        return new DeslizanteAcessivel(deslizante);
    return nullptr;
}

}

Deslizante::Deslizante(Qt::Orientation orientacao, QWidget* pai) : QSlider(orientacao, pai)
{
    // A static local is initialised once, so the first slider installs the factory and later ones
    // don't repeat it.
    [[maybe_unused]] static const bool instalada = (QAccessible::installFactory(acessivelDoDeslizante), true);
    connect(this, &QSlider::valueChanged, this, [this](int valor) {
        if (dica_)
            setToolTip(dica_(valor));
    });
}

void Deslizante::explicar(std::function<QString(int valor)> valorEmPalavras, std::function<QString(int valor)> dica)
{
    valorEmPalavras_ = std::move(valorEmPalavras);
    dica_ = std::move(dica);
    // valueChanged fires only on a change, so the current value needs its tip set here. dica is
    // called at once and must hold a function.
    setToolTip(dica_(value()));
}

QString Deslizante::valorEmPalavras() const
{
    // Until explicar supplies words, a value of 7 is read as "7".
    return valorEmPalavras_ ? valorEmPalavras_(value()) : QString::number(value());
}
