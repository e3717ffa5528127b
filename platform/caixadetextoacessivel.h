// A caixa de texto para o leitor de tela: lida inteira, e não com um caractere a menos.
#pragma once

// Uma vez por programa; a caixa a chama ao nascer.
void instalarCaixaDeTextoAcessivel();
