// O macaco: eventos ao acaso sobre o jogo, reproduzíveis a partir de uma semente.
#pragma once

#include <QString>
#include <filesystem>
#include <random>
#include <string>

class Mesa;
class QWidget;

// O que o macaco fez aos arquivos da pasta do jogo; a testemunha confere o resto contra isso.
struct EstadoDosArquivos {
    bool palavrasQuebradas = false;
    bool nomesQuebrados = false;
    // O arquivo de palavras como o macaco o deixou: quem mais o mudar errou.
    std::filesystem::file_time_type palavrasEscritasEm{};
};

class Macaco {
public:
    // banco: os bytes do arquivo de palavras do jogo, que a mesa joga e o macaco restaura.
    Macaco(Mesa& mesa, unsigned semente, std::string banco);

    // Sorteia um evento, entrega-o ao jogo e devolve como descrevê-lo no relato de falha.
    // Uma espera longa anda em passos curtos, um por chamada, para os invariantes verem cada um.
    std::string proximoEvento();
    // O último evento só continuou uma espera já sorteada.
    bool continuouEspera() const { return continuouEspera_; }
    // O jogo começou de novo (fechado e aberto, ou encerrado por falha do arquivo de nomes).
    bool recomecou() const { return recomecou_; }
    const EstadoDosArquivos& arquivos() const { return arquivos_; }

private:
    int entre(int menor, int maior) { return std::uniform_int_distribution<int>(menor, maior)(sorte_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(sorte_); }

    std::string sortearEvento();
    std::string clicar(bool duplo);
    std::string teclarLetra();
    std::string teclarTexto(const QString& texto);
    std::string teclar(int tecla, const char* nome, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    std::string editar();
    std::string colar();
    std::string atalho();
    std::string digitarAPalavra();
    std::string moverBarra();
    std::string esperar();
    std::string continuarEspera();
    std::string desfocar();
    std::string recomecar(const std::string& motivo);
    std::string quebrarArquivo();
    std::string consertarArquivos();

    void consertarNomes();
    void gravarPalavras(const std::string& bytes);

    Mesa& mesa_;
    std::mt19937 sorte_;
    std::string banco_;
    std::string nomesGuardados_;
    EstadoDosArquivos arquivos_;
    double esperaPendente_ = 0;
    bool continuouEspera_ = false;
    bool recomecou_ = false;
};
