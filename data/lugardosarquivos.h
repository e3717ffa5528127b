// Onde o jogo lê as palavras e guarda os nomes: ao lado do programa, ou na pasta de dados do jogador.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Arquivos {

struct LugarDosArquivos {
    std::filesystem::path nomes;
    std::filesystem::path palavras;
    // O banco instalado, quando um do jogador vale no lugar dele: a mensagem de um banco estragado diz como voltar.
    std::optional<std::filesystem::path> palavrasInstaladas;
    // Por que os nomes não ficam ao lado do programa; dito ao jogador na primeira vez, antes de haver nomes.
    std::string aviso;
    // Nessa primeira vez, o arquivo ao lado do programa, de onde vêm os nomes que já eram do jogador.
    std::optional<std::filesystem::path> nomesAntigos;
};

// Os dois arquivos lado a lado numa pasta só.
LugarDosArquivos naPasta(const std::filesystem::path& pasta);

// O que a pasta do programa é para os nomes.
struct PastaDoPrograma {
    enum class Tipo {
        DoJogador,   // só ele (e o root) pode mudá-la: os nomes ficam nela
        Instalada,   // de um pacote (/usr) ou de outro dono, ou sem gravação: os nomes vão para a do jogador
        Insegura,    // outro usuário pode mudar o que há nela: idem, e o jogador fica sabendo por quê
    };
    Tipo tipo;
    std::string motivo;  // de uma Insegura
};

// O que a escolha pergunta ao sistema; os testes respondem por ele.
struct Sondas {
    std::function<std::optional<std::string>(const char* nome)> variavel;
    std::function<PastaDoPrograma(const std::filesystem::path& pasta)> pastaDoPrograma;
    std::function<bool(const std::filesystem::path& arquivo)> existe;
};

Sondas sondasDoSistema();

// A pasta de dados do usuário: $XDG_DATA_HOME/zelvo, ou ~/.local/share/zelvo; nada sem HOME.
std::optional<std::filesystem::path> pastaDoUsuario(const Sondas& sondas);

// A regra de onde ficam os nomes: só onde ninguém além do jogador (e do root) pode trocar o que o
// caminho aponta (caminhoconfiavel.h), e nunca numa pasta de pacote, nem como root. Uma pasta do
// programa que não é só do jogador manda os nomes para a pasta de dados dele; um arquivo de palavras
// dele, se houver, vale então no lugar do instalado.
LugarDosArquivos lugarDosArquivos(const std::filesystem::path& pastaDoPrograma, const Sondas& sondas);

// A pasta dos nomes criada se falta e, na primeira vez longe da pasta do programa, os nomes que o
// jogador tinha lá, se a regra deixa lê-los (um arquivo dele numa pasta com sticky bit, sim; numa
// pasta aberta a todos, não). Uma falha aqui não impede nada: a leitura dos nomes diz o que houver.
void prepararNomes(const LugarDosArquivos& lugar);

// Cria a pasta e as que faltam acima dela, só para o dono (0700), como pede o padrão XDG; uma que já
// existe fica como está (o arquivo de nomes nasce 0600 de todo jeito). Uma falha fica para a leitura
// dos nomes, que diz o caminho.
void criarPastaQueFalta(const std::filesystem::path& pasta);

}
