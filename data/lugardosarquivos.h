// Onde o jogo lê as palavras e guarda os nomes: ao lado do programa, ou na pasta de dados do jogador.
#pragma once

#include "data/falha.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Arquivos {

// O banco de palavras do pacote do Debian (cmake/instalacao.cmake): o do root, que vale para um jogo
// aberto de uma pasta onde o banco ao lado do programa pode ter sido trocado.
inline constexpr const char* PalavrasDoPacote = "/usr/lib/games/zelvo/Zelvo";

struct LugarDosArquivos {
    std::filesystem::path nomes;
    // Vazio quando não há banco que outro usuário não possa ter trocado: o jogo não começa.
    std::filesystem::path palavras;
    // O banco instalado, quando um do jogador vale no lugar dele: a mensagem de um banco estragado diz como voltar.
    std::optional<std::filesystem::path> palavrasInstaladas;

    // Por que outro usuário pode trocar o próprio programa: dito a cada começo, até o jogo sair dali.
    std::optional<Falha> programaTrocavel;
    // Por que os nomes não ficam ao lado do programa, e onde; dito só na primeira vez, antes de haver nomes.
    std::string nomesLonge;
    std::filesystem::path ondeNomesLonge;
    // Nessa primeira vez, o arquivo ao lado do programa, de onde vêm os nomes que já eram do jogador.
    std::optional<std::filesystem::path> nomesAntigos;
    // Por que o banco ao lado do programa não é lido: outro usuário pode tê-lo trocado.
    std::optional<Falha> palavrasRecusadas;
    // Por que não há onde guardar os nomes (sem pasta pessoal): o jogo não começa, e os nomes ficam vazios.
    std::string semPastaDeDados;

    // Sem palavras ou sem onde guardar os nomes, não há jogo.
    bool podeComecar() const { return semPastaDeDados.empty() && !palavras.empty(); }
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
    std::string motivo;          // de uma Insegura
    std::filesystem::path onde;  // a pasta de que o motivo fala
};

// O que a escolha pergunta ao sistema; os testes respondem por ele.
struct Sondas {
    std::function<std::optional<std::string>(const char* nome)> variavel;
    std::function<PastaDoPrograma(const std::filesystem::path& pasta)> pastaDoPrograma;
    std::function<bool(const std::filesystem::path& arquivo)> existe;
    // Por que outro usuário pode trocar o arquivo (pela regra de caminhoconfiavel.h), ou nada.
    std::function<std::optional<Falha>(const std::filesystem::path& arquivo)> quemTroca;
    // A pasta pessoal que o banco de contas dá ao usuário, quando falta HOME.
    std::function<std::optional<std::filesystem::path>()> casaDaConta;
};

Sondas sondasDoSistema();

// A pasta de dados do usuário, ou o que falta para haver uma.
struct PastaDeDados {
    std::optional<std::filesystem::path> pasta;
    std::string semEla;  // "a variável HOME não está definida, e ..."
};

// $XDG_DATA_HOME/zelvo, ou ~/.local/share/zelvo, com ~ de HOME ou, sem ela (ou com uma relativa), a
// pasta pessoal do banco de contas, que tem de existir; nunca dentro do /usr, que é dos pacotes.
PastaDeDados pastaDoUsuario(const Sondas& sondas);

// A regra de onde ficam os nomes: só onde ninguém além do jogador (e do root) pode trocar o que o
// caminho aponta (caminhoconfiavel.h), e nunca numa pasta de pacote (/usr), nem como root. Uma pasta do
// programa que não é só do jogador manda os nomes para a pasta de dados dele; um arquivo de palavras
// dele, se houver, vale então no lugar do instalado. As palavras ao lado do programa só são lidas se
// outro usuário não pode trocá-las; senão valem as do jogador ou as do pacote, se houver.
LugarDosArquivos lugarDosArquivos(const std::filesystem::path& programa, const Sondas& sondas);

// O que houve com a pasta dos nomes e, na primeira vez longe da pasta do programa, com os nomes de lá.
struct NomesPreparados {
    std::optional<Falha> semPasta;        // a pasta dos nomes não pôde ser criada: o jogo não começa
    bool antigosVieram = false;
    std::optional<Falha> antigosFicaram;  // por que não vieram: a regra não deixa lê-los, ou a cópia falhou
};

// A pasta dos nomes criada pelo caminho conferido, se falta, e, na primeira vez longe da pasta do
// programa, os nomes que o jogador tinha lá (se havia um arquivo de nomes), se a regra deixa lê-los (um
// arquivo dele numa pasta com sticky bit, sim; numa pasta aberta a todos, não).
NomesPreparados prepararNomes(const LugarDosArquivos& lugar);

}
