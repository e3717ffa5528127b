// Um pedaço do teste num processo à parte: para virar outro usuário ou entrar noutro namespace de montagem
// sem mudar o processo dos outros testes.
#pragma once

#include <functional>
#include <string>

// Roda a função num filho (fork) e devolve o texto que ela devolveu, ou o que deu errado com o filho.
std::string emOutroProcesso(const std::function<std::string()>& funcao);
