// O aviso do começo: o que o jogador precisa saber de onde o jogo está e de onde vêm e vão os arquivos.
#pragma once

#include "data/lugardosarquivos.h"

#include <string>
#include <vector>

namespace Arquivos {

// Um pedaço de um parágrafo: texto corrido, ou um caminho (ou comando), que a janela mostra inteiro numa linha só.
struct Trecho {
    std::string texto;
    bool caminho = false;
    bool operator==(const Trecho&) const = default;
};
using Paragrafo = std::vector<Trecho>;

struct AvisoDeComeco {
    std::vector<Paragrafo> paragrafos;  // nenhum: nada a dizer
    bool impedeOJogo = false;           // sem palavras ou sem onde guardar os nomes: o jogo fecha depois
    bool perigo = false;                // outro usuário pode trocar o programa ou as palavras
};

// Cada começo: por que outro usuário pode trocar o programa, e como instalá-lo para que não possa; de
// onde vêm as palavras quando as de ao lado do programa não servem, ou por que não há palavras. Só na
// primeira vez longe da pasta do programa: onde ficam os nomes, por quê, e o que houve com os de lá.
// Quando o jogo não pode começar, só o porquê, e que ele vai fechar.
AvisoDeComeco avisoDeComeco(const LugarDosArquivos& lugar, const NomesPreparados& nomes);

// O aviso como texto só, um parágrafo por linha: o que um leitor de tela e os testes leem.
std::string textoCorrido(const AvisoDeComeco& aviso);

}
