// O quadro para o leitor de tela: os controles leves com nome entram como filhos dele.
#pragma once

// Uma vez por programa; o quadro a chama ao nascer.
void instalarQuadroAcessivel();
