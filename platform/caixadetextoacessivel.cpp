// O Qt 6.4 responde aos atributos do texto de uma caixa com um trecho vazio em cada posição; o Orca
// junta esses trechos para saber até onde ler e para um antes do fim ("An" de "Ana"). Aqui o trecho
// é o texto todo; o resto segue o que o Qt faz para uma caixa de uma linha.
#include "platform/caixadetextoacessivel.h"

#include "platform/caixadetexto.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QValidator>

namespace {

// Answers a screen reader about a CaixaDeTexto, reading the widget afresh on each question, so no
// copy of text, cursor or selection can go stale. The factory at the end hands Qt one of these for
// a CaixaDeTexto, and interface_cast exposes its text and editing sides. Insert, delete, replace
// and setting the value each build a whole new string and pass it to trocarTexto, which may refuse
// it.
class CaixaDeTextoAcessivel : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit CaixaDeTextoAcessivel(CaixaDeTexto* caixa) : QAccessibleWidget(caixa, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Value ? caixa()->text() : QAccessibleWidget::text(tipo);
    }

    void setText(QAccessible::Text tipo, const QString& texto) override
    {
        if (tipo == QAccessible::Value)
            trocarTexto(texto);
        else
            QAccessibleWidget::setText(tipo, texto);
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = caixa()->isReadOnly();
        estado.editable = !caixa()->isReadOnly();
        estado.selectableText = true;
        return estado;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Each base sits at its own address inside the object and the caller receives a bare
        // void*, so the cast must name the exact interface asked for.
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (tipo == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    // ---- Texto ----
    QString attributes(int, int* inicio, int* fim) const override
    {
        *inicio = 0;
        *fim = characterCount();
        // For "Ana" the range is 0 to 3 whatever position was asked, with no attributes named.
        return {};
    }
    // The range stops before fim, while mid wants a length: 1 to 3 of "Ana" becomes mid(1, 2),
    // "na".
    QString text(int inicio, int fim) const override { return caixa()->text().mid(inicio, fim - inicio); }
    int characterCount() const override { return int(caixa()->text().size()); }
    int cursorPosition() const override { return caixa()->cursorPosition(); }
    // The new position lasts only while the box is its window's focus widget; otherwise
    // CaixaDeTexto answers the change by returning to 0.
    void setCursorPosition(int posicao) override { caixa()->setCursorPosition(posicao); }
    int selectionCount() const override { return caixa()->hasSelectedText() ? 1 : 0; }
    void selection(int indice, int* inicio, int* fim) const override
    {
        *inicio = *fim = 0;
        if (indice != 0 || !caixa()->hasSelectedText())
            return;
        *inicio = caixa()->selectionStart();
        *fim = caixa()->selectionEnd();
    }
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int) override { caixa()->deselect(); }
    void setSelection(int, int inicio, int fim) override { caixa()->setSelection(inicio, fim - inicio); }
    void scrollToSubstring(int, int fim) override { caixa()->setCursorPosition(fim); }
    int offsetAtPoint(const QPoint& ponto) const override { return caixa()->cursorPositionAt(caixa()->mapFromGlobal(ponto)); }

    // Sem rolagem: a posição do caractere a partir da margem do texto.
    QRect characterRect(int posicao) const override
    {
        const QFontMetrics metricas(caixa()->font());
        const QString texto = caixa()->text();
        const QRect area = caixa()->contentsRect().marginsRemoved(caixa()->textMargins());
        const int x = area.left() + metricas.horizontalAdvance(texto.left(posicao));
        // Past the last character, as at position 3 of "Ana", there is nothing to measure, so the
        // rectangle is one pixel wide.
        const int largura = posicao < texto.size() ? metricas.horizontalAdvance(texto.at(posicao)) : 1;
        return QRect(caixa()->mapToGlobal(QPoint(x, area.top())), QSize(largura, area.height()));
    }

    // O leitor de tela pede a posição do cursor como -2.
    QString textBeforeOffset(int posicao, QAccessible::TextBoundaryType tipo, int* inicio, int* fim) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(noCursor(posicao), tipo, inicio, fim);
    }
    QString textAfterOffset(int posicao, QAccessible::TextBoundaryType tipo, int* inicio, int* fim) const override
    {
        return QAccessibleTextInterface::textAfterOffset(noCursor(posicao), tipo, inicio, fim);
    }
    QString textAtOffset(int posicao, QAccessible::TextBoundaryType tipo, int* inicio, int* fim) const override
    {
        return QAccessibleTextInterface::textAtOffset(noCursor(posicao), tipo, inicio, fim);
    }

    // ---- Edição: pela regra da caixa, e nada se ela estiver trancada ----
    void deleteText(int inicio, int fim) override { trocarTexto(caixa()->text().remove(inicio, fim - inicio)); }
    void insertText(int posicao, const QString& texto) override { trocarTexto(caixa()->text().insert(posicao, texto)); }
    void replaceText(int inicio, int fim, const QString& texto) override
    {
        // text() returns a copy, so the box stays untouched until trocarTexto accepts the result:
        // replacing 1 to 3 of "Ana" with "lo" offers "Alo".
        trocarTexto(caixa()->text().replace(inicio, fim - inicio, texto));
    }

private:
    CaixaDeTexto* caixa() const { return static_cast<CaixaDeTexto*>(widget()); }
    int noCursor(int posicao) const { return posicao == -2 ? cursorPosition() : posicao; }

    void trocarTexto(QString texto)
    {
        // QLineEdit's read-only mode stops the user's typing but not setText, so the lock has to
        // be checked here.
        if (caixa()->isReadOnly())
            return;
        int posicao = 0;
        // Only Acceptable passes, so a half-finished Intermediate text is refused too. validate
        // may rewrite its argument, hence the parameter by value; without a validator every text
        // enters.
        if (const QValidator* regra = caixa()->validator(); regra && regra->validate(texto, posicao) != QValidator::Acceptable)
            return;
        caixa()->setText(texto);
    }
};

QAccessibleInterface* acessivelDaCaixa(const QString&, QObject* objeto)
{
    // CaixaDeTexto has no Q_OBJECT, so the class name Qt passes cannot tell it from a QLineEdit;
    // the C++ type decides.
    if (auto* caixa = dynamic_cast<CaixaDeTexto*>(objeto))
        return new CaixaDeTextoAcessivel(caixa);
    return nullptr;
}

}

void instalarCaixaDeTextoAcessivel()
{
    // The initializer of a static runs on the first call only, so later boxes do not install the
    // factory again.
    [[maybe_unused]] static const bool instalada = (QAccessible::installFactory(acessivelDaCaixa), true);
}
