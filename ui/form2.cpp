// A janela do jogo montada pela tabela do leiaute, e a ligação de cada evento ao seu manipulador na partida.
#include "ui/form2.h"

#include "engine/caixas.h"
#include "engine/partida.h"
#include "engine/velocidade.h"
#include "platform/anunciador.h"
#include "platform/bipe.h"
#include "platform/botao.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/deslizante.h"
#include "platform/foco.h"
#include "platform/travadeentrada.h"
#include "platform/validadordetexto.h"
#include "ui/cores.h"
#include "ui/figuras.h"
#include "ui/leiaute.h"
#include "ui/titulo.h"

#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

static_assert(Leiaute::FiguraDasLetras.width() == Regras::Letras * Leiaute::LarguraDaLetra);
// O número da contagem tem largura para dois algarismos.
static_assert(Regras::ContagemDaVez < 100);

QColor cor(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

std::optional<QColor> cor(std::optional<QRgb> rgb)
{
    return rgb ? std::optional<QColor>(cor(*rgb)) : std::nullopt;
}

// A fonte da tabela sobre a que o controle já tem: só negrito, ou outra família e outro tamanho.
QFont fonteDe(const Leiaute::Fonte& tabela, const QFont& padrao)
{
    QFont fonte = tabela.pontos ? QFont(tabela.familia ? tabela.familia : padrao.family(), tabela.pontos) : padrao;
    fonte.setBold(tabela.negrito);
    if (tabela.semAjusteAosPixels)
        fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

Botao* botao(QWidget* pai, const Leiaute::Comando& comando)
{
    auto* b = new Botao(comando.legenda, pai);
    b->setGeometry(comando.retangulo);
    b->setAutoDefault(true);
    return b;
}

CaixaDeTexto* caixa(QWidget* pai, QRect retangulo)
{
    auto* t = new CaixaDeTexto(pai);
    t->setGeometry(retangulo);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    return t;
}

Rotulo* rotulo(Quadro& quadro, const Leiaute::Texto& texto)
{
    auto* r = quadro.criar<Rotulo>(texto.retangulo, texto.legenda);
    r->setForeColor(cor(texto.cor));
    r->setBackColor(cor(texto.fundo));
    return r;
}

void moldura(Quadro& quadro, const Leiaute::Moldura& moldura)
{
    quadro.criar<Forma>(moldura.retangulo, cor(moldura.contorno), cor(moldura.preenchimento));
}

void traco(Quadro& quadro, const Leiaute::Traco& traco)
{
    quadro.criar<Linha>(traco.de, traco.ate, cor(traco.cor));
}

}

Form2::Form2(const Ambiente& ambiente) : bipe_(ambiente.bipe), anunciador_(ambiente.anunciador)
{
    setWindowTitle(TituloDasJanelas);
    setWindowIcon(Figuras::icone());
    setGeometry(Leiaute::JanelaDoJogo);
    setMinimumSize(Leiaute::AreaDoJogo);

    c_.travaDaJanela = new TravaDeEntrada(this);
    c_.folhaDeQuadros = &Figuras::imagem("bonecos");

    montarPainel();
    montarQuadro();
    ordenarTabulacao();
    nomearParaLeitor();
    ambiente.anunciador.morarEm(this, ambiente.tempo);

    partida_ = std::make_unique<Partida>(*this, ambiente.tempo, ambiente.aleatorio, ambiente.arquivoDeNomes,
                                         ambiente.arquivoDePalavras, ambiente.palavrasInstaladas.has_value());
    ligarEventos();
    mostrarOEstado();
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
    for (int i = 0; i < Regras::QuadrosDoPisca; ++i)
        c_.quadrosDoPisca[i] = criar<Imagem>(Leiaute::QuadrosDoPisca[i].retangulo,
                                             Figuras::imagem(Leiaute::QuadrosDoPisca[i].figura));
    c_.numeroDaContagem = rotulo(*this, Leiaute::NumeroDaContagem);
    moldura(*this, Leiaute::QuadroBranco);
    moldura(*this, Leiaute::Painel);
    moldura(*this, Leiaute::SombraDoPainel);
    traco(*this, Leiaute::LuzDoPainelEmCima);
    traco(*this, Leiaute::LuzDoPainelAEsquerda);
    rotuloDaPista_ = rotulo(*this, Leiaute::RotuloDaPista);
    moldura(*this, Leiaute::QuadradoDaContagem);
    traco(*this, Leiaute::LuzDaContagemEmbaixo);
    traco(*this, Leiaute::LuzDaContagemADireita);
    rotulo(*this, Leiaute::RotuloDoTempo);

    c_.botaoDigitar = botao(this, Leiaute::BotaoDigitar);
    c_.botaoContinuar = botao(this, Leiaute::BotaoContinuar);
    c_.botaoJogar = botao(this, Leiaute::BotaoJogar);
    c_.caixaDaPalavra = caixa(this, Leiaute::CaixaDaPalavra);
    c_.caixaDaPalavra->setMaiusculas(true);
    c_.caixaDaPista = caixa(this, Leiaute::CaixaDaPista);

    c_.velocidade = new Deslizante(Qt::Horizontal, this);
    c_.velocidade->setGeometry(Leiaute::Velocidade);
    c_.velocidade->setRange(Regras::VelocidadeMinima, Regras::VelocidadeMaxima);
    c_.velocidade->setSingleStep(1);
    c_.velocidade->setPageStep(Leiaute::PassoGrandeDaVelocidade);
    c_.velocidade->setTickPosition(QSlider::TicksBelow);
    c_.velocidade->setTickInterval(1);
}

void Form2::montarQuadro()
{
    const QImage& forca = Figuras::imagem("forca");
    const QCursor escrita[2] = {Figuras::cursor("escrita1", devicePixelRatio()),
                                Figuras::cursor("escrita2", devicePixelRatio())};
    for (int i = Regras::Jogadores - 1; i >= 0; --i) {
        c_.forcas[i] = criar<Imagem>(Leiaute::naColuna(Leiaute::Forca, i), forca);
        c_.forcas[i]->setCursor(escrita[i % 2]);
    }
    c_.palavraRevelada = rotulo(*this, Leiaute::PalavraRevelada);
    for (int i = Regras::Jogadores - 1; i >= 0; --i)
        c_.enforcados[i] = criar<Imagem>(Leiaute::naColuna(Leiaute::Forca, i), Figuras::imagem("enforcado"));
    c_.marcaDaVez = criar<Imagem>(Leiaute::MarcaDaVez, Figuras::imagem("urubu"));
    c_.mensagem = rotulo(*this, Leiaute::Mensagem);
    c_.resposta = rotulo(*this, Leiaute::Resposta);
    c_.aviso = rotulo(*this, Leiaute::Aviso);

    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.caixasDeNome[i] = caixa(this, Leiaute::naColuna(Leiaute::CaixaDoNome, i));
        c_.caixasDeNome[i]->setValidator(
            new ValidadorDeTexto(
                cabeNaCaixaDoNome, [this](const QString& tentativa) { partida_->recusarNome(tentativa); },
                c_.caixasDeNome[i]));
        c_.caixasDoBoneco[i] = new CaixaDeFiguras(this, cor(Cores::Branco));
        c_.caixasDoBoneco[i]->setGeometry(Leiaute::naColuna(Leiaute::CaixaDoBoneco, i));
        c_.caixasDoBoneco[i]->limpar();
    }

    c_.faixaDeLetras = new CaixaDeFiguras(this, palette().color(QPalette::Base));
    c_.faixaDeLetras->setGeometry(Leiaute::FaixaDeLetras);
    c_.faixaDeLetras->setPicture(Figuras::imagem("letras"));
    c_.faixaDeLetras->setCursor(Figuras::cursor("mao", devicePixelRatio()));
    c_.faixaDeLetras->setFocusPolicy(Qt::StrongFocus);
}

void Form2::ordenarTabulacao()
{
    QList<QWidget*> ordem(c_.caixasDeNome.begin(), c_.caixasDeNome.end());
    ordem << c_.botaoDigitar << c_.botaoContinuar << c_.caixaDaPalavra << c_.caixaDaPista << c_.velocidade
          << c_.botaoJogar << c_.faixaDeLetras;
    for (CaixaDeFiguras* caixa : c_.caixasDoBoneco) {
        caixa->setFocusPolicy(Qt::StrongFocus);
        ordem << caixa;
    }
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// O que o leitor de tela diz de cada controle: ao receber o foco, ou lido na árvore da janela.
void Form2::nomearParaLeitor()
{
    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.caixasDeNome[i]->setAccessibleName(QString("Nome do jogador %1").arg(i + 1));
        c_.caixasDoBoneco[i]->setAccessibleName(QString("Boneco do jogador %1").arg(i + 1));
        c_.forcas[i]->nomeAcessivel = QString("Forca do jogador %1").arg(i + 1);
        c_.forcas[i]->descricaoAcessivel = [this, i] { return partida_ ? partida_->estagio(i) : QString(); };
    }
    c_.caixaDaPalavra->setAccessibleName("Palavra");
    c_.caixaDaPalavra->setAccessibleDescription("Digite a palavra inteira e tecle Enter");
    c_.caixaDaPista->setAccessibleName("Pista");
    c_.velocidade->setAccessibleName("Velocidade");
    c_.velocidade->setAccessibleDescription(descricaoDaVelocidade());
    c_.velocidade->explicar(velocidadeEmPalavras, dicaDaVelocidade);
    c_.numeroDaContagem->nomeAcessivel = "Tempo";
    c_.palavraRevelada->nomeAcessivel = "Palavra até agora";
    c_.mensagem->nomeAcessivel = "Mensagem";
    c_.aviso->nomeAcessivel = "Aviso";
    c_.resposta->nomeAcessivel = "Resposta";
    c_.faixaDeLetras->setAccessibleName("Faixa de letras");
    c_.faixaDeLetras->setAccessibleDescription(DescricaoDaFaixa);
}

void Form2::ligarEventos()
{
    Partida& p = *partida_;
    for (int i = 0; i < Regras::Jogadores; ++i) {
        c_.forcas[i]->aoClicar = [this, i] { c_.caixasDeNome[i]->setFocus(Qt::MouseFocusReason); };
        connect(c_.caixasDeNome[i], &QLineEdit::textChanged, this, [this, &p, i](const QString& nome) {
            if (!mostrando_)
                p.mudarNome(i, nome);
        });
    }
    connect(c_.botaoJogar, &QPushButton::clicked, this, [&p] { p.iniciarJogo(); });
    connect(c_.botaoContinuar, &QPushButton::clicked, this, [&p] { p.continuar(); });
    connect(c_.botaoDigitar, &QPushButton::clicked, this, [&p] { p.digitarPalavra(); });
    for (Botao* b : {c_.botaoDigitar, c_.botaoContinuar, c_.botaoJogar})
        b->aoTeclar = [&p](char32_t caractere) { p.teclaNoBotao(caractere); };
    c_.caixaDaPalavra->aoTeclar = [&p](char32_t caractere) { return p.teclaNaPalavra(caractere); };
    connect(c_.caixaDaPalavra, &QLineEdit::textChanged, this, [this, &p](const QString& texto) {
        if (!mostrando_)
            p.mudarPalavraDigitada(texto);
    });
    c_.caixaDaPalavra->setValidator(
        new ValidadorDeTexto([&p](const QString& texto) { return p.cabeNaCaixaDaPalavra(texto); },
                             [this](const QString&) { bipe_.tocar(); }, c_.caixaDaPalavra));
    c_.caixaDaPalavra->aoPerderFoco = [this] {
        if (c_.caixaDaPalavra->isEnabled())
            devolverFoco(c_.caixaDaPalavra);
    };
    c_.faixaDeLetras->aoMoverMouse = [this](double x, double) { xNaFaixa_ = static_cast<int>(std::nearbyint(x)); };
    // A célula da letra sob o mouse; à esquerda da faixa é o A, à direita o Z.
    c_.faixaDeLetras->aoDuploClique = [this, &p] {
        p.escolherLetra(std::clamp(static_cast<int>(std::floor(xNaFaixa_ / double(Leiaute::LarguraDaLetra))) + 1, 1,
                                   Regras::Letras));
    };
    c_.faixaDeLetras->aoTeclar = [&p](char32_t caractere) { p.teclaNaFaixa(caractere); };
    c_.faixaDeLetras->aoPerderFoco = [this] {
        if (c_.faixaDeLetras->isEnabled())
            devolverFoco(c_.faixaDeLetras);
    };
    connect(c_.velocidade, &QSlider::valueChanged, this, [&p](int valor) { p.mudarVelocidade(valor); });
    c_.travaDaJanela->aoRecusar = [&p](QChar atalho) { p.recusarTecla(atalho); };
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, [&p] { p.repetirSituacao(); });
}

void Form2::carregar()
{
    for (QPushButton* b : {c_.botaoDigitar, c_.botaoContinuar, c_.botaoJogar})
        b->setFont(fonteDe(Leiaute::Negrito, b->font()));
    for (CaixaDeTexto* t : {c_.caixaDaPalavra, c_.caixaDaPista})
        t->setFont(fonteDe(Leiaute::Negrito, t->font()));
    rotuloDaPista_->setFont(fonteDe(Leiaute::RotuloDaPista.fonte, font()));
    c_.numeroDaContagem->setFont(fonteDe(Leiaute::NumeroDaContagem.fonte, font()));
    c_.palavraRevelada->setFont(fonteDe(Leiaute::PalavraRevelada.fonte, font()));
    c_.mensagem->setFont(fonteDe(Leiaute::Mensagem.fonte, c_.mensagem->font()));
    c_.aviso->setFont(fonteDe(Leiaute::Aviso.fonte, c_.aviso->font()));
    for (CaixaDeTexto* nome : c_.caixasDeNome)
        nome->setFont(fonteDe(Leiaute::Negrito, nome->font()));
    c_.velocidade->setValue(Regras::VelocidadeInicial);
    partida_->sortearPrimeiroJogador();
    partida_->lerNomes();
    c_.caixasDeNome[0]->setFocus(Qt::OtherFocusReason);
    if (!falhou_)
        partida_->apresentarPreparacao();
}
