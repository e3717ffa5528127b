// Construção da partida e o relógio que ela lê.
#include "engine/partida.h"

#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "platform/fontedetempo.h"

Partida::Partida(Controles& controles, FonteDeTempo& tempo, Aleatorio& aleatorio, Bipe& bipe,
                 std::filesystem::path pasta)
    : c_(controles), tempo_(tempo), aleatorio_(aleatorio), bipe_(bipe), pasta_(std::move(pasta))
{
}

double Partida::Relogio() const
{
    return tempo_.agora();
}

std::filesystem::path Partida::arquivoDeNomes() const
{
    return pasta_ / Arquivos::NomeArquivoNomes;
}

std::filesystem::path Partida::arquivoDePalavras() const
{
    return pasta_ / Arquivos::NomeArquivoPalavras;
}
