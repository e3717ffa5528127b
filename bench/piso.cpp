// O piso das medições: o menor programa Qt Widgets com uma janela maximizada e um botão.
#include <QApplication>
#include <QPushButton>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget janela;
    janela.setWindowTitle("Piso");
    auto* botao = new QPushButton("&OK", &janela);
    botao->setGeometry(264, 400, 65, 25);
    // Sem gerenciador de janelas ninguém maximiza: toma a tela como a abertura do jogo toma.
    janela.setGeometry(janela.screen()->geometry());
    janela.showMaximized();
    return app.exec();
}
