// zelvo-roda: uma partida jogada por uma roda de amigos no X, uma jogadora cega entre os que veem. Lê a
// janela do jogo 25 vezes por segundo, lê o registro do Orca enquanto ele escreve e tecla por cada jogador
// (XTest) quando ele teclaria. Grava na pasta de saída o que o zelvo-ouvido mede.
// Uso: zelvo-roda --janela ID --figuras ASSETS --registro ORCA.LOG --saida PASTA --nomes ANA,BIA[,CAIO]
//      --palavra PALAVRA --velocidade V [--semente N] [--curta] [--limite SEGUNDOS]
#include "jogadores.h"
#include "linhadotempo.h"
#include "registrodoorca.h"
#include "tela.h"
#include "voz.h"

#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

using namespace Ouvido;

// Segundos desde a meia-noite local, o relógio do registro do Orca.
double agora()
{
    // CLOCK_REALTIME in local time, not a steady clock, so that these times can be subtracted
    // directly from those Orca writes in its log.
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    tm local{};
    localtime_r(&t.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(t.tv_nsec) / 1e9;
}

void dormir(double segundos)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
}

[[noreturn]] void falhar(const std::string& motivo)
{
    std::cerr << "zelvo-roda: " << motivo << '\n';
    std::exit(2);
}

struct Opcoes {
    Window janela = 0;
    std::string figuras, registro, saida, palavra;
    std::vector<std::string> nomes;
    int velocidade = 3;
    unsigned semente = 1;
    bool curta = false;
    double limite = 1800;
};

Opcoes lerOpcoes(int argc, char** argv)
{
    Opcoes o;
    for (int i = 1; i < argc; ++i) {
        const std::string nome = argv[i];
        // The one option that takes no value, so it is handled before the check that a value
        // follows.
        if (nome == "--curta") {
            o.curta = true;
            continue;
        }
        if (i + 1 >= argc)
            falhar("falta o valor de " + nome);
        const std::string valor = argv[++i];
        // Base 0 accepts the window ID in decimal or as 0x hexadecimal. Text that is not a number
        // makes stoul, stoi or stod throw, and main() turns that into a message and exit code 2.
        if (nome == "--janela")
            o.janela = std::stoul(valor, nullptr, 0);
        else if (nome == "--figuras")
            o.figuras = valor;
        else if (nome == "--registro")
            o.registro = valor;
        else if (nome == "--saida")
            o.saida = valor;
        else if (nome == "--palavra")
            o.palavra = valor;
        else if (nome == "--velocidade")
            o.velocidade = std::stoi(valor);
        else if (nome == "--semente")
            o.semente = static_cast<unsigned>(std::stoul(valor));
        else if (nome == "--limite")
            o.limite = std::stod(valor);
        else if (nome == "--nomes") {
            std::istringstream nomes(valor);
            for (std::string n; std::getline(nomes, n, ',');)
                o.nomes.push_back(n);
        } else {
            falhar("opção desconhecida " + nome);
        }
    }
    // The first name is the blind player's, so at least one sighted player is needed beside her.
    if (!o.janela || o.figuras.empty() || o.registro.empty() || o.saida.empty() || o.palavra.empty() ||
        o.nomes.size() < 2)
        falhar("uso: zelvo-roda --janela ID --figuras ASSETS --registro ORCA.LOG --saida PASTA --nomes ANA,BIA "
               "--palavra PALAVRA --velocidade V [--semente N] [--curta] [--limite SEGUNDOS]");
    return o;
}

Quadro deQImage(const QImage& imagem)
{
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    Quadro q{rgb.width(), rgb.height(), {}};
    // Pixels go in row by row with the alpha byte masked off, the same form fotografar() produces,
    // so figures and screen can be compared for equality.
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            q.pixels.push_back(rgb.pixel(x, y) & 0xFFFFFFU);
    return q;
}

FigurasDaTela lerFiguras(const std::string& pasta)
{
    const QImage urubu(QString::fromStdString(pasta + "/urubu.png"));
    const QImage enforcado(QString::fromStdString(pasta + "/enforcado.png"));
    if (urubu.isNull() || enforcado.isNull())
        falhar("não li urubu.png e enforcado.png em " + pasta);
    // O marcador cobre as 17 linhas de cima da forca: dele, só o que fica acima; do enforcado, o resto.
    return {deQImage(urubu).recorte(0, 0, 96, 79), deQImage(enforcado).recorte(0, 17, 112, 143)};
}

// A área cliente da janela do jogo, na tela.
Quadro fotografar(Display* x, Window janela, int largura, int altura)
{
    int ox = 0, oy = 0;
    Window filho = 0;
    // The position is asked again for each photo, so the window may move during the game. The
    // image comes from the root window, and therefore holds what the screen shows in that area.
    XTranslateCoordinates(x, janela, DefaultRootWindow(x), 0, 0, &ox, &oy, &filho);
    XImage* imagem = XGetImage(x, DefaultRootWindow(x), ox, oy, static_cast<unsigned>(largura),
                               static_cast<unsigned>(altura), AllPlanes, ZPixmap);
    // An empty Quadro tells vigiarTela() that the capture failed; it waits 40 ms and tries again.
    if (!imagem)
        return {};
    Quadro q{largura, altura, {}};
    // The index of the first pixel of the row just past the end is also the number of pixels.
    q.pixels.resize(q.indice(0, altura));
    for (int y = 0; y < altura; ++y)
        for (int i = 0; i < largura; ++i)
            q.pixels[q.indice(i, y)] = XGetPixel(imagem, i, y) & 0xFFFFFFU;
    XDestroyImage(imagem);
    return q;
}

// O que a tela mostrou por último, dividido entre a thread que a lê e a que joga.
struct Vista {
    std::mutex trava;
    Cena cena;
    // Atomic because vigiarTela() tests it in its loop condition without taking trava.
    std::atomic<bool> parar{false};
};

void vigiarTela(Display* x, Window janela, const FigurasDaTela& figuras, const std::string& arquivo, Vista& vista)
{
    std::ofstream saida(arquivo);
    Tela tela;
    while (!vista.parar) {
        // Taken before the capture, so the events carry the time the photo began, not the time its
        // analysis ended.
        const double hora = agora();
        const Quadro foto = fotografar(x, janela, 640, 460);
        if (foto.pixels.empty()) {
            dormir(0.04);
            continue;
        }
        const std::vector<EventoDaTela> eventos = tela.observar(retratar(hora, foto, figuras));
        std::lock_guard guarda(vista.trava);
        for (const EventoDaTela& e : eventos) {
            escreverEventoDaTela(saida, e);
            // Four kinds of event change the shared scene; the others just go to the file, to be
            // measured later.
            if (e.tipo == "vez") {
                vista.cena.vez = e.valor;
                vista.cena.vezDesde = e.hora;
            } else if (e.tipo == "cinza") {
                // The event brings the full set of grey letters, so the mask is rebuilt from zero.
                // "AC" gives bits 0 and 2, that is 5.
                vista.cena.cinzas = 0;
                for (const char letra : e.letras)
                    vista.cena.cinzas |= 1U << (letra - 'A');
            } else if (e.tipo == "palavra") {
                vista.cena.palavraMudouEm = e.hora;
            } else if (e.tipo == "jogar") {
                vista.cena.jogar = e.valor == 1;
            }
        }
        saida.flush();
        // Sleeps what is left of the 40 ms: after 12 ms of work, 28 ms. A photo that took longer
        // is followed by the next one at once.
        const double resto = 0.04 - (agora() - hora);
        if (resto > 0)
            dormir(resto);
    }
}

// Uma tecla como o xdotool a escreve ("alt+c", "F2", "a"), apertada e solta como um usuário.
void teclar(Display* x, Window janela, const std::string& tecla)
{
    std::vector<KeyCode> codigos;
    std::istringstream partes(tecla);
    for (std::string parte; std::getline(partes, parte, '+');) {
        // "alt" and "ctrl" are not X keysym names, so they are mapped by hand to the left-hand
        // keys; the rest goes through XStringToKeysym. A name with no key on this keyboard ends
        // the program.
        const KeySym simbolo = parte == "alt" ? XK_Alt_L : parte == "ctrl" ? XK_Control_L : XStringToKeysym(parte.c_str());
        const KeyCode codigo = simbolo == NoSymbol ? 0 : XKeysymToKeycode(x, simbolo);
        if (!codigo)
            falhar("não sei teclar " + tecla);
        codigos.push_back(codigo);
    }
    // XTest events go to whichever window has the focus, so the focus is given to the game before
    // the first press.
    XSetInputFocus(x, janela, RevertToParent, CurrentTime);
    for (const KeyCode codigo : codigos)
        XTestFakeKeyEvent(x, codigo, True, CurrentTime);
    // Waits until the server has processed the presses, so the 30 ms that follow are time the keys
    // are really held down.
    XSync(x, False);
    dormir(0.03);
    // Released in reverse order: for "alt+c" the letter goes up first, while Alt is still down.
    for (auto codigo = codigos.rbegin(); codigo != codigos.rend(); ++codigo)
        XTestFakeKeyEvent(x, *codigo, False, CurrentTime);
    XSync(x, False);
}

// Each inner list is one turn of the blind player, in order, and its steps are what she does in
// that turn.
std::vector<std::vector<JogadoraCega::Passo>> planoDaCega(bool curta)
{
    using P = JogadoraCega::Passo;
    if (curta)
        return {{P::Certa, P::Passar}, {P::F2, P::Errada}};
    std::vector<std::vector<P>> plano{{P::Certa, P::Passar}, {P::F2, P::Errada}, {P::Recusada, P::Errada},
                                      {P::Certa, P::Digitar}};
    // Depois, letras erradas, com o F2 de três em três vezes.
    for (int vez = 5; vez <= 60; ++vez)
        plano.push_back(vez % 3 == 0 ? std::vector<P>{P::F2, P::Errada} : std::vector<P>{P::Errada});
    return plano;
}

std::vector<JogadorQueVe::Lance> planoDeQuemVe(int coluna, bool curta)
{
    using L = JogadorQueVe::Lance;
    // In the long game just column 1 gets a script; the other sighted players, and all of them in
    // the short game, receive an empty one.
    if (curta || coluna != 1)
        return {};
    // Bia: uma letra certa e passar a vez; na vez seguinte, deixa o tempo acabar.
    return {L::CertaEPassar, L::Esperar};
}

int jogar(int argc, char** argv)
{
    const Opcoes o = lerOpcoes(argc, argv);
    // Must come before any other Xlib call, since two threads use the library. Each thread has its
    // own connection, so photographing the screen and typing do not share one.
    XInitThreads();
    Display* daTela = XOpenDisplay(nullptr);
    Display* doTeclado = XOpenDisplay(nullptr);
    if (!daTela || !doTeclado)
        falhar("sem tela X (DISPLAY)");
    int evento = 0, erro = 0, maior = 0, menor = 0;
    if (!XTestQueryExtension(doTeclado, &evento, &erro, &maior, &menor))
        falhar("a tela não tem a extensão XTEST");
    const FigurasDaTela figuras = lerFiguras(o.figuras);

    {
        // The inner block closes the file before the loop below reopens it in append mode to add
        // the "taxa" line.
        std::ofstream roda(o.saida + "/roda");
        roda << "nomes";
        for (const std::string& nome : o.nomes)
            roda << '\t' << nome;
        roda << "\ncega\t0\nvelocidade\t" << o.velocidade << "\nsemente\t" << o.semente << '\n';
    }
    std::ofstream teclas(o.saida + "/teclas"), eventos(o.saida + "/eventos"), doOrca(o.saida + "/teclas-do-orca");

    Vista vista;
    // The thread holds references to figuras and vista, so both must outlive it; the join at the
    // end of this function ensures that on the normal way out.
    std::thread vigia(vigiarTela, daTela, o.janela, std::cref(figuras), o.saida + "/tela", std::ref(vista));

    std::vector<std::unique_ptr<Jogador>> jogadores;
    // The position in this vector is the player's column: it is the number written to "teclas",
    // and index 0 is the player whose terminou() ends the game.
    jogadores.push_back(std::make_unique<JogadoraCega>(o.nomes[0], o.palavra, planoDaCega(o.curta), o.semente,
                                                       o.curta ? 2 : 0));
    // The column enters the seed so that no two players draw the same sequence: with --semente 1,
    // columns 1 and 2 get 32 and 33.
    for (int coluna = 1; coluna < static_cast<int>(o.nomes.size()); ++coluna)
        jogadores.push_back(std::make_unique<JogadorQueVe>(coluna, o.palavra, planoDeQuemVe(coluna, o.curta),
                                                           o.semente * 31 + static_cast<unsigned>(coluna)));

    std::ifstream registro(o.registro, std::ios::binary);
    if (!registro)
        falhar("não abri o registro do Orca " + o.registro);
    RegistroDoOrca leitor;
    Voz voz;
    std::vector<Evento> falas;
    int taxa = -1;
    const double comeco = agora();
    double fim = 0;  // quando parar: um pouco depois de a jogadora ouvir o fim do jogo
    bool jogoComecou = false;
    double jogarDesde = 0;
    while (fim == 0 || agora() < fim) {
        std::string pedaco(1 << 16, '\0');
        // Reaching the end of the log sets the stream's eof and fail flags. Without clearing them,
        // later reads would return nothing even after Orca had written more.
        registro.clear();
        registro.read(pedaco.data(), static_cast<std::streamsize>(pedaco.size()));
        // A read may bring fewer bytes than asked, or none; gcount tells how many are real, and
        // the rest of the buffer must not reach the reader.
        pedaco.resize(static_cast<std::size_t>(registro.gcount()));
        leitor.ler(pedaco);
        for (const LinhaDoOrca& l : leitor.novas()) {
            // Keys go to their own file and never enter falas, which holds just speech and cuts.
            if (l.tipo == LinhaDoOrca::Tipo::Tecla) {
                doOrca << std::to_string(l.hora) << '\t' << (l.apertada ? "apertada" : "solta") << '\t' << l.texto
                       << '\n';
                continue;
            }
            Evento e{};
            e.hora = l.hora;
            e.corte = l.tipo == LinhaDoOrca::Tipo::Corte;
            if (!e.corte) {
                // The -1 means no speech seen yet: the rate of the first one is recorded for the
                // whole game, while each duration below is measured with that speech's own rate.
                if (taxa < 0) {
                    taxa = l.taxa;
                    std::ofstream(o.saida + "/roda", std::ios::app) << "taxa\t" << taxa << '\n';
                }
                const Duracao d = voz.medir(l.texto, palavrasPorMinuto(l.taxa));
                e.duracao = d.segundos;
                e.fins = d.fins;
                e.eco = l.eco;
                e.texto = l.texto;
            }
            escreverEvento(eventos, e);
            // The list keeps growing from the start of the game, because ouvir() is given the
            // whole history on each pass.
            falas.push_back(e);
        }
        eventos.flush();
        doOrca.flush();

        // The scene is copied under the lock, so the players decide and type on a copy that does
        // not change under them. The time and the heard speech are filled in here; vigiarTela()
        // does not set them.
        Cena cena;
        {
            std::lock_guard guarda(vista.trava);
            cena = vista.cena;
        }
        cena.agora = agora();
        cena.ouvidas = ouvir(falas);
        // Jogar is also on screen before the game, so its presence alone does not mean the end.
        // The game counts as begun once the button is gone and the marker is over a column; the
        // first return of the button after that sets jogarDesde.
        if (!cena.jogar && cena.vez >= 0)
            jogoComecou = true;
        if (cena.jogar && jogoComecou && jogarDesde == 0)
            jogarDesde = cena.agora;
        for (std::size_t j = 0; j < jogadores.size(); ++j) {
            const std::optional<Pedido> pedido = jogadores[j]->agir(cena);
            if (!pedido)
                continue;
            for (const std::string& tecla : pedido->teclas) {
                // The time is written before teclar(), which takes at least 30 ms, so delays are
                // counted from the press and not from the release.
                teclas << std::to_string(agora()) << '\t' << j << '\t' << tecla << '\n';
                teclar(doTeclado, o.janela, tecla);
                dormir(pedido->intervalo);
            }
            teclas.flush();
        }
        // O fim: a jogadora ouviu o fim do jogo (ou o bastante, na curta), ou o Jogar voltou há tempo.
        if (fim == 0 && (jogadores[0]->terminou() || (jogarDesde > 0 && cena.agora - jogarDesde > 20)))
            fim = cena.agora + 4;
        // With fim already set, the loop still runs 4 s to collect the last lines of Orca's log.
        // If Jogar came back at second 100 and she has not finished, fim is set just after 120, to
        // about 124. The limit here counts from comeco and ends the program with an error.
        if (cena.agora - comeco > o.limite)
            falhar("a partida passou de " + std::to_string(o.limite) + " s");
        dormir(0.015);
    }
    // The order matters: the thread must have ended before daTela is closed, because it is still
    // photographing through that connection.
    vista.parar = true;
    vigia.join();
    XCloseDisplay(daTela);
    XCloseDisplay(doTeclado);
    return 0;
}

}

int main(int argc, char** argv)
{
    try {
        return jogar(argc, argv);
    } catch (const std::exception& e) {
        falhar(e.what());
    }
}
