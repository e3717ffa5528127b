// A costura entre os leitores de arquivos e o sistema: o jogo usa o real, os testes um que falha quando pedem.
#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace Arquivos {

// As chamadas POSIX de que os leitores precisam. Cada uma devolve 0 ou o errno da falha.
// Os nomes são relativos a uma pasta aberta (ou a AT_FDCWD): o que já foi conferido não muda de
// lugar entre a conferência e o uso, como mudaria um caminho relido a cada chamada.
class SistemaDeArquivos {
public:
    virtual ~SistemaDeArquivos() = default;

    // openat(2) sem criar: para ler, ou para gravar no lugar um arquivo existente.
    virtual int abrir(int pasta, const std::string& nome, int opcoes, int& descritor) = 0;
    // openat(2) de uma pasta, sem seguir link: O_PATH para atravessá-la, O_RDONLY para listá-la e descarregá-la.
    virtual int abrirPasta(int pasta, const std::string& nome, int opcoes, int& descritor) = 0;
    // openat(2) com O_CREAT | O_EXCL | O_NOFOLLOW: nunca reaproveita nem segue o que já existe.
    virtual int criar(int pasta, const std::string& nome, mode_t modo, int& descritor) = 0;
    // mkdirat(2): a pasta nasce dentro de uma já aberta e conferida, nunca pelo caminho relido.
    virtual int criarPasta(int pasta, const std::string& nome, mode_t modo) = 0;
    virtual int consultar(int descritor, struct stat& estado) = 0;
    // fstatat(2); sem seguirLinks, um link é consultado como link.
    virtual int consultarNome(int pasta, const std::string& nome, bool seguirLinks, struct stat& estado) = 0;
    // Tira o O_NONBLOCK da abertura, depois de saber que é um arquivo comum.
    virtual int preparar(int descritor) = 0;
    virtual int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) = 0;
    virtual int escrever(int descritor, const char* origem, std::size_t tamanho, off_t posicao,
                         std::size_t& escritos) = 0;
    virtual int truncar(int descritor, off_t tamanho) = 0;
    virtual int descarregar(int descritor) = 0;
    // Modo, ACL e atributos estendidos de um arquivo aberto para outro (libattr e libacl).
    virtual int copiarAtributos(int de, int para) = 0;
    virtual int mudarDono(int descritor, uid_t dono, gid_t grupo) = 0;
    virtual int fechar(int descritor) = 0;
    virtual int renomear(int pasta, const std::string& de, const std::string& para) = 0;
    virtual int remover(int pasta, const std::string& nome) = 0;
    // Os nomes de uma pasta aberta com O_RDONLY.
    virtual int listar(int pasta, std::vector<std::string>& nomes) = 0;
    virtual int seguirLink(int pasta, const std::string& nome, std::string& destino) = 0;
};

// O sistema de arquivos de verdade.
SistemaDeArquivos& sistemaReal();

}
