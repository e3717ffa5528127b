// A escala inteira do jogo: o maior fator que cabe na tela, contando o que o usuário ou o desktop já pôs.
#pragma once

#include <QMargins>
#include <QSize>

// O maior fator inteiro k em que o leiaute, k vezes maior e com a moldura em volta, cabe na área útil;
// nunca menos que 1 nem que a parte inteira da escala já posta, que o usuário pediu. Área e moldura em
// pixels da tela.
int fatorQueCabe(QSize leiaute, QSize areaUtil, QMargins moldura, qreal escalaPosta);

// Põe o Qt na escala inteira da tela principal, onde as janelas abrem, e a devolve. A escala do usuário
// (QT_SCALE_FACTOR), a da tela (QT_SCREEN_SCALE_FACTORS, a densidade do X, a saída do Wayland) entram no
// fator e não se multiplicam por ele. Com QT_ENABLE_HIGHDPI_SCALING=0 quem abre o jogo recusou a escala
// pela tela: fica a que o Qt já deu. A moldura, em pixels da plataforma (os do X, os da superfície no
// Wayland). Chamar depois do QApplication e antes de qualquer janela.
int escalarParaATela(QSize leiaute, QMargins moldura);
