// Onde fica o foco: devolvido a um controle que o quer de volta, ou guardado pela janela.
#pragma once

class QWidget;

// Por chamada enfileirada e só se o controle ainda estiver habilitado e visível,
// para que dois controles que querem o foco nunca o disputem em laço.
void devolverFoco(QWidget* controle);

// Se o controle com o foco acaba de ser desabilitado ou escondido, a própria janela fica com o foco,
// sem realce em lugar nenhum, em vez de o Qt passá-lo ao próximo controle; devolve se guardou.
// Com o controle ainda em uso (Tab, ativação da janela) não faz nada e o foco anda como sempre.
bool guardarFocoNaJanela(QWidget* janela);

// Um controle sem sinal de foco que o guarda enquanto desabilitado (a faixa, a caixa da palavra na
// animação): chamadas do focusNextPrevChild e do focusOutEvent dele. A primeira devolve se guardou.
bool guardarFocoDesabilitado(QWidget* controle);
// Desabilitado, o controle não o receberia de volta quando a janela voltasse a ser a ativa: a janela o guarda.
void deixarFocoAJanelaSeDesabilitado(QWidget* controle);
