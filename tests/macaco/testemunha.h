// O que só se confere entre dois eventos: estágios, ordem e duração das vezes, arquivos da pasta.
#pragma once

#include "engine/estado.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>

class Mesa;
struct EstadoDosArquivos;

// As três pistas de cada palavra do banco, pela palavra.
using PistasDoBanco = std::map<QString, std::array<QString, 3>>;
PistasDoBanco pistasDoBanco(const std::string& bytes);

class Testemunha {
public:
    Testemunha(Mesa& mesa, PistasDoBanco pistas) : mesa_(mesa), pistas_(std::move(pistas)) {}

    // Vazio quando tudo vale. recomecou: o jogo foi fechado e aberto, nada se compara com antes.
    std::string conferir(Fase fase, const EstadoDosArquivos& arquivos, bool recomecou);

private:
    struct Retrato {
        Fase fase;
        int jogador;
        std::array<int, 5> erros;
        int contagem;
        std::string nomes;
        bool nomesQuebrados;  // pelo macaco, que também os conserta: mudança dele não é gravação
    };
    Retrato retratar(Fase fase, const EstadoDosArquivos& arquivos) const;
    std::string conferirEstagios(const Retrato& agora) const;
    std::string conferirOrdem(const Retrato& agora) const;
    std::string conferirDuracaoDaVez(const Retrato& agora);
    std::string conferirNomes(const Retrato& agora, const EstadoDosArquivos& arquivos) const;
    std::string conferirPista() const;
    std::string conferirPasta(const EstadoDosArquivos& arquivos) const;
    std::string conferirAvisos(const EstadoDosArquivos& arquivos) const;

    Mesa& mesa_;
    PistasDoBanco pistas_;
    std::optional<Retrato> anterior_;
    double inicioDaVez_ = 0;
};
