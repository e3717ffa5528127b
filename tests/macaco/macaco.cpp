// Cliques, teclas, barra e tempo ao acaso, como os daria uma criança diante do jogo.
#include "macaco.h"

#include "data/arquivopalavras.h"
#include "mesa.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "ui/form1.h"
#include "ui/leiaute.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyleHints>
#include <QTest>
#include <QTimerEvent>
#include <sstream>
#include <utility>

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
    const std::pair<const QWidget*, const char*> nomes[]
        = {{c.botaoDigitar, "botaoDigitar"},   {c.botaoContinuar, "botaoContinuar"}, {c.botaoJogar, "botaoJogar"},
           {c.faixaDeLetras, "faixaDeLetras"}, {c.caixaDaPalavra, "caixaDaPalavra"}, {c.caixaDaPista, "caixaDaPista"},
           {c.velocidade, "velocidade"},       {mesa.janela.get(), "janela"}};
    for (const auto& [controle, nome] : nomes)
        if (w == controle)
            return nome;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        if (w == c.caixasDeNome[i])
            return "caixasDeNome(" + std::to_string(i) + ")";
        if (w == c.caixasDoBoneco[i])
            return "caixasDoBoneco(" + std::to_string(i) + ")";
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

Macaco::Macaco(Mesa& mesa, unsigned semente, std::string banco)
    : mesa_(mesa), sorte_(semente), banco_(std::move(banco))
{
    gravarPalavras(banco_);
}

std::string Macaco::proximoEvento()
{
    continuouEspera_ = false;
    recomecou_ = false;
    // O programa de verdade já teria saído com a mensagem: quem joga o abre de novo.
    if (!mesa_.falhasDeNomes.isEmpty())
        return recomecar("o programa saiu pela falha do arquivo de nomes");
    if (esperaPendente_ > 0) {
        continuouEspera_ = true;
        return continuarEspera();
    }
    return sortearEvento();
}

std::string Macaco::sortearEvento()
{
    enum {
        Clique, DuploClique, Letra, Acento, Digito, Enter, Apagar, Tab, Atalho, Palavra, Barra, Espera,
        Espaco, Esc, Edicao, Colar, Desfocar, Fechar, Quebrar, Consertar
    };
    static const double pesos[] = {14, 9, 22, 4, 3, 6, 3, 3, 5, 3, 2, 20, 3, 2, 4, 2, 1, 0.6, 0.4, 0.8};
    std::discrete_distribution<int> tipo(std::begin(pesos), std::end(pesos));
    static const QString acentos[] = {"é", "ç", "É", "ã", "ñ", "ß", "😀", "Ł"};
    static const int digitos[] = {Qt::Key_0, Qt::Key_1, Qt::Key_7, Qt::Key_9};
    switch (tipo(sorte_)) {
    case Clique: return clicar(false);
    case DuploClique: return clicar(true);
    case Letra: return teclarLetra();
    case Acento: return teclarTexto(acentos[entre(0, std::size(acentos) - 1)]);
    case Digito: return teclar(digitos[entre(0, 3)], "dígito");
    case Enter: return teclar(Qt::Key_Return, "Enter");
    case Apagar: return teclar(Qt::Key_Backspace, "Backspace");
    case Tab: return chance(0.7) ? teclar(Qt::Key_Tab, "Tab") : teclar(Qt::Key_Backtab, "Shift+Tab", Qt::ShiftModifier);
    case Atalho: return atalho();
    case Palavra: return digitarAPalavra();
    case Barra: return moverBarra();
    case Espaco: return teclar(Qt::Key_Space, "Espaço");
    case Esc: return teclar(Qt::Key_Escape, "Esc");
    case Edicao: return editar();
    case Colar: return colar();
    case Desfocar: return desfocar();
    case Fechar: return recomecar("fecha o jogo");
    case Quebrar: return quebrarArquivo();
    case Consertar: return consertarArquivos();
    default: return esperar();
    }
}

std::string Macaco::clicar(bool duplo)
{
    Form2* janela = mesa_.janela.get();
    const Controles& c = mesa_.c();
    // Metade dos cliques vai a qualquer ponto; a outra, a um dos controles, mais à faixa no duplo.
    const QRect alvos[] = {c.botaoDigitar->geometry(),
                           c.botaoContinuar->geometry(),
                           c.botaoJogar->geometry(),
                           c.faixaDeLetras->geometry(),
                           c.faixaDeLetras->geometry(),
                           c.caixaDaPalavra->geometry(),
                           c.caixaDaPista->geometry(),
                           c.velocidade->geometry(),
                           c.caixasDeNome[entre(0, Regras::Jogadores - 1)]->geometry(),
                           Leiaute::naColuna(Leiaute::Forca, entre(0, Regras::Jogadores - 1))};
    QRect area(0, 0, Largura, Altura);
    if (duplo && chance(0.6))
        area = c.faixaDeLetras->geometry();
    else if (chance(0.5))
        area = alvos[entre(0, std::size(alvos) - 1)];
    const QPoint ponto(entre(area.left(), area.right()), entre(area.top(), area.bottom()));

    // O alvo é achado de novo depois do primeiro clique: ele pode ter escondido o controle,
    // e um controle escondido não recebe clique de verdade.
    const auto alvoNoPonto = [&] {
        QWidget* w = janela->childAt(ponto);
        return w ? w : janela;
    };
    QWidget* alvo = alvoNoPonto();
    QPoint local = alvo->mapFrom(janela, ponto);
    QMouseEvent movimento(QEvent::MouseMove, QPointF(local), QPointF(alvo->mapToGlobal(local)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &movimento);
    QTest::mouseClick(alvo, Qt::LeftButton, {}, local);
    if (duplo) {
        mesa_.processar();
        alvo = alvoNoPonto();
        local = alvo->mapFrom(janela, ponto);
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
    const QString& palavra = mesa_.p().estado().palavra;
    if (!palavra.isEmpty() && chance(0.35))
        letra = palavra.at(entre(0, static_cast<int>(palavra.size()) - 1)).toLatin1();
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

std::string Macaco::teclar(int tecla, const char* nomeDaTecla, Qt::KeyboardModifiers modificadores)
{
    QWidget* foco = focoAtual(mesa_);
    const std::string nome = nomeDoControle(mesa_, foco);
    QTest::keyClick(foco, static_cast<Qt::Key>(tecla), modificadores);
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
    for (QPushButton* botao : {c.botaoDigitar, c.botaoContinuar, c.botaoJogar}) {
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
    if (!c.caixaDaPalavra->isEnabled() || !c.caixaDaPalavra->hasFocus())
        return teclarLetra();
    QString palavra = mesa_.p().estado().palavra.toLower();
    if (!palavra.isEmpty() && chance(0.3))
        palavra[entre(0, static_cast<int>(palavra.size()) - 1)] = QChar('a' + entre(0, 25));
    for (const QChar letra : std::as_const(palavra))
        QTest::keyClick(c.caixaDaPalavra, letra.toLatin1());
    const bool confirma = chance(0.7);
    if (confirma)
        QTest::keyClick(c.caixaDaPalavra, Qt::Key_Return);
    mesa_.processar();
    return "digita " + palavra.toStdString() + (confirma ? " e Enter" : "");
}

std::string Macaco::moverBarra()
{
    QSlider* barra = mesa_.c().velocidade;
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
    esperaPendente_ = std::uniform_real_distribution<double>(0.0, ate)(sorte_);
    std::ostringstream s;
    s << "espera " << esperaPendente_ << " s; " << continuarEspera();
    return s.str();
}

// Meio segundo por vez: menos que um tique do relógio da vez e que um quadro da animação,
// para que cada erro e cada passagem de vez apareçam sozinhos entre duas conferências.
std::string Macaco::continuarEspera()
{
    const double passo = std::min(esperaPendente_, 0.5);
    esperaPendente_ -= passo;
    mesa_.avancar(passo);
    std::ostringstream s;
    s << "passam " << passo << " s";
    return s.str();
}

// Setas, Home, End e Delete, às vezes com Shift, onde estiver o foco.
std::string Macaco::editar()
{
    static const std::pair<Qt::Key, const char*> teclas[] = {
        {Qt::Key_Left, "Esquerda"}, {Qt::Key_Right, "Direita"}, {Qt::Key_Up, "Acima"}, {Qt::Key_Down, "Abaixo"},
        {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"},       {Qt::Key_Delete, "Delete"}};
    const auto& [tecla, nome] = teclas[entre(0, std::size(teclas) - 1)];
    const bool shift = chance(0.3);
    return teclar(tecla, shift ? (std::string("Shift+") + nome).c_str() : nome,
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
}

// Cola o que houver na área de transferência, de palavras certas a emojis.
std::string Macaco::colar()
{
    static const QString textos[] = {"CASA", "casa", "ÁGUA", "a😀", "Ł中Ω", "  ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Zé\t"};
    const QString texto = textos[entre(0, std::size(textos) - 1)];
    QApplication::clipboard()->setText(texto);
    const bool ctrlV = chance(0.6);
    const std::string descricao = (ctrlV ? "Ctrl+V" : "Shift+Insert") + std::string(" de ") + texto.toStdString();
    return teclar(ctrlV ? Qt::Key_V : Qt::Key_Insert, descricao.c_str(),
                  ctrlV ? Qt::ControlModifier : Qt::ShiftModifier);
}

std::string Macaco::desfocar()
{
    const double segundos = std::uniform_real_distribution<double>(0.0, 0.5)(sorte_);
    mesa_.desfocar(segundos);
    std::ostringstream s;
    s << "outra janela toma o foco por " << segundos << " s";
    return s.str();
}

// Fecha o jogo e o abre de novo, ora direto, ora pela abertura; às vezes como na primeira
// vez, sem arquivo de nomes. O arquivo de nomes volta são: a abertura não sabe lidar com falha.
std::string Macaco::recomecar(const std::string& motivo)
{
    std::string descricao = motivo + "; ";
    consertarNomes();
    mesa_.fechar();
    mesa_.falhasDeNomes.clear();
    mesa_.faltasDePalavras.clear();
    esperaPendente_ = 0;
    recomecou_ = true;
    if (chance(0.2)) {
        std::filesystem::remove(mesa_.arquivoDeNomes());
        descricao += "sem arquivo de nomes; ";
    }
    if (chance(0.5)) {
        mesa_.abrir();
        if (chance(0.3))
            mesa_.revelandoAResposta();
        return descricao + "abre o jogo";
    }
    const bool escondido = chance(0.3);
    const int jeito = entre(0, 3);
    static const char* jeitos[] = {"Enter", "Espaço", "Alt+O", "clique"};
    mesa_.abrirPelaAbertura([&](Form1& abertura) {
        if (escondido)
            QTest::mouseClick(&abertura, Qt::LeftButton, {}, Leiaute::PontoEscondido.center());
        switch (jeito) {
        case 0: QTest::keyClick(abertura.botaoOk(), Qt::Key_Return); break;
        case 1: QTest::keyClick(abertura.botaoOk(), Qt::Key_Space); break;
        case 2: QTest::keyClick(abertura.botaoOk(), Qt::Key_O, Qt::AltModifier); break;
        default: QTest::mouseClick(abertura.botaoOk(), Qt::LeftButton); break;
        }
        vencerTemporizadoresReais(abertura.botaoOk());
    });
    return descricao + "abre pela abertura" + (escondido ? " com a resposta à mostra" : "") + " com " + jeitos[jeito];
}

// No meio do jogo o arquivo de palavras some ou se estraga, ou o de nomes vira uma pasta.
std::string Macaco::quebrarArquivo()
{
    switch (entre(0, 3)) {
    case 0:
        std::filesystem::remove(mesa_.arquivoDePalavras());
        arquivos_.palavrasQuebradas = true;
        return "apaga o arquivo de palavras";
    case 1:
        gravarPalavras(banco_.substr(0, 300));
        arquivos_.palavrasQuebradas = true;
        return "corta o arquivo de palavras no meio do primeiro registro";
    case 2:
        gravarPalavras(Arquivos::codificarRegistro({"casa", "casa", "Pista", "Pista", "Pista"}));
        arquivos_.palavrasQuebradas = true;
        return "deixa o arquivo de palavras sem palavra jogável";
    default:
        if (arquivos_.nomesQuebrados)
            return consertarArquivos();
        nomesGuardados_ = lerBytes(mesa_.arquivoDeNomes());
        std::filesystem::remove(mesa_.arquivoDeNomes());
        std::filesystem::create_directory(mesa_.arquivoDeNomes());
        arquivos_.nomesQuebrados = true;
        return "troca o arquivo de nomes por uma pasta";
    }
}

std::string Macaco::consertarArquivos()
{
    if (!arquivos_.palavrasQuebradas && !arquivos_.nomesQuebrados)
        return esperar();
    if (arquivos_.palavrasQuebradas)
        gravarPalavras(banco_);
    arquivos_.palavrasQuebradas = false;
    consertarNomes();
    mesa_.faltasDePalavras.clear();
    return "conserta os arquivos";
}

void Macaco::consertarNomes()
{
    if (!arquivos_.nomesQuebrados)
        return;
    std::filesystem::remove_all(mesa_.arquivoDeNomes());
    gravarBytes(mesa_.arquivoDeNomes(), nomesGuardados_);
    arquivos_.nomesQuebrados = false;
}

void Macaco::gravarPalavras(const std::string& bytes)
{
    gravarBytes(mesa_.arquivoDePalavras(), bytes);
    arquivos_.palavrasEscritasEm = std::filesystem::last_write_time(mesa_.arquivoDePalavras());
}
