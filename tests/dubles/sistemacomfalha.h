// Sistema de arquivos de teste: passa tudo ao real, menos a enésima operação, que falha com o errno escolhido,
// e anota a ordem das operações, para um teste conferir os passos de uma gravação.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <optional>
#include <ostream>
#include <vector>

namespace Arquivos {

// O GoogleTest mostra a operação pelo nome.
void PrintTo(Operacao operacao, std::ostream* saida);

}

class SistemaComFalha : public Arquivos::SistemaDeArquivos {
public:
    // A operação de número n (contando de 1, desde a última chamada) falha com erro; 0 não falha nenhuma.
    void falharNa(int n, int erro);

    int operacoes() const { return operacoes_; }
    // Cada operação pedida desde a última chamada de falharNa, na ordem, a que falhou inclusive.
    const std::vector<Arquivos::Operacao>& chamadas() const { return chamadas_; }
    // Qual operação foi a que falhou, se a de número n chegou a acontecer.
    std::optional<Arquivos::Operacao> falhou() const { return falhou_; }
    // A operação que falhou foi sobre um arquivo criado (e escrito) por quem chamou.
    bool falhouNumCriado() const { return falhouNumCriado_; }
    // A operação que falhou foi sobre uma pasta aberta (o descarregar dela depois de uma renomeação).
    bool falhouNumaPasta() const { return falhouNumaPasta_; }
    // Quantas vezes uma pasta aberta foi descarregada no disco desde a última chamada a falharNa.
    int pastasDescarregadas() const { return pastasDescarregadas_; }

    int abrir(int pasta, const std::string& nome, int opcoes, int& descritor) override;
    int abrirPasta(int pasta, const std::string& nome, int opcoes, int& descritor) override;
    int criar(int pasta, const std::string& nome, mode_t modo, int& descritor) override;
    int criarPasta(int pasta, const std::string& nome, mode_t modo) override;
    int consultar(int descritor, struct stat& estado) override;
    int consultarNome(int pasta, const std::string& nome, bool seguirLinks, struct stat& estado) override;
    int preparar(int descritor) override;
    int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) override;
    int escrever(int descritor, const char* origem, std::size_t tamanho, off_t posicao,
                 std::size_t& escritos) override;
    int truncar(int descritor, off_t tamanho) override;
    int descarregar(int descritor) override;
    int copiarAtributos(int de, int para) override;
    int mudarDono(int descritor, uid_t dono, gid_t grupo) override;
    int fechar(int descritor) override;
    int renomear(int pasta, const std::string& de, const std::string& para) override;
    int remover(int pasta, const std::string& nome) override;
    int listar(int pasta, std::vector<std::string>& nomes) override;
    int seguirLink(int pasta, const std::string& nome, std::string& destino) override;

private:
    // O errno a fingir nesta operação, ou 0 para deixá-la ao sistema real.
    int passo(Arquivos::Operacao operacao);
    template <class Chamada>
    int atraves(Arquivos::Operacao operacao, Chamada&& chamada);

    Arquivos::SistemaDeArquivos& real_ = Arquivos::sistemaReal();
    int operacoes_ = 0;
    std::vector<Arquivos::Operacao> chamadas_;
    int falharEm_ = 0;
    int erro_ = 0;
    std::optional<Arquivos::Operacao> falhou_;
    bool falhouNumCriado_ = false;
    bool falhouNumaPasta_ = false;
    int pastasDescarregadas_ = 0;
    std::vector<int> criados_;
    std::vector<int> pastas_;
};
