// As caixas de mensagem do jogo: por cima da janela a que pertencem, com o teclado onde se veem.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

enum class Gravidade { Informacao, Aviso, Erro };

// Mostra a mensagem e espera o OK. A caixa pertence à janela dada, se visível, ou à que o jogador vê,
// e um gerenciador de janelas a mantém por cima dela; sem gerenciador, ela nasce por cima de todas e o
// Qt lhe dá o teclado ao mostrá-la. O ícone e o botão são desenhados aqui, sem as figuras do estilo:
// nenhum plugin de imagem é carregado.
void mostrarMensagem(QWidget* janela, Gravidade gravidade, const QString& titulo, const QString& texto,
                     Qt::TextFormat formato = Qt::PlainText);
