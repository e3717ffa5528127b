// A abertura e a passagem para a janela do jogo, que dali em diante é a única.
#include "ui/form1.h"

#include "engine/cores.h"
#include "platform/anunciador.h"
#include "platform/aoaparecer.h"
#include "platform/areadetrabalho.h"
#include "platform/botao.h"
#include "platform/controlesleves.h"
#include "ui/figuras.h"
#include "ui/form2.h"
#include "ui/titulo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

const QRect PontoEscondido(360, 32, 25, 25);
// O que o cartão e o quadro de crédito dizem, para quem não os vê, e a tecla que abre o jogo.
const char* const TextoDoCartao = "Jogo da forca. Zelvo 3.0, criado e ilustrado na oficina Zelvo para toda a "
                                  "família. Bom divertimento! Enter abre o jogo.";

}

Form1::Form1(const Ambiente& ambiente) : ambiente_(ambiente)
{
    setWindowTitle(TituloDasJanelas);
    setWindowIcon(Figuras::icone());
    setGeometry(105, 147, 446, 276);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor::fromRgb(Cores::Marinho));
    setPalette(paleta);

    criar<Imagem>(QRect(416, 376, 256, 96), Figuras::imagem("credito"));
    criar<Imagem>(QRect(200, 224, 200, 128), Figuras::imagem("cartao"));
    criar<Imagem>(QRect(160, 8, 320, 200), Figuras::imagem("titulo"));
    criar<Imagem>(PontoEscondido)->aoClicar = [this] { mostrarResposta_ = true; };

    ok_ = new Botao("&OK", this);
    ok_->setGeometry(264, 400, 65, 25);
    ok_->setAutoDefault(true);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &Form1::Command1_Click);
    ok_->setAccessibleDescription(TextoDoCartao);
    ambiente_.anunciador.morarEm(this, ambiente_.tempo);
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
            [this] { ambiente_.anunciador.anunciar(TextoDoCartao); });
}

QRect Form1::pontoEscondido() const
{
    return PontoEscondido;
}

void Form1::Load()
{
    mostrarResposta_ = false;
    QFont fonte = ok_->font();
    fonte.setBold(true);
    ok_->setFont(fonte);
    ok_->setFocus(Qt::OtherFocusReason);
}

void Form1::Command1_Click()
{
    if (jogoAberto_)
        return;
    jogoAberto_ = true;
    auto* jogo = new Form2(ambiente_);
    jogo->setAttribute(Qt::WA_DeleteOnClose);
    jogo->partida().MostrarResposta = mostrarResposta_;
    jogo->Load();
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
