// Construção da partida e o relógio que ela lê.
#include "engine/partida.h"

#include "platform/fontedetempo.h"

Partida::Partida(Controles& controles, FonteDeTempo& tempo, Aleatorio& aleatorio, Bipe& bipe,
                 Anunciador& anunciador, std::filesystem::path arquivoDeNomes, std::filesystem::path arquivoDePalavras)
    : c_(controles), tempo_(tempo), aleatorio_(aleatorio), bipe_(bipe), anunciador_(anunciador),
      arquivoDeNomes_(std::move(arquivoDeNomes)), arquivoDePalavras_(std::move(arquivoDePalavras))
{
}

double Partida::Relogio() const
{
    return tempo_.agora();
}

std::filesystem::path Partida::arquivoDeNomes() const
{
    return arquivoDeNomes_;
}

std::filesystem::path Partida::arquivoDePalavras() const
{
    return arquivoDePalavras_;
}
