// A caixa de mensagem: da janela que o jogador vê, à frente com o teclado, com o ícone e o OK do jogo.
#include "platform/caixademensagem.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Mostra a mensagem e, com ela aberta e os eventos da abertura já entregues, olha-a e aperta o OK.
void comACaixaAberta(QWidget* janela, const std::function<void(QMessageBox&)>& olhar)
{
    bool olhou = false;
    QTimer::singleShot(0, qApp, [&] {
        QTimer::singleShot(0, qApp, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr) << "a caixa não está aberta";
            olhou = true;
            olhar(*caixa);
            caixa->accept();
        });
    });
    mostrarMensagem(janela, Gravidade::Aviso, "Título", "A pasta /tmp/x pode ser mudada.");
    EXPECT_TRUE(olhou);
}

// A caixa abre com o título, o texto, um ícone e o teclado nela.
TEST(CaixaDeMensagem, abreComOTecladoNela)
{
    comACaixaAberta(nullptr, [](QMessageBox& caixa) {
        EXPECT_EQ(caixa.windowTitle(), "Título");
        EXPECT_EQ(caixa.text(), "A pasta /tmp/x pode ser mudada.");
        EXPECT_EQ(QApplication::activeWindow(), &caixa);
        EXPECT_FALSE(caixa.iconPixmap().isNull());
    });
}

// Dona é a janela dada se visível; senão a que está à mostra, para ficar por cima dela.
TEST(CaixaDeMensagem, pertenceAJanelaQueOJogadorVe)
{
    QWidget vista;
    vista.show();
    QWidget escondida;
    comACaixaAberta(&escondida, [&](QMessageBox& caixa) { EXPECT_EQ(caixa.parentWidget(), &vista); });
    comACaixaAberta(&vista, [&](QMessageBox& caixa) { EXPECT_EQ(caixa.parentWidget(), &vista); });
}

// O botão é um só, com legenda e tecla de acesso próprias: um botão padrão traria o ícone do estilo, que
// sob o X carrega cada plugin de imagem instalado (o ponta a ponta com dois usuários confere o processo).
TEST(CaixaDeMensagem, temSoOOkDoJogo)
{
    comACaixaAberta(nullptr, [](QMessageBox& caixa) {
        const auto botoes = caixa.buttons();
        ASSERT_EQ(botoes.size(), 1);
        EXPECT_EQ(botoes[0]->text(), "&OK");
        EXPECT_EQ(caixa.defaultButton(), botoes[0]);
    });
}

}
