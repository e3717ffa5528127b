// O que vem de fora do jogo, entregue às janelas: tempo, acaso, bipe, área de trabalho, leitor de tela e onde ficam os arquivos.
#pragma once

#include <filesystem>
#include <optional>

class Aleatorio;
class Anunciador;
class AreaDeTrabalho;
class Bipe;
class FonteDeTempo;

struct Ambiente {
    FonteDeTempo& tempo;
    Aleatorio& aleatorio;
    Bipe& bipe;
    AreaDeTrabalho& areaDeTrabalho;
    Anunciador& anunciador;
    std::filesystem::path arquivoDeNomes;
    std::filesystem::path arquivoDePalavras;
    // O banco instalado, quando o arquivo de palavras é um do jogador que vale no lugar dele.
    std::optional<std::filesystem::path> palavrasInstaladas = std::nullopt;
};
