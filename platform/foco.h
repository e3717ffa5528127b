// Devolução do foco a um controle que o quer de volta.
#pragma once

class QWidget;

// Por chamada enfileirada e só se o controle ainda estiver habilitado e visível,
// para que dois controles que querem o foco nunca o disputem em laço.
void devolverFoco(QWidget* controle);
