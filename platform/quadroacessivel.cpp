// Os controles leves não são widgets: o quadro os apresenta à acessibilidade como filhos virtuais,
// depois dos seus widgets, com papel, nome, descrição, retângulo e visibilidade.
#include "platform/quadroacessivel.h"

#include "platform/controlesleves.h"
#include "platform/quadro.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace {

// Um rótulo também se lê como texto, letra a letra, pela interface de texto (só leitura).
class ControleLeveAcessivel : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    ControleLeveAcessivel(Quadro* quadro, const ControleLeve* controle) : quadro_(quadro), controle_(controle) {}

    // The QPointer turns null once the quadro is destroyed. The controls belong to the quadro, so
    // text, rect and state check this before they touch controle_.
    bool isValid() const override { return !quadro_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return quadro_ ? quadro_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(quadro_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text tipo) const override
    {
        return isValid() ? controle_->textoAcessivel(tipo) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return controle_->papelAcessivel(); }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Only a control with the StaticText role offers the text interface. The cast matters: the
        // class has two bases, and the void pointer must hold the address of the text one.
        if (tipo == QAccessible::TextInterface && controle_->papelAcessivel() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The end is exclusive: from 2 to 5, mid takes three characters, those at 2, 3 and 4.
    QString text(int inicio, int fim) const override { return texto().mid(inicio, fim - inicio); }
    int characterCount() const override { return int(texto().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* inicio, int* fim) const override { *inicio = *fim = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is a single run without attributes, so the range covers it from end to end
    // whatever the position asked.
    QString attributes(int, int* inicio, int* fim) const override
    {
        *inicio = 0;
        *fim = characterCount();
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The control's rectangle is relative to the quadro, while accessibility wants screen
        // coordinates. Only the corner needs mapping; the size stays the same.
        return QRect(quadro_->mapToGlobal(controle_->retangulo().topLeft()), controle_->retangulo().size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado;
        estado.invisible = !isValid() || !controle_->isVisible() || !quadro_->isVisible();
        return estado;
    }

private:
    // The name is the text being read, so length and substrings agree. With the quadro gone it is
    // empty and the length is 0.
    QString texto() const { return text(QAccessible::Name); }

    QPointer<Quadro> quadro_;
    const ControleLeve* controle_;
};

// Indices run through the widgets first and then the named light controls. With 3 widgets and 2
// named controls there are 5 children, and index 3 is the first light one.
class QuadroAcessivel : public QAccessibleWidget {
public:
    explicit QuadroAcessivel(Quadro* quadro) : QAccessibleWidget(quadro) {}

    // Os filhos virtuais morrem com o quadro; o cache do Qt guarda só o seu número.
    ~QuadroAcessivel() override
    {
        for (const QAccessible::Id id : filhos_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(leves().size()); }

    QAccessibleInterface* child(int indice) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (indice < widgets)
            return QAccessibleWidget::child(indice);
        const std::vector<const ControleLeve*> controles = leves();
        // Smaller indices have already gone to the base class, so the subtraction cannot go
        // negative. With 3 widgets, index 4 gives 1.
        const auto i = std::size_t(indice - widgets);
        if (i >= controles.size())
            return nullptr;
        // Interfaces are created on demand, and position i in filhos_ stands for position i in
        // controles. This depends on the named list keeping its order and growing only at the end.
        while (filhos_.size() < controles.size())
            filhos_.push_back(QAccessible::registerAccessibleInterface(
                new ControleLeveAcessivel(quadro(), controles[filhos_.size()])));
        return QAccessible::accessibleInterface(filhos_[i]);
    }

    int indexOfChild(const QAccessibleInterface* filho) const override
    {
        // The inverse of child: only interfaces already created there can match, and the rest are
        // left to the base class.
        for (std::size_t i = 0; i < filhos_.size(); ++i)
            if (QAccessible::accessibleInterface(filhos_[i]) == filho)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(filho);
    }

private:
    Quadro* quadro() const { return static_cast<Quadro*>(widget()); }
    std::vector<const ControleLeve*> leves() const { return quadro()->controlesAcessiveis(); }

    mutable std::vector<QAccessible::Id> filhos_;
};

// The class name is ignored because Quadro declares no Q_OBJECT and so carries its base's name;
// the cast identifies it. Null lets Qt go on looking for another interface.
QAccessibleInterface* acessivelDoQuadro(const QString&, QObject* objeto)
{
    if (auto* quadro = dynamic_cast<Quadro*>(objeto))
        return new QuadroAcessivel(quadro);
    return nullptr;
}

}

void instalarQuadroAcessivel()
{
    // The static initialiser runs only on the first call, so further quadros do not install the
    // factory again. The comma merely gives it a value to store.
    [[maybe_unused]] static const bool instalada = (QAccessible::installFactory(acessivelDoQuadro), true);
}
