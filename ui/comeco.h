// O que o jogo confere ao começar, antes da abertura: onde ficam os arquivos e o que o jogador precisa saber.
#pragma once

#include "data/avisodecomeco.h"
#include "data/lugardosarquivos.h"

#include <filesystem>
#include <optional>

// Escolhe os arquivos pela regra de lugardosarquivos.h, cria a pasta dos nomes e traz os antigos, e mostra
// o aviso do começo quando há o que dizer. Nada quando o jogo não pode começar (sem palavras que ninguém
// mais troque, sem onde guardar os nomes): o aviso disse por quê.
std::optional<Arquivos::LugarDosArquivos> conferirOComeco(const std::filesystem::path& programa);

// O aviso numa caixa de mensagem, cada caminho inteiro numa linha, e a espera pelo OK.
void mostrarAvisoDeComeco(const Arquivos::AvisoDeComeco& aviso);
