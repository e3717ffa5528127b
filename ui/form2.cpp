// Leiaute da janela do jogo, em pixels, e a ligação de cada evento ao seu procedimento.
#include "ui/form2.h"

#include "data/caminholegivel.h"
#include "engine/caixas.h"
#include "engine/cores.h"
#include "platform/anunciador.h"
#include "platform/bipe.h"
#include "platform/botao.h"
#include "platform/caixademensagem.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/fontedetempo.h"
#include "platform/travadeentrada.h"
#include "platform/validadordetexto.h"
#include "ui/aparencia.h"
#include "ui/figuras.h"
#include "ui/titulo.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

namespace {

// Builds the controls of the game window at fixed pixel positions, gathers them in c_ and gives
// that set to a Partida, which runs the game. The constructor keeps a strict order: timers, panel,
// board, tab order and accessible names, then the Partida, then the events that call it. Load
// comes after construction, because it sets values and fonts on finished controls and its changes
// must already reach the Partida. From there on, clicks, keys, focus losses and timer ticks are
// forwarded to the Partida's methods.
constexpr int Coluna = Regras::DistanciaEntreColunas;
const QColor Branco = QColor::fromRgb(Cores::Branco);
const QColor Preto = QColor::fromRgb(Cores::Preto);
const QColor Cinza = QColor::fromRgb(Cores::CinzaEscuro);

// Works on a copy, so the caller has to set the result back on the control; family and size stay
// as they were.
QFont emNegrito(QFont fonte)
{
    fonte.setBold(true);
    return fonte;
}

QFont fonteDe(const QString& familia, int pontos)
{
    QFont fonte(familia, pontos);
    fonte.setBold(true);
    return fonte;
}

// Buttons start disabled, so none can be pressed until something enables it. With autoDefault,
// Enter presses the button that has the focus, not just Space.
QPushButton* botao(QWidget* pai, const QString& legenda, QRect retangulo)
{
    auto* b = new Botao(legenda, pai);
    b->setGeometry(retangulo);
    b->setAutoDefault(true);
    b->setEnabled(false);
    return b;
}

CaixaDeTexto* caixa(QWidget* pai, QRect retangulo)
{
    auto* t = new CaixaDeTexto(pai);
    t->setGeometry(retangulo);
    // With this policy the box shows no menu of its own and a right click is left to the parent.
    t->setContextMenuPolicy(Qt::NoContextMenu);
    return t;
}

}

namespace {

// Com um banco de palavras do jogador no lugar do instalado, a falha dele diz como voltar ao instalado.
QString comoVoltarAsInstaladas(const Ambiente& ambiente)
{
    if (!ambiente.palavrasInstaladas)
        return {};
    // The leading space lets this text follow another sentence directly.
    return QString::fromStdString(" As palavras são as suas, de " + Arquivos::caminhoLegivel(ambiente.arquivoDePalavras)
                                  + ": para voltar às instaladas, apague ou renomeie esse arquivo.");
}

}
Form2::Form2(const Ambiente& ambiente) : bipe_(ambiente.bipe)
{
    setWindowTitle(TituloDasJanelas);
    setWindowIcon(Figuras::icone());
    setGeometry(127, 200, 636, 458);
    setMinimumSize(Leiaute);

    c_.Form2 = new TravaDeEntrada(this);
    timer1_ = ambiente.tempo.novoTemporizador();
    timer2_ = ambiente.tempo.novoTemporizador();
    timer3_ = ambiente.tempo.novoTemporizador();
    timer1_->setInterval(4000);
    timer2_->setInterval(600);
    timer3_->setInterval(500);
    // c_ receives bare pointers; the timers stay owned by the members, which have to outlive their
    // use through c_.
    c_.Timer1 = timer1_.get();
    c_.Timer2 = timer2_.get();
    c_.Timer3 = timer3_.get();
    c_.Picture2 = &Figuras::imagem("bonecos");

    // The panel goes first because it also paints the white board, which the gallows and labels of
    // montarQuadro must cover.
    montarPainel();
    montarQuadro();
    ordenarTabulacao();
    nomearParaLeitor();
    ambiente.anunciador.morarEm(this, ambiente.tempo);

    // The Partida receives c_, so the controls must be in it by now; ligarEventos dereferences
    // partida_ and has to come after.
    partida_ = std::make_unique<Partida>(c_, ambiente.tempo, ambiente.aleatorio, ambiente.bipe, ambiente.anunciador,
                                         ambiente.arquivoDeNomes, ambiente.arquivoDePalavras);
    partida_->comoVoltarAsPalavrasInstaladas = comoVoltarAsInstaladas(ambiente);
    ligarEventos();
}

// Os controles morrem depois da partida, no destrutor de QWidget; esconder a janela antes tira
// deles o foco, para que nenhum evento de foco perdido chame a partida já destruída.
Form2::~Form2()
{
    hide();
}

// Controles leves de trás para a frente: o último acrescentado fica por cima.
void Form2::montarPainel()
{
    const QColor fundoDoPainel = palette().color(QPalette::Window);
    const QPoint cantoDoQuadro[3] = {{392, 408}, {384, 416}, {376, 400}};
    const char* figuraDoQuadro[3] = {"pisca0", "pisca1", "pisca2"};
    for (int i = 0; i < 3; ++i) {
        // Added before the "Pista:" label, the three frames lie beneath it where they overlap; all
        // start hidden.
        c_.Image3[i] = criar<Imagem>(QRect(cantoDoQuadro[i], QSize(44, 44)), Figuras::imagem(figuraDoQuadro[i]));
        c_.Image3[i]->setVisible(false);
    }

    // Spans x 302 to 342 and so crosses the right edge of the square, at 336. Being added earlier,
    // it leaves the square's outline and the "Tempo:" label drawn over its background.
    c_.Label3 = criar<Rotulo>(QRect(302, 375, 41, 49), "0");
    c_.Label3->setForeColor(QColor::fromRgb(Cores::Marinho));
    c_.Label3->setBackColor(fundoDoPainel);
    c_.Label3->setVisible(false);

    criar<Forma>(QRect(2, 1, 636, 340), Preto, Branco);
    criar<Forma>(QRect(2, 340, 636, 119), Preto);
    // One pixel inside the black outline, this grey one ends at x 636 and y 457. The white lines
    // then cover its top and left sides, leaving grey at the bottom and right, so the panel looks
    // raised.
    criar<Forma>(QRect(3, 341, 634, 117), Cinza);
    criar<Linha>(QPoint(3, 341), QPoint(636, 341), Branco);
    criar<Linha>(QPoint(3, 457), QPoint(3, 341), Branco);

    auto* pista = criar<Rotulo>(QRect(384, 424, 49, 17), "Pista:");
    pista->setFont(fonteDe(font().family(), 12));
    criar<Forma>(QRect(296, 384, 41, 41), Preto);
    // White on the bottom and right, the reverse of the panel, makes the square look sunken.
    criar<Linha>(QPoint(296, 424), QPoint(336, 424), Branco);
    criar<Linha>(QPoint(336, 424), QPoint(336, 384), Branco);
    auto* tempo = criar<Rotulo>(QRect(296, 368, 41, 16), "Tempo:");
    tempo->setBackColor(fundoDoPainel);

    c_.Command1 = botao(this, "&Digitar a Palavra", QRect(16, 392, 121, 25));
    c_.Command2 = botao(this, "&Continuar", QRect(144, 392, 81, 25));
    c_.Command3 = botao(this, "&Jogar", QRect(432, 392, 65, 25));

    c_.Text2 = caixa(this, QRect(16, 424, 209, 19));
    c_.Text2->setEnabled(false);
    c_.Text3 = caixa(this, QRect(432, 424, 193, 19));
    c_.Text3->setEnabled(false);

    c_.Slider1 = new QSlider(Qt::Horizontal, this);
    c_.Slider1->setGeometry(280, 432, 73, 17);
    c_.Slider1->setRange(0, 10);
    c_.Slider1->setSingleStep(1);
    // Page Up and Page Down move 5 of the 10 steps, the arrow keys 1.
    c_.Slider1->setPageStep(5);
    c_.Slider1->setTickPosition(QSlider::TicksBelow);
    c_.Slider1->setTickInterval(1);
}

void Form2::montarQuadro()
{
    const QImage& forca = Figuras::imagem("forca");
    const QCursor escrita[2] = {Figuras::cursor("escrita1", devicePixelRatio()),
                                Figuras::cursor("escrita2", devicePixelRatio())};
    // Counting down adds player 0 last, so where neighbouring columns overlap the one on the left
    // is on top. Player i starts at x 32 + Coluna * i, and the two writing cursors alternate
    // between columns.
    for (int i = Regras::Jogadores - 1; i >= 0; --i) {
        c_.Image1[i] = criar<Imagem>(QRect(32 + Coluna * i, 176, 112, 160), forca);
        c_.Image1[i]->setCursor(escrita[i % 2]);
    }
    c_.Label4 = criar<Rotulo>(QRect(248, 64, 289, 25), QString());
    c_.Label4->setBackColor(Branco);
    c_.Label4->setVisible(false);
    for (int i = Regras::Jogadores - 1; i >= 0; --i) {
        // Same rectangle as the gallows and added later, so once visible it covers the gallows
        // without moving anything.
        c_.Image2[i] = criar<Imagem>(QRect(32 + Coluna * i, 176, 112, 160), Figuras::imagem("enforcado"));
        c_.Image2[i]->setVisible(false);
    }
    c_.Image7 = criar<Imagem>(QRect(Regras::MarcaNaPrimeiraColuna, 97, 96, 96), Figuras::imagem("urubu"));
    c_.Image7->setVisible(false);
    c_.Label5 = criar<Rotulo>(QRect(144, 48, 481, 17), QString());
    c_.Label5->setForeColor(QColor::fromRgb(Cores::Azul));
    c_.Label5->setBackColor(Branco);
    c_.Label5->setVisible(false);
    c_.Label6 = criar<Rotulo>(QRect(8, 72, 193, 17), QString());
    c_.Label6->setForeColor(QColor::fromRgb(Cores::Vermelho));
    c_.Label6->setBackColor(Branco);
    c_.Label6->setVisible(false);

    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.Text1[i] = caixa(this, QRect(40 + Coluna * i, 344, 105, 19));
        // The refusal captures this and reads partida_ only when called, since no Partida exists
        // yet at this point. setValidator doesn't take ownership; the text box given as parent is
        // what deletes the validator.
        c_.Text1[i]->setValidator(
            new ValidadorDeTexto(cabeNaCaixaDoNome, [this] { partida_->RecusarNome(); }, c_.Text1[i]));
        c_.Picture3[i] = new CaixaDeFiguras(this, Branco);
        c_.Picture3[i]->setGeometry(57 + Coluna * i, 207, 48, 120);
        c_.Picture3[i]->limpar();
        c_.Picture3[i]->setVisible(false);
    }

    c_.Picture1 = new CaixaDeFiguras(this, palette().color(QPalette::Base));
    c_.Picture1->setGeometry(128, 16, 417, 25);
    c_.Picture1->setPicture(Figuras::imagem("letras"));
    c_.Picture1->setCursor(Figuras::cursor("mao", devicePixelRatio()));
    c_.Picture1->setFocusPolicy(Qt::StrongFocus);
    c_.Picture1->setVisible(false);
    c_.Picture1->setEnabled(false);
}

void Form2::ordenarTabulacao()
{
    QList<QWidget*> ordem(c_.Text1.begin(), c_.Text1.end());
    ordem << c_.Command1 << c_.Command2 << c_.Text2 << c_.Text3 << c_.Slider1 << c_.Command3 << c_.Picture1;
    for (CaixaDeFiguras* caixa : c_.Picture3) {
        // Without a focus policy that accepts Tab, the figure boxes would be skipped despite their
        // place in the order.
        caixa->setFocusPolicy(Qt::StrongFocus);
        ordem << caixa;
    }
    // Each call links just one pair, so the pairs must run from first to last: 0 to 1, then 1 to
    // 2, and so on.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// O que o leitor de tela diz de cada controle: ao receber o foco, ou lido na árvore da janela.
void Form2::nomearParaLeitor()
{
    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.Text1[i]->setAccessibleName(QString("Nome do jogador %1").arg(i + 1));
        c_.Picture3[i]->setAccessibleName(QString("Boneco do jogador %1").arg(i + 1));
        c_.Image1[i]->nomeAcessivel = QString("Forca do jogador %1").arg(i + 1);
        // Evaluated when the description is asked for, so it gives the current stage. A request
        // made before the Partida exists gets an empty text.
        c_.Image1[i]->descricaoAcessivel = [this, i] { return partida_ ? partida_->Estagio(i) : QString(); };
    }
    c_.Text2->setAccessibleName("Palavra");
    c_.Text2->setAccessibleDescription("Digite a palavra inteira e tecle Enter");
    c_.Text3->setAccessibleName("Pista");
    c_.Slider1->setAccessibleName("Velocidade");
    c_.Slider1->setAccessibleDescription("De 0, rápido, a 10, calmo");
    c_.Label3->nomeAcessivel = "Tempo";
    c_.Label4->nomeAcessivel = "Palavra até agora";
    c_.Label5->nomeAcessivel = "Mensagem";
    c_.Label6->nomeAcessivel = "Resposta";
    c_.Picture1->setAccessibleName("Faixa de letras");
    c_.Picture1->setAccessibleDescription("Tecle uma letra de A a Z. F2 repete a situação do jogo");
}



void Form2::ligarEventos()
{
    // The handlers below keep a reference to this very Partida, so partida_ must not be replaced
    // once they are connected.
    Partida& p = *partida_;
    p.aoFalharArquivoDeNomes = [this](const QString& mensagem) {
        falhou_ = true;
        mostrarMensagem(this, Gravidade::Erro, TituloDasJanelas, mensagem);
        // exit only asks the event loop to end and then returns, so the calling code goes on;
        // falhou_ is what tells it to stop.
        QCoreApplication::exit(1);
    };
    // Sem gerenciador de janelas, ninguém devolve o teclado quando a mensagem fecha: a janela o toma.
    p.aoFaltarPalavras = [this](const QString& mensagem) {
        mostrarMensagem(this, Gravidade::Aviso, TituloDasJanelas, mensagem);
        activateWindow();
    };
    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.Image1[i]->aoClicar = [this, i] { c_.Text1[i]->setFocus(Qt::MouseFocusReason); };
        // textChanged also fires when the program sets the text, not only when the player types.
        connect(c_.Text1[i], &QLineEdit::textChanged, this, [&p] { p.Text1_Change(); });
    }
    connect(c_.Command3, &QPushButton::clicked, this, [&p] { p.IniciarJogo(); });
    connect(c_.Command2, &QPushButton::clicked, this, [&p] { p.Continuar(); });
    connect(c_.Command1, &QPushButton::clicked, this, [&p] { p.DigitarPalavra(); });
    // The key code goes by reference, so the Partida can change it for the text box.
    c_.Text2->aoTeclar = [&p](int& codigo) { p.Text2_KeyPress(codigo); };
    c_.Text2->setValidator(
        new ValidadorDeTexto([&p](const QString& texto) { return p.CabeNaCaixaDaPalavra(texto); },
                             [this] { bipe_.tocar(); }, c_.Text2));
    c_.Text2->aoPerderFoco = [&p] { p.Text2_LostFocus(); };
    c_.Picture1->aoMoverMouse = [&p](double x, double) { p.Picture1_MouseMove(x); };
    // The double click brings no position; only the mouse move above passes x on.
    c_.Picture1->aoDuploClique = [&p] { p.Picture1_DblClick(); };
    c_.Picture1->aoTeclar = [&p](int& codigo) { p.Picture1_KeyPress(codigo); };
    c_.Picture1->aoPerderFoco = [&p] { p.Picture1_LostFocus(); };
    connect(c_.Slider1, &QSlider::valueChanged, this, [&p] { p.Slider1_Change(); });
    c_.Timer1->aoTique = [&p] { p.TiqueRelogio(); };
    c_.Timer2->aoTique = [&p] { p.TiqueAnimacao(); };
    c_.Timer3->aoTique = [&p] { p.TiquePisca(); };
    c_.Form2->aoRecusar = [&p](QChar atalho) { p.RecusarTecla(atalho); };
    // Works whichever control of the window has the focus, as a shortcut covers its whole window
    // by default.
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, [&p] { p.RepetirSituacao(); });
}

void Form2::Load()
{
    for (QPushButton* b : {c_.Command1, c_.Command2, c_.Command3})
        b->setFont(emNegrito(b->font()));
    c_.Text2->setFont(emNegrito(c_.Text2->font()));
    c_.Text3->setFont(emNegrito(c_.Text3->font()));
    c_.Label3->setCaption("0");
    c_.Label3->setFont(fonteDe("Arial", 38));
    c_.Label4->setFont(fonteDaPalavra());
    c_.Label5->setFont(emNegrito(c_.Label5->font()));
    // The slider starts at 0, so on the first load this change emits valueChanged and runs
    // Slider1_Change.
    c_.Slider1->setValue(3);
    partida_->SortearPrimeiroJogador();
    partida_->LerNomes();
    c_.Text1[0]->setFocus(Qt::OtherFocusReason);
    // Tested after LerNomes, so that a names file failure reported by then keeps the preparation
    // from being presented.
    if (!falhou_)
        partida_->ApresentarPreparacao();
}
