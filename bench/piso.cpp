// O piso das medições: o menor programa Qt Widgets que faz o que o jogo faz em cada medida.
// Sem argumento, uma janela maximizada com um botão e uma caixa de texto com o foco, cujo cursor
// pisca, como a preparação do jogo; com "relogio", o foco no botão e um número que muda a cada
// 4 s, como a vez com o relógio na velocidade 3. O botão, como o OK da abertura, abre outra janela
// igual e fecha esta quando a nova já se pintou na tela, sem quadro vazio entre as duas. Os controles
// ficam onde o leiaute do jogo põe o OK, o primeiro nome e a contagem.
#include "ui/leiaute.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstring>

namespace {

// Fecha a janela velha na volta do laço seguinte à primeira exposição da nova.
class FecharDepois : public QObject {
public:
    FecharDepois(QWindow& nova, QWidget& velha) : QObject(&nova), velha_(velha) { nova.installEventFilter(this); }
    bool eventFilter(QObject* nova, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && static_cast<QWindow*>(nova)->isExposed()) {
            nova->removeEventFilter(this);
            QTimer::singleShot(0, &velha_, [this] { velha_.close(); });
        }
        return false;
    }

private:
    QWidget& velha_;
};

QWidget* abrirJanela(bool relogio)
{
    auto* janela = new QWidget;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle("Piso");
    auto* botao = new QPushButton(Leiaute::BotaoOk.legenda, janela);
    botao->setGeometry(Leiaute::BotaoOk.retangulo);
    QObject::connect(botao, &QPushButton::clicked, janela, [janela, relogio] {
        new FecharDepois(*abrirJanela(relogio)->windowHandle(), *janela);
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
    return janela;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    abrirJanela(argc > 1 && std::strcmp(argv[1], "relogio") == 0);
    return app.exec();
}
