// A regra de onde o jogo lê e grava: só por onde ninguém além do jogador (e do root) pode trocar
// o que o caminho aponta. É a conta do StrictModes do OpenSSH e do sudo: cada pasta do caminho, da
// raiz até o arquivo, é do jogador ou do root e ninguém mais pode gravar nela (o grupo particular do
// jogador, de mesmo nome e sem outro membro, que o umask 002 deixa gravar, não conta); uma pasta compartilhada
// com sticky bit (/tmp) só se atravessa por um nome do jogador ou do root, que os outros não podem
// apagar nem trocar. Um link só é seguido quando ele e cada pasta até o seu destino passam pela mesma
// conta. A conferência anda de pasta aberta em pasta aberta (openat, O_NOFOLLOW, fstat): o que foi
// conferido é o que se usa, sem a corrida de reler o caminho. Com ACL, quem grava é quem ela diz: cada
// usuário e grupo nomeados, com a máscara, e não os bits do grupo, que então são a máscara.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace Arquivos {

// Um descritor que se fecha sozinho.
class Descritor {
public:
    Descritor(SistemaDeArquivos& sistema, int numero) : sistema_(&sistema), numero_(numero) {}
    Descritor(Descritor&& outro) noexcept;
    Descritor& operator=(Descritor&& outro) noexcept;
    ~Descritor();

    int numero() const { return numero_; }
    // Fecha agora, devolvendo o errno do close: o de um arquivo escrito importa.
    int fechar();

private:
    SistemaDeArquivos* sistema_;
    int numero_;
};

// O arquivo depois de conferido: a pasta onde ele está (aberta), o nome dentro dela e o que há lá.
struct LugarConferido {
    Descritor pasta;
    std::string nome;
    std::filesystem::path caminho;       // onde ele de fato fica, depois dos links: para as mensagens
    struct stat estadoDaPasta {};
    std::optional<struct stat> estado;   // nada: o arquivo ainda não existe
};

// Segue o caminho pela regra; um link ou uma pasta que outro usuário pode mudar é uma falha
// (Problema::Inseguro) que diz qual é e por quê. O arquivo final nunca é um link.
Resultado<LugarConferido> conferirCaminho(const std::filesystem::path& arquivo,
                                          SistemaDeArquivos& sistema = sistemaReal());

// O mesmo, e o próprio arquivo também só do jogador ou do root e que ninguém mais grava: o que o
// jogo abre ou mostra como seu (o programa, as palavras) e que outro usuário não pode ter trocado.
Resultado<LugarConferido> conferirArquivoSoDoJogador(const std::filesystem::path& arquivo,
                                                     SistemaDeArquivos& sistema = sistemaReal());

// Cria as pastas que faltam no caminho, só para o dono (0700), cada uma dentro da anterior já aberta e
// conferida: nada nasce numa pasta que outro usuário pode mudar, nem depois de um link que ele troca.
// Uma que já existe fica como está.
std::optional<Falha> criarPastasConferidas(const std::filesystem::path& pasta,
                                           SistemaDeArquivos& sistema = sistemaReal());

// Por que outro usuário pode mudar o que há nesta pasta, ou nada se só o jogador e o root podem.
// Uma pasta compartilhada com sticky bit também conta: qualquer um cria nela o nome que falta.
// Quem pode gravar é o que o sistema decide: os bits do modo e, com ACL, cada usuário e grupo dela.
std::optional<std::string> outroPodeMudar(const struct stat& pasta, const std::filesystem::path& caminho);

// Por que outro usuário pode mudar este arquivo (de outro dono, ou que outros gravam), ou nada.
std::optional<std::string> outroPodeMudarOArquivo(const struct stat& arquivo, const std::filesystem::path& caminho);

}
