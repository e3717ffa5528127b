// O som de alerta de uma tecla recusada; os testes contam os toques num dublê.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class Bipe {
public:
    virtual ~Bipe() = default;
    virtual void tocar() = 0;
};

class FonteDeTempo;
class QObject;
class Temporizador;

// O caminho até o servidor de som, usado só pela linha do sino: pode demorar quanto quiser.
class SomDoSino {
public:
    virtual ~SomDoSino() = default;
    // Abre a conexão com o servidor; falso se não há servidor.
    virtual bool abrir() = 0;
    // Toca o sino pela conexão aberta; falso se o servidor não o aceitou.
    virtual bool tocar() = 0;
    virtual void fechar() = 0;
};

// O sino do tema de sons, tocado pelo servidor de som da área de trabalho numa linha só dele; o bipe do X
// quando não há servidor ou quando ele não responde a tempo. Quem toca nunca espera o servidor.
class BipeDoSistema : public Bipe {
public:
    // O servidor tem esta espera para aceitar o sino; depois dela, vai o bipe do X.
    static constexpr std::chrono::milliseconds EsperaPeloServidor{150};

    explicit BipeDoSistema(FonteDeTempo& tempo);
    BipeDoSistema(FonteDeTempo& tempo, std::unique_ptr<SomDoSino> som, std::function<void()> bipeDoX);
    // Espera a linha do sino livre fechar a conexão por pouco tempo; presa num servidor parado, fica para trás.
    ~BipeDoSistema() override;
    BipeDoSistema(const BipeDoSistema&) = delete;
    BipeDoSistema& operator=(const BipeDoSistema&) = delete;

    void tocar() override;
    // Verdadeiro se a linha do sino ficou livre dentro do prazo (o fim do programa e os testes esperam).
    bool esperarLivre(std::chrono::milliseconds prazo);

    struct Linha;

private:
    std::shared_ptr<Linha> linha_;
    std::unique_ptr<QObject> receptor_;
    std::unique_ptr<Temporizador> esperaPeloServidor_;
};
