// Cliques, teclas, barra e tempo ao acaso, como os daria uma criança diante do jogo.
#include "macaco.h"

#include "mesa.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyleHints>
#include <QTest>
#include <QTimerEvent>
#include <sstream>

namespace {

constexpr int Largura = 638;
constexpr int Altura = 460;

QWidget* focoAtual(Mesa& mesa)
{
    QWidget* foco = QApplication::focusWidget();
    return foco ? foco : mesa.janela.get();
}

std::string nomeDoControle(Mesa& mesa, const QWidget* w)
{
    const Controles& c = mesa.c();
    const std::pair<const QWidget*, const char*> nomes[] = {
        {c.Command1, "Command1"}, {c.Command2, "Command2"}, {c.Command3, "Command3"}, {c.Picture1, "Picture1"},
        {c.Text2, "Text2"},       {c.Text3, "Text3"},       {c.Slider1, "Slider1"},   {mesa.janela.get(), "Form2"}};
    for (const auto& [controle, nome] : nomes)
        if (w == controle)
            return nome;
    for (int i = 0; i < 5; ++i) {
        if (w == c.Text1[i])
            return "Text1(" + std::to_string(i) + ")";
        if (w == c.Picture3[i])
            return "Picture3(" + std::to_string(i) + ")";
    }
    return w->metaObject()->className();
}

// Dispara já os temporizadores de tempo real do controle: o desfecho que eles dariam
// chega sem depender do relógio da máquina, e a sequência continua reproduzível.
void vencerTemporizadoresReais(QWidget* controle)
{
    const auto temporizadores = QAbstractEventDispatcher::instance()->registeredTimers(controle);
    for (const auto& temporizador : temporizadores) {
        QTimerEvent evento(temporizador.timerId);
        QApplication::sendEvent(controle, &evento);
    }
}

}

std::string Macaco::proximoEvento()
{
    enum { Clique, DuploClique, Letra, Acento, Digito, Enter, Apagar, Tab, Atalho, Palavra, Barra, Espera };
    static const double pesos[] = {14, 9, 22, 4, 3, 6, 3, 3, 5, 3, 2, 20};
    std::discrete_distribution<int> tipo(std::begin(pesos), std::end(pesos));
    static const QString acentos[] = {"é", "ç", "É", "ã", "ñ", "ß"};
    static const int digitos[] = {Qt::Key_0, Qt::Key_1, Qt::Key_7, Qt::Key_9};
    switch (tipo(sorte_)) {
    case Clique: return clicar(false);
    case DuploClique: return clicar(true);
    case Letra: return teclarLetra();
    case Acento: return teclarTexto(acentos[entre(0, 5)]);
    case Digito: return teclar(digitos[entre(0, 3)], "dígito");
    case Enter: return teclar(Qt::Key_Return, "Enter");
    case Apagar: return teclar(Qt::Key_Backspace, "Backspace");
    case Tab: return chance(0.7) ? teclar(Qt::Key_Tab, "Tab") : teclar(Qt::Key_Backtab, "Shift+Tab", true);
    case Atalho: return atalho();
    case Palavra: return digitarAPalavra();
    case Barra: return moverBarra();
    default: return esperar();
    }
}

std::string Macaco::clicar(bool duplo)
{
    Form2* janela = mesa_.janela.get();
    const Controles& c = mesa_.c();
    // Metade dos cliques vai a qualquer ponto; a outra, a um dos controles, mais à faixa no duplo.
    const QRect alvos[] = {c.Command1->geometry(), c.Command2->geometry(), c.Command3->geometry(),
                           c.Picture1->geometry(), c.Picture1->geometry(), c.Text2->geometry(),
                           c.Text3->geometry(),    c.Slider1->geometry(),  c.Text1[entre(0, 4)]->geometry(),
                           QRect(32 + 112 * entre(0, 4), 176, 112, 160)};
    QRect area(0, 0, Largura, Altura);
    if (duplo && chance(0.6))
        area = c.Picture1->geometry();
    else if (chance(0.5))
        area = alvos[entre(0, std::size(alvos) - 1)];
    const QPoint ponto(entre(area.left(), area.right()), entre(area.top(), area.bottom()));

    QWidget* alvo = janela->childAt(ponto);
    if (!alvo)
        alvo = janela;
    const QPoint local = alvo->mapFrom(janela, ponto);
    QMouseEvent movimento(QEvent::MouseMove, QPointF(local), QPointF(alvo->mapToGlobal(local)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &movimento);
    QTest::mouseClick(alvo, Qt::LeftButton, {}, local);
    if (duplo) {
        QTest::mouseDClick(alvo, Qt::LeftButton, {}, local);
        QTest::mouseRelease(alvo, Qt::LeftButton, {}, local);
        // O clique triplo de uma caixa de texto depende do relógio da máquina.
        if (qobject_cast<QLineEdit*>(alvo))
            vencerTemporizadoresReais(alvo);
    }
    mesa_.processar();
    std::ostringstream s;
    s << (duplo ? "duplo clique" : "clique") << " em (" << ponto.x() << "," << ponto.y() << ") sobre "
      << nomeDoControle(mesa_, alvo);
    return s.str();
}

std::string Macaco::teclarLetra()
{
    char letra = static_cast<char>('A' + entre(0, 25));
    // Um terço das vezes, uma letra da palavra, para que palavras se completem.
    const QString& palavra = mesa_.p().Palavra;
    if (!palavra.isEmpty() && chance(0.35))
        letra = palavra.at(entre(0, palavra.size() - 1)).toLatin1();
    if (chance(0.5))
        letra = static_cast<char>(letra - 'A' + 'a');
    QWidget* foco = focoAtual(mesa_);
    const std::string nome = nomeDoControle(mesa_, foco);
    QTest::keyClick(foco, letra);
    mesa_.processar();
    return std::string("tecla ") + letra + " em " + nome;
}

std::string Macaco::teclarTexto(const QString& texto)
{
    QWidget* foco = focoAtual(mesa_);
    const std::string nome = nomeDoControle(mesa_, foco);
    QKeyEvent aperto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texto);
    QApplication::sendEvent(foco, &aperto);
    QKeyEvent soltura(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, texto);
    QApplication::sendEvent(foco, &soltura);
    mesa_.processar();
    return "tecla " + texto.toStdString() + " em " + nome;
}

std::string Macaco::teclar(int tecla, const char* nomeDaTecla, bool comShift)
{
    QWidget* foco = focoAtual(mesa_);
    const std::string nome = nomeDoControle(mesa_, foco);
    QTest::keyClick(foco, static_cast<Qt::Key>(tecla), comShift ? Qt::ShiftModifier : Qt::NoModifier);
    mesa_.processar();
    return std::string(nomeDaTecla) + " em " + nome;
}

// O atalho de um QPushButton comum só aperta o botão e clica 100 ms depois; se um botão
// ficar apertado, o macaco deixa esses 100 ms correrem nos relógios do jogo antes do clique.
std::string Macaco::atalho()
{
    static const Qt::Key teclas[] = {Qt::Key_D, Qt::Key_C, Qt::Key_J, Qt::Key_D, Qt::Key_C, Qt::Key_J, Qt::Key_P};
    const Qt::Key tecla = teclas[entre(0, std::size(teclas) - 1)];
    QWidget* foco = focoAtual(mesa_);
    std::string descricao = std::string("Alt+") + char(tecla) + " em " + nomeDoControle(mesa_, foco);
    QTest::keyClick(foco, tecla, Qt::AltModifier);
    const Controles& c = mesa_.c();
    for (QPushButton* botao : {c.Command1, c.Command2, c.Command3}) {
        if (!botao->isDown())
            continue;
        descricao += " aperta " + nomeDoControle(mesa_, botao);
        mesa_.avancar(0.1);
        vencerTemporizadoresReais(botao);
    }
    mesa_.processar();
    return descricao;
}

// Quem sabe a palavra (ou quase) a digita inteira, e às vezes confirma com Enter.
std::string Macaco::digitarAPalavra()
{
    const Controles& c = mesa_.c();
    if (!c.Text2->isEnabled() || !c.Text2->hasFocus())
        return teclarLetra();
    QString palavra = mesa_.p().Palavra.toLower();
    if (!palavra.isEmpty() && chance(0.3))
        palavra[entre(0, palavra.size() - 1)] = QChar('a' + entre(0, 25));
    for (const QChar letra : palavra)
        QTest::keyClick(c.Text2, letra.toLatin1());
    const bool confirma = chance(0.7);
    if (confirma)
        QTest::keyClick(c.Text2, Qt::Key_Return);
    mesa_.processar();
    return "digita " + palavra.toStdString() + (confirma ? " e Enter" : "");
}

std::string Macaco::moverBarra()
{
    QSlider* barra = mesa_.c().Slider1;
    if (!barra->isEnabled())
        return esperar();
    const int valor = entre(0, 10);
    barra->setValue(valor);
    mesa_.processar();
    return "barra em " + std::to_string(valor);
}

// Passos curtos na maior parte, às vezes o bastante para estourar a vez.
std::string Macaco::esperar()
{
    const double ate = chance(0.7) ? 1.5 : chance(0.8) ? 8.0 : 45.0;
    const double segundos = std::uniform_real_distribution<double>(0.0, ate)(sorte_);
    mesa_.avancar(segundos);
    std::ostringstream s;
    s << "espera " << segundos << " s";
    return s.str();
}
