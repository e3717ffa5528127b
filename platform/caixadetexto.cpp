// A tecla trocada pelo jogo chega à caixa como se tivesse sido digitada assim.
#include "platform/caixadetexto.h"

#include "platform/caixadetextoacessivel.h"
#include "platform/foco.h"
#include "platform/teclado.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

// Sem o foco, a caixa mostra o começo do texto e nenhuma seleção: o Qt deixaria o cursor no fim do que
// foi posto ou digitado, e um nome comprido apareceria cortado no começo; um arrasto do mouse segue
// selecionando e rolando a caixa depois que o jogo devolveu o foco a outro controle. Quem vale é o foco
// da própria janela: sem gerenciador de janelas ela pode receber teclas sem estar ativa, e o que se
// digita segue em ordem.
CaixaDeTexto::CaixaDeTexto(QWidget* pai) : QLineEdit(pai)
{
    instalarCaixaDeTextoAcessivel();
    connect(this, &QLineEdit::textChanged, this, &CaixaDeTexto::mostrarOComecoSemFoco);
    connect(this, &QLineEdit::selectionChanged, this, &CaixaDeTexto::mostrarOComecoSemFoco);
    connect(this, &QLineEdit::cursorPositionChanged, this, &CaixaDeTexto::mostrarOComecoSemFoco);
}

void CaixaDeTexto::mostrarOComecoSemFoco()
{
    if (window()->focusWidget() != this)
        mostrarOComeco();
}

void CaixaDeTexto::mostrarOComeco()
{
    if (hasSelectedText())
        deselect();
    if (cursorPosition() != 0)
        setCursorPosition(0);
}

void CaixaDeTexto::keyPressEvent(QKeyEvent* evento)
{
    const int codigo = codigoDaTecla(evento);
    if (codigo < 0 || !aoTeclar) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    teclar(static_cast<char32_t>(codigo), evento);
}

// Uma tecla morta (~ e depois a) ou um método de entrada entregam o caractere composto aqui, não
// como tecla: cada caractere do texto confirmado passa pelo jogo como se tivesse sido digitado.
// O texto em composição só aparece, não entra na caixa.
void CaixaDeTexto::inputMethodEvent(QInputMethodEvent* evento)
{
    if (!aoTeclar || evento->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(evento);
        return;
    }
    QInputMethodEvent composicao(evento->preeditString(), evento->attributes());
    QLineEdit::inputMethodEvent(&composicao);
    for (const uint caractere : evento->commitString().toUcs4())
        if (isEnabled() && !isReadOnly())
            teclar(static_cast<char32_t>(caractere), nullptr);
}

void CaixaDeTexto::teclar(char32_t original, QKeyEvent* evento)
{
    const char32_t caractere = maiusculas_ ? QChar::toUpper(original) : original;
    if (aoTeclar(caractere))
        return;
    if (evento && caractere == original) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    QKeyEvent trocada(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&caractere, 1));
    QLineEdit::keyPressEvent(&trocada);
}

// O Tab leva o cursor ao começo, sem selecionar tudo: o Qt poria o cursor no fim da seleção, e um nome
// comprido apareceria rolado até o fim.
void CaixaDeTexto::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)
        mostrarOComeco();
}

// A janela que perde a ativação continua com a caixa como foco dela; a caixa mostra o começo assim mesmo.
void CaixaDeTexto::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    deixarFocoAJanelaSeDesabilitado(this);
    mostrarOComeco();
    if (aoPerderFoco)
        aoPerderFoco();
}

bool CaixaDeTexto::focusNextPrevChild(bool proximo)
{
    return guardarFocoDesabilitado(this) || QLineEdit::focusNextPrevChild(proximo);
}

// O cursor da caixa focada para de piscar quando ela é desabilitada e volta quando ela é habilitada.
void CaixaDeTexto::changeEvent(QEvent* evento)
{
    QLineEdit::changeEvent(evento);
    if (evento->type() != QEvent::EnabledChange || window()->focusWidget() != this)
        return;
    QFocusEvent foco(isEnabled() ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    if (isEnabled())
        QLineEdit::focusInEvent(&foco);
    else
        QLineEdit::focusOutEvent(&foco);
}
