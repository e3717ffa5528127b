// Sistema de arquivos de teste: passa tudo ao real, menos as chamadas que os defeitos armados fazem falhar,
// e anota a ordem das operações, para um teste conferir os passos de uma gravação.
#pragma once

#include "data/falha.h"
#include "data/sistemadearquivos.h"

#include <cerrno>
#include <optional>
#include <ostream>
#include <vector>

namespace Arquivos {

// O GoogleTest mostra a operação pelo nome.
void PrintTo(Operacao operacao, std::ostream* saida);

}

// Uma falha fingida: a chamada de número n (contando de 1) entre as da operação escolhida, ou entre todas;
// persistente, também cada uma que vem depois dela, como um disco que se foi. Uma escrita pela metade
// grava de verdade a primeira metade antes de falhar, como um disco que enche no meio.
struct Defeito {
    int n = 0;
    std::optional<Arquivos::Operacao> operacao;  // nada: toda chamada conta
    int erro = EIO;
    bool persistente = false;
    bool pelaMetade = false;

    // Lidos como a frase: Defeito::na(2).de(Operacao::Escrever).comErro(ENOSPC).eAsSeguintes().
    static Defeito na(int n)
    {
        Defeito d;
        d.n = n;
        return d;
    }
    Defeito de(Arquivos::Operacao qual) const { return mudado([&](Defeito& d) { d.operacao = qual; }); }
    Defeito comErro(int numero) const { return mudado([&](Defeito& d) { d.erro = numero; }); }
    Defeito eAsSeguintes() const { return mudado([](Defeito& d) { d.persistente = true; }); }
    Defeito escrevendoAMetade() const { return mudado([](Defeito& d) { d.pelaMetade = true; }); }

private:
    template <class Mudanca>
    Defeito mudado(Mudanca mudanca) const
    {
        Defeito d = *this;
        mudanca(d);
        return d;
    }
};

// Uma chamada que falhou: qual, com que errno.
struct FalhaFingida {
    Arquivos::Operacao operacao;
    int erro;
    bool operator==(const FalhaFingida&) const = default;
};

class SistemaComFalha : public Arquivos::SistemaDeArquivos {
public:
    // Esquece as chamadas anteriores e arma os defeitos; uma chamada que dois pegam falha pelo primeiro.
    void falhar(const std::vector<Defeito>& defeitos);
    // Só a chamada de número n, de qualquer operação, falha com erro; 0 não falha nenhuma.
    void falharNa(int n, int erro) { falhar({Defeito::na(n).comErro(erro)}); }

    int operacoes() const { return static_cast<int>(chamadas_.size()); }
    // Cada operação pedida desde que os defeitos foram armados, na ordem, as que falharam inclusive.
    const std::vector<Arquivos::Operacao>& chamadas() const { return chamadas_; }
    // As que falharam, na ordem.
    const std::vector<FalhaFingida>& falhas() const { return falhas_; }
    // A primeira que falhou, se alguma.
    std::optional<Arquivos::Operacao> falhou() const;
    // Uma das que falharam foi o close de um arquivo criado e escrito por quem chamou: o de um temporário
    // largado antes de escrito não tem o que perder.
    bool falhouNumCriado() const { return falhouNumCriado_; }
    // Uma das que falharam foi o descarregar de uma pasta aberta (depois de uma renomeação).
    bool falhouNumaPasta() const { return falhouNumaPasta_; }
    // Quantas vezes uma pasta aberta foi descarregada no disco desde que os defeitos foram armados.
    int pastasDescarregadas() const { return pastasDescarregadas_; }
    // Desligado, o descarregar que não falha volta sem ir ao disco: nenhum teste vê o disco depois de
    // uma queda de energia, e as tabelas de milhares de gravações não esperam por ele.
    bool descarregarDeVerdade = true;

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
    struct Armado {
        Defeito defeito;
        int contadas = 0;
    };

    // O defeito que pega esta chamada, ou nada para deixá-la ao sistema real.
    const Defeito* passo(Arquivos::Operacao operacao);
    template <class Chamada>
    int atraves(Arquivos::Operacao operacao, Chamada&& chamada);

    Arquivos::SistemaDeArquivos& real_ = Arquivos::sistemaReal();
    std::vector<Arquivos::Operacao> chamadas_;
    std::vector<Armado> armados_;
    std::vector<FalhaFingida> falhas_;
    bool falhouNumCriado_ = false;
    bool falhouNumaPasta_ = false;
    int pastasDescarregadas_ = 0;
    std::vector<int> criados_;
    std::vector<int> escritos_;  // dos criados
    std::vector<int> pastas_;
};
