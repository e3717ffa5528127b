// Montagem da mesa de teste e gravação dos arquivos de exemplo.
#include "mesa.h"

#include "armacao.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "ui/form1.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

// Sets up the game window on virtual time and temporary files, and drives it by clicks and keys.
// The constructor writes the files, abrir or abrirPelaAbertura creates the window, and the phases
// build on one another: digitando calls decidindo, which calls naVezDe, which opens the window if
// there is none. The state setters go through Armacao and dereference the window, so they need it
// open first. An empty word list writes no word file.
Mesa::Mesa(const std::vector<Palavra>& palavras, const std::array<std::string, 5>& nomes)
{
    if (!palavras.empty())
        gravarPalavras(arquivoDePalavras(), palavras);
    gravarBytes(arquivoDeNomes(), registroDeNomes(nomes));
}

namespace {

void ativar(QWidget* janela)
{
    QApplication::setActiveWindow(janela);
    if (!QTest::qWaitForWindowActive(janela))
        throw std::runtime_error("a janela não ficou ativa");
}

}

// As falhas de arquivo ficam anotadas em vez de irem a uma caixa de mensagem.
void Mesa::ouvirFalhas(Form2& jogo)
{
    jogo.aoFalharArquivoDeNomes = [this](const QString& m) { falhasDeNomes << m; };
    jogo.aoFaltarPalavras = [this](const QString& m) { faltasDePalavras << m; };
}

void Mesa::abrir()
{
    janela = std::make_unique<Form2>(
        Ambiente{tempo, aleatorio, bipe, areaDeTrabalho, anunciador, arquivoDeNomes(), arquivoDePalavras(),
                 palavrasInstaladas});
    // Connected before carregar, so that failures met while loading are recorded too.
    ouvirFalhas(*janela);
    janela->carregar();
    janela->show();
    ativar(janela.get());
    processar();
}

// A abertura carrega o jogo antes de entregá-lo: as falhas de arquivo são as da janela,
// por isso o arquivo de nomes tem de estar são aqui.
void Mesa::abrirPelaAbertura(const std::function<void(Form1&)>& apertarOk)
{
    Form1 abertura(Ambiente{tempo, aleatorio, bipe, areaDeTrabalho, anunciador, arquivoDeNomes(), arquivoDePalavras()});
    abertura.carregar();
    abertura.show();
    ativar(&abertura);
    processar();
    // Drops requests made while the opening was loading, so that back() below is one that came
    // with apertarOk.
    areaDeTrabalho.pedidos.clear();
    apertarOk(abertura);
    auto* jogo = areaDeTrabalho.pedidos.empty() ? nullptr : dynamic_cast<Form2*>(areaDeTrabalho.pedidos.back().janela);
    if (!jogo)
        throw std::runtime_error("o OK da abertura não abriu o jogo");
    // janela takes ownership next; if closing also deleted the window, the unique_ptr would delete
    // it a second time.
    jogo->setAttribute(Qt::WA_DeleteOnClose, false);
    janela.reset(jogo);
    ouvirFalhas(*jogo);
    processar();
    ativar(janela.get());
    processar();
}

void Mesa::fechar()
{
    janela.reset();
    processar();
}

void Mesa::desfocar(double segundos)
{
    QWidget outra;
    outra.setGeometry(700, 0, 100, 100);
    outra.show();
    ativar(&outra);
    // Time passes while the other window is active, so the game goes through the whole interval
    // without focus.
    avancar(segundos);
    outra.close();
    ativar(janela.get());
    processar();
}

void Mesa::jogar()
{
    c().botaoJogar->click();
    processar();
}

void Mesa::primeiroJogador(int jogador)
{
    Armacao::primeiroJogador(p(), jogador);
}

void Mesa::jogadorDaVez(int jogador)
{
    Armacao::jogadorDaVez(p(), jogador);
}

void Mesa::comErros(int jogador, int erros)
{
    Armacao::comErros(p(), jogador, erros);
}

void Mesa::pistaDevida()
{
    // One second ago: at 100 the mark becomes 99, already past when the clock next ticks.
    pistaMarcadaPara(-1);
}

void Mesa::pistaMarcadaPara(double segundos)
{
    // The cast drops the fraction: at 10.5, with 2 seconds, the mark is 12 and not 12.5.
    Armacao::pistaMarcadaPara(p(), static_cast<std::int32_t>(tempo.agora() + segundos));
}

void Mesa::ultimoSegundo()
{
    Armacao::contagem(p(), 0);
}

void Mesa::piscando(double segundos)
{
    Armacao::piscando(p(), tempo.agora() + segundos);
}

void Mesa::palavraCompleta()
{
    Armacao::palavraCompleta(p());
}

void Mesa::fimDeJogo()
{
    Armacao::fimDeJogo(p());
}

void Mesa::revelandoAResposta()
{
    p().setMostrarResposta(true);
}

void Mesa::naVezDe(int jogador)
{
    if (!janela)
        abrir();
    primeiroJogador(jogador);
    jogar();
    // The right turn is not enough: the letter strip must also be enabled, since decidindo types
    // into it next.
    if (p().estado().jogadorAtual != jogador || !c().faixaDeLetras->isEnabled())
        throw std::logic_error("a partida não começou na vez do jogador " + std::to_string(jogador));
}

void Mesa::decidindo(int jogador)
{
    naVezDe(jogador);
    // Takes the letter from the word in play, C for CASA, so the guess is right whichever word was
    // drawn.
    QTest::keyClick(c().faixaDeLetras, static_cast<char>(p().estado().palavra[0].toLatin1()));
    if (!c().botaoDigitar->isEnabled())
        throw std::logic_error("a primeira letra não levou à decisão");
}

void Mesa::digitando(int jogador)
{
    decidindo(jogador);
    c().botaoDigitar->click();
    processar();
    if (!c().caixaDaPalavra->hasFocus())
        throw std::logic_error("a caixa da palavra não ficou com o foco");
}

void Mesa::processar()
{
    // Delivers the events already posted, then lets the loop handle what is pending, so a test
    // sees the effects before its next line.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Mesa::avancar(double segundos)
{
    tempo.avancar(segundos);
    processar();
}
