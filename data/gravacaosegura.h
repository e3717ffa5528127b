// Troca do conteúdo de um arquivo sem risco de deixá-lo pela metade.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Arquivos {

// Um temporário que ficou de uma gravação interrompida há mais que isso é apagado na próxima.
inline constexpr int SegundosDeTemporarioAbandonado = 10 * 60;

// Escreve o conteúdo num temporário só seu, na pasta do arquivo, e o renomeia por cima dele:
// quem lê vê o arquivo antigo ou o novo, nunca metade. Um link é seguido, e o arquivo para onde
// ele aponta é o trocado; o arquivo trocado guarda suas permissões, e um protegido contra
// gravação (sem nenhum bit de escrita, ou sem permissão para quem grava) não é tocado.
std::optional<Falha> substituirArquivo(const std::filesystem::path& arquivo, const std::string& conteudo,
                                       SistemaDeArquivos& sistema = sistemaReal());

// O nome do temporário de cada gravação: "<arquivo>.novo-<processo>-<número>".
bool ehTemporarioDe(const std::string& nome, const std::string& arquivo);

}
