// Os nomes entre uma execução e outra, e o sorteio da palavra.
#include "engine/partida.h"

#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "data/caminholegivel.h"
#include "data/windows1252.h"
#include "engine/estado.h"
#include "engine/vista.h"
#include "platform/aleatorio.h"

namespace {

static_assert(Arquivos::QuantosNomes == Regras::Jogadores, "o arquivo de nomes guarda um nome por coluna");

// A falha do arquivo de nomes encerra o programa: quem lê a mensagem precisa saber disso antes do OK.
const QString FimDoPrograma = QStringLiteral("\n\nO jogo vai fechar.");

QString doArquivo(const std::string& bytes)
{
    return QString::fromStdString(Arquivos::deWindows1252(bytes));
}

// As caixas de nome só aceitam o que cabe no arquivo, e a leitura só põe nelas o que aceitam.
std::string paraArquivo(const QString& texto)
{
    std::string bytes;
    for (const QChar caractere : texto)
        if (auto byte = Arquivos::paraWindows1252(QString(caractere).toStdString()))
            bytes += *byte;
    return bytes;
}

}

void Partida::lerNomes()
{
    const auto nomes = Arquivos::lerNomes(arquivoDeNomes_);
    if (!nomes) {
        vista_.mostrar();
        vista_.falharArquivoDeNomes(QString::fromStdString(nomes.falha().mensagem()) + FimDoPrograma);
        return;
    }
    for (int i = 0; i < Regras::Jogadores; ++i)
        estado_->nomes[i] = doArquivo(nomes.valor()[i]);
    contarJogadores();
    vista_.mostrar();
}

bool Partida::gravarNomes()
{
    Arquivos::Nomes nomes;
    for (int i = 0; i < Regras::Jogadores; ++i)
        nomes[i] = paraArquivo(estado_->nomes[i]);
    const auto falha = Arquivos::gravarNomes(arquivoDeNomes_, nomes);
    if (!falha)
        return true;
    vista_.mostrar();
    vista_.falharArquivoDeNomes(QString::fromStdString(falha->mensagem()) + FimDoPrograma);
    return false;
}

bool Partida::sortearPalavra()
{
    aleatorio_.semear(relogio());
    const auto sorteio = Arquivos::sortearPalavra(arquivoDePalavras_, [this] { return aleatorio_.proximo(); });
    if (!sorteio) {
        faltaDePalavras_ = QString::fromStdString(sorteio.falha().mensagem());
        return false;
    }
    const Arquivos::RegPalavra& registro = sorteio.valor();
    Estado& e = *estado_;
    e.palavra = doArquivo(registro.Palavra);
    e.palavraExibida = doArquivo(registro.Exibicao);
    e.pistas = {doArquivo(registro.Pista1), doArquivo(registro.Pista2), doArquivo(registro.Pista3)};
    return true;
}

// Com um banco de palavras do jogador no lugar do instalado, a falha dele diz como voltar ao instalado.
void Partida::avisarFaltaDePalavras()
{
    QString aviso = faltaDePalavras_ + " O jogo não começa sem uma palavra para sortear.";
    if (palavrasDoJogador_)
        aviso += QString::fromStdString(" As palavras são as suas, de " + Arquivos::caminhoLegivel(arquivoDePalavras_)
                                        + ": para voltar às instaladas, apague ou renomeie esse arquivo.");
    vista_.mostrar();
    vista_.faltarPalavras(aviso);
}
