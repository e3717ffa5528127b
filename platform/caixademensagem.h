// As caixas de mensagem do jogo: por cima da janela a que pertencem, com o teclado só quando se veem.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

enum class Gravidade { Informacao, Aviso, Erro };

// Mostra a mensagem e espera o OK. A caixa pertence à janela dada, se visível, ou à que o jogador vê;
// sem gerenciador de janelas, ela mesma se põe por cima e toma o teclado, que ninguém mais lhe dá. O
// ícone e o botão são desenhados aqui, sem as figuras do estilo: nenhum plugin de imagem é carregado.
void mostrarMensagem(QWidget* janela, Gravidade gravidade, const QString& titulo, const QString& texto,
                     Qt::TextFormat formato = Qt::PlainText);
