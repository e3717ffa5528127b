// Estilo, cores e fonte padrão das duas janelas, iguais em qualquer máquina.
#pragma once

class QApplication;

void aplicarAparencia(QApplication& app);
