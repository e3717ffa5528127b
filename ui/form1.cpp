// A abertura e a passagem para a janela do jogo, que dali em diante é a única.
#include "ui/form1.h"

#include "engine/partida.h"
#include "platform/anunciador.h"
#include "platform/aoaparecer.h"
#include "platform/areadetrabalho.h"
#include "platform/botao.h"
#include "platform/controlesleves.h"
#include "ui/figuras.h"
#include "ui/form2.h"
#include "ui/leiaute.h"
#include "ui/titulo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// O que o cartão e o quadro de crédito dizem, para quem não os vê, e a tecla que abre o jogo.
const char* const TextoDoCartao = "Jogo da forca. Zelvo 3.0, criado e ilustrado na oficina Zelvo para toda a "
                                  "família. Bom divertimento! Enter abre o jogo.";

}

Form1::Form1(const Ambiente& ambiente) : ambiente_(ambiente)
{
    setWindowTitle(TituloDasJanelas);
    setWindowIcon(Figuras::icone());
    setGeometry(Leiaute::Abertura);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor::fromRgb(Leiaute::FundoDaAbertura));
    setPalette(paleta);

    for (const Leiaute::Figura& figura : {Leiaute::Credito, Leiaute::Cartao, Leiaute::Titulo})
        criar<Imagem>(figura.retangulo, Figuras::imagem(figura.figura));
    criar<Imagem>(Leiaute::PontoEscondido)->aoClicar = [this] { mostrarResposta_ = true; };

    botaoOk_ = new Botao(Leiaute::BotaoOk.legenda, this);
    botaoOk_->setGeometry(Leiaute::BotaoOk.retangulo);
    botaoOk_->setAutoDefault(true);
    botaoOk_->setDefault(true);
    connect(botaoOk_, &QPushButton::clicked, this, &Form1::abrirOJogo);
    botaoOk_->setAccessibleDescription(TextoDoCartao);
    ambiente_.anunciador.morarEm(this, ambiente_.tempo);
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
            [this] { ambiente_.anunciador.anunciar(TextoDoCartao); });
}

void Form1::carregar()
{
    mostrarResposta_ = false;
    QFont fonte = botaoOk_->font();
    fonte.setBold(true);
    botaoOk_->setFont(fonte);
    botaoOk_->setFocus(Qt::OtherFocusReason);
}

void Form1::abrirOJogo()
{
    if (jogoAberto_)
        return;
    jogoAberto_ = true;
    auto* jogo = new Form2(ambiente_);
    jogo->setAttribute(Qt::WA_DeleteOnClose);
    jogo->partida().setMostrarResposta(mostrarResposta_);
    jogo->carregar();
    if (jogo->falhou())
        return;
    ambiente_.areaDeTrabalho.mostrarFixaMaximizada(*jogo);
    // A abertura cobre a tela até o jogo estar pintado nela: fechada antes, a tela vazia apareceria
    // por um quadro. Não volta: a janela nativa sai com o buffer de tela cheia que ela segura.
    aoAparecer(*jogo, [this] {
        close();
        destroy();
    });
}

void Form1::closeEvent(QCloseEvent* evento)
{
    evento->accept();
    // Fechar a abertura sem OK encerra o programa; depois do OK, o jogo segue sozinho.
    if (!jogoAberto_)
        QApplication::quit();
}
