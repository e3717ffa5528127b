// Estilo, cores e fonte padrão das duas janelas, iguais em qualquer máquina.
#pragma once

#include <QFont>

class QApplication;

void aplicarAparencia(QApplication& app);

// A da palavra revelada: "Courier New" em 20 pontos, negrito, com cada acento legível.
QFont fonteDaPalavra();
