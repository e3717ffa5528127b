// A costura entre os leitores de arquivos e o sistema: o jogo usa o real, os testes um que falha quando pedem.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace Arquivos {

// As chamadas POSIX de que os leitores precisam. Cada uma devolve 0 ou o errno da falha.
class SistemaDeArquivos {
public:
    virtual ~SistemaDeArquivos() = default;

    // open(2) sem criar: para ler, ou para conferir um arquivo existente.
    virtual int abrir(const std::filesystem::path& caminho, int opcoes, int& descritor) = 0;
    // open(2) com O_CREAT | O_EXCL: nunca reaproveita nem segue o que já existe.
    virtual int criar(const std::filesystem::path& caminho, mode_t modo, int& descritor) = 0;
    virtual int consultar(int descritor, struct stat& estado) = 0;
    // lstat(2): um link é consultado como link.
    virtual int consultarCaminho(const std::filesystem::path& caminho, struct stat& estado) = 0;
    // Tira o O_NONBLOCK da abertura, depois de saber que é um arquivo comum.
    virtual int preparar(int descritor) = 0;
    virtual int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) = 0;
    virtual int escrever(int descritor, const char* origem, std::size_t tamanho, std::size_t& escritos) = 0;
    virtual int descarregar(int descritor) = 0;
    virtual int copiarPermissoes(int descritor, mode_t modo) = 0;
    virtual int fechar(int descritor) = 0;
    virtual int renomear(const std::filesystem::path& de, const std::filesystem::path& para) = 0;
    virtual int remover(const std::filesystem::path& caminho) = 0;
    virtual int listar(const std::filesystem::path& pasta, std::vector<std::string>& nomes) = 0;
    virtual int seguirLink(const std::filesystem::path& link, std::string& destino) = 0;
    // access(2) de escrita com a identidade efetiva.
    virtual int conferirPermissao(const std::filesystem::path& caminho) = 0;
};

// O sistema de arquivos de verdade.
SistemaDeArquivos& sistemaReal();

}
