// O código de caractere de uma tecla, como os controles o entregam ao jogo.
#pragma once

class QKeyEvent;

// Código do caractere digitado (Enter 13, Backspace 8, Ctrl+A 1, um emoji acima de 0xFFFF),
// ou -1 se a tecla não digita nada.
int codigoDaTecla(const QKeyEvent* evento);
