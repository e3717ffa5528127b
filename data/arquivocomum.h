// Abertura para leitura que só aceita arquivo comum, sem nunca esperar por um FIFO ou ler um dispositivo.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <cstddef>
#include <string>

namespace Arquivos {

// Um arquivo comum aberto para leitura, de tamanho conhecido e limitado; fecha-se sozinho.
class ArquivoComum {
public:
    // Falha quando não existe (ENOENT), quando não é um arquivo comum e quando passa do limite de bytes.
    static Resultado<ArquivoComum> abrir(SistemaDeArquivos& sistema, const std::filesystem::path& caminho,
                                         std::size_t limite);
    // O mesmo para um nome numa pasta já aberta e conferida, sem seguir link.
    static Resultado<ArquivoComum> abrirNaPasta(SistemaDeArquivos& sistema, int pasta, const std::string& nome,
                                                const std::filesystem::path& caminho, std::size_t limite);

    ArquivoComum(ArquivoComum&& outro) noexcept;
    ArquivoComum& operator=(ArquivoComum&&) = delete;
    ~ArquivoComum();

    std::size_t tamanho() const { return tamanho_; }
    mode_t modo() const { return modo_; }

    // Exatamente destino.size() bytes a partir da posição; um arquivo que encolheu é uma falha.
    std::optional<Falha> ler(std::size_t posicao, std::string& destino);
    // O arquivo inteiro.
    Resultado<std::string> lerTudo();

private:
    ArquivoComum(SistemaDeArquivos& sistema, std::filesystem::path caminho, int descritor);
    static Resultado<ArquivoComum> abrirComo(SistemaDeArquivos& sistema, int pasta, const std::string& nome,
                                             int opcoes, const std::filesystem::path& caminho, std::size_t limite);

    SistemaDeArquivos& sistema_;
    std::filesystem::path caminho_;
    int descritor_;
    std::size_t tamanho_ = 0;
    mode_t modo_ = 0;
};

// Nada para um arquivo comum; para uma pasta, um FIFO, um dispositivo..., a falha que diz o que ele é.
std::optional<Falha> falhaSeNaoForComum(mode_t modo, const std::filesystem::path& caminho);

// "1 MB", "300 KB", "12 bytes".
std::string tamanhoLegivel(std::size_t bytes);

}
