// Os termos de um texto já dobrado: onde cada um está e os que só ligam os outros.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Palavras {

struct Termo {
    std::size_t inicio;
    std::size_t tamanho;
};

// Corridas de letras ou de algarismos; o resto separa.
std::vector<Termo> termosDe(std::string_view texto);

// Artigos, preposições e suas contrações: "Trabalha no hospital" e "Trabalha num hospital" dizem
// o mesmo ao jogador.
bool artigoOuPreposicao(std::string_view termo);

// Esses e mais pronomes, conjunções, advérbios e verbos auxiliares: não são da família de palavra
// nenhuma ("com" não leva a COMPUTADOR, "que" não leva a QUEIJO) e repeti-los não repete a ideia.
bool palavraDeLigacao(std::string_view termo);

}
