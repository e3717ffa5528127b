// O piso das medições: o menor programa Qt Widgets que faz o que o jogo faz em cada medida.
// Sem argumento, uma janela maximizada com um botão e uma caixa de texto com o foco, cujo cursor
// pisca, como a preparação do jogo; com "relogio", o foco no botão e um número que muda a cada
// 4 s, como a vez com o relógio na velocidade 3. O botão, como o OK da abertura, fecha a janela e
// abre outra igual. Os controles ficam onde o leiaute do jogo põe o OK, o primeiro nome e a contagem.
#include "ui/leiaute.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstring>

namespace {

void abrirJanela(bool relogio)
{
    auto* janela = new QWidget;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle("Piso");
    auto* botao = new QPushButton(Leiaute::BotaoOk.legenda, janela);
    botao->setGeometry(Leiaute::BotaoOk.retangulo);
    QObject::connect(botao, &QPushButton::clicked, janela, [janela, relogio] {
        abrirJanela(relogio);
        janela->close();
    });
    auto* caixa = new QLineEdit(janela);
    caixa->setGeometry(Leiaute::CaixaDoNome);
    auto* contagem = new QLabel("9", janela);
    contagem->setGeometry(Leiaute::NumeroDaContagem.retangulo);
    auto* tique = new QTimer(janela);
    QObject::connect(tique, &QTimer::timeout, contagem,
                     [contagem] { contagem->setNum((contagem->text().toInt() + 9) % 10); });
    if (relogio)
        tique->start(4000);
    // Sem gerenciador de janelas ninguém maximiza: toma a tela como a abertura do jogo toma.
    janela->setGeometry(janela->screen()->geometry());
    janela->showMaximized();
    // Sem gerenciador também ninguém dá o foco do teclado: o cursor só pisca na janela ativa.
    janela->activateWindow();
    (relogio ? static_cast<QWidget*>(botao) : caixa)->setFocus();
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    abrirJanela(argc > 1 && std::strcmp(argv[1], "relogio") == 0);
    return app.exec();
}
