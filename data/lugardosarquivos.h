// Onde o jogo lê as palavras e guarda os nomes: ao lado do programa, ou na pasta de dados do usuário.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Arquivos {

struct LugarDosArquivos {
    std::filesystem::path nomes;
    std::filesystem::path palavras;
};

// Os dois arquivos lado a lado numa pasta só.
LugarDosArquivos naPasta(const std::filesystem::path& pasta);

// O que a escolha pergunta ao sistema; os testes respondem por ele.
struct Sondas {
    std::function<std::optional<std::string>(const char* nome)> variavel;
    std::function<bool(const std::filesystem::path& pasta)> gravavel;
    std::function<bool(const std::filesystem::path& arquivo)> existe;
};

Sondas sondasDoSistema();

// A pasta de dados do usuário: $XDG_DATA_HOME/zelvo, ou ~/.local/share/zelvo; nada sem HOME.
std::optional<std::filesystem::path> pastaDoUsuario(const Sondas& sondas);

// Com a pasta do programa gravável nada muda. Sem ela (instalação do sistema), os nomes vão
// para a pasta do usuário, e um arquivo de palavras dele, se houver, vale no lugar do instalado.
LugarDosArquivos lugarDosArquivos(const std::filesystem::path& pastaDoPrograma, const Sondas& sondas);

// Cria a pasta e as que faltam acima dela, só para o dono (0700), como pede o padrão XDG.
// Uma falha fica para a leitura dos nomes, que diz o caminho.
void criarPastaQueFalta(const std::filesystem::path& pasta);

}
