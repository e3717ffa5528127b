// Os termos de um texto já dobrado: onde cada um está, os que só ligam os outros e o que duas pistas repetem.
#pragma once

#include <cstddef>
#include <string>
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

// O termo de sentido, de quatro letras ou mais, que as duas pistas (Windows-1252) dizem, a menos
// do plural e do gênero ("lados" e "lado", "pequeno" e "pequena"), como está na primeira; vazio
// se nenhum. Duas pistas com o mesmo termo dizem a mesma coisa duas vezes.
std::string termoEmComum(const std::string& uma, const std::string& outra);

}
