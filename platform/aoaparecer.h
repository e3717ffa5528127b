// O momento em que uma janela recém-mostrada já está na tela, com o primeiro quadro pintado.
#pragma once

#include <functional>

class QWidget;

// Chama entao uma vez, depois de a janela (já mostrada) receber a primeira exposição e se pintar nela;
// se a exposição não vier em 3 s (um compositor que a segura), chama assim mesmo.
void aoAparecer(QWidget& janela, std::function<void()> entao);
