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

    int abrir(const std::filesystem::path& caminho, int opcoes, int& descritor) override;
    int criar(const std::filesystem::path& caminho, mode_t modo, int& descritor) override;
    int consultar(int descritor, struct stat& estado) override;
    int consultarCaminho(const std::filesystem::path& caminho, struct stat& estado) override;
    int preparar(int descritor) override;
    int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) override;
    int escrever(int descritor, const char* origem, std::size_t tamanho, std::size_t& escritos) override;
    int descarregar(int descritor) override;
    int copiarPermissoes(int descritor, mode_t modo) override;
    int fechar(int descritor) override;
    int renomear(const std::filesystem::path& de, const std::filesystem::path& para) override;
    int remover(const std::filesystem::path& caminho) override;
    int listar(const std::filesystem::path& pasta, std::vector<std::string>& nomes) override;
    int seguirLink(const std::filesystem::path& link, std::string& destino) override;
    int conferirPermissao(const std::filesystem::path& caminho) override;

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
    std::vector<int> criados_;
};
