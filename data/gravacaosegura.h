// Troca do conteúdo de um arquivo sem risco de deixá-lo pela metade nem de mudar o que ele é.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Arquivos {

// Um temporário que ficou de uma gravação interrompida há mais que isso é apagado na próxima.
inline constexpr int SegundosDeTemporarioAbandonado = 10 * 60;
// O modo de um arquivo que ainda não existe: o de nomes só do jogador; o que o usuário pede, o de
// qualquer arquivo que ele cria (o umask tira o resto).
inline constexpr mode_t SoDoDono = 0600;
inline constexpr mode_t ComoOsDoUsuario = 0666;

// O caminho passa antes pela regra de caminhoconfiavel.h: nada se grava por onde outro usuário pode
// trocar o arquivo. Então o conteúdo vai para um temporário só seu, na pasta do arquivo, que toma o
// lugar dele de uma vez (e a pasta é descarregada): quem lê vê o antigo ou o novo, nunca metade. O novo
// leva o dono, o grupo, o modo, a ACL e os atributos estendidos do antigo. Quando isso não pode ser
// (links físicos, um dono que o jogador não pode dar, pasta sem permissão de criar, arquivo montado
// sozinho), o arquivo é gravado no lugar, com o antigo numa cópia ao lado até o novo estar no disco.
// Um link é seguido, e o arquivo para onde ele aponta é o gravado; um protegido contra gravação (sem
// nenhum bit de escrita, ou sem permissão para quem grava) não é tocado.
std::optional<Falha> substituirArquivo(const std::filesystem::path& arquivo, const std::string& conteudo,
                                       mode_t modoDoNovo, SistemaDeArquivos& sistema = sistemaReal());

// O nome do temporário de cada gravação: "<arquivo>.novo-<processo>-<número>".
bool ehTemporarioDe(const std::string& nome, const std::string& arquivo);

}
