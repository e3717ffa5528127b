// Os nomes entre uma execução e outra, e o sorteio da palavra.
#include "engine/partida.h"

#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "data/windows1252.h"
#include "platform/aleatorio.h"
#include "platform/caixadetexto.h"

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

void Partida::LerNomes()
{
    const auto nomes = Arquivos::lerNomes(arquivoDeNomes());
    if (!nomes) {
        if (aoFalharArquivoDeNomes)
            aoFalharArquivoDeNomes(QString::fromStdString(nomes.falha().mensagem()) + FimDoPrograma);
        return;
    }
    for (int i = 0; i < Regras::Jogadores; ++i) {
        QFont fonte = c_.Text1[i]->font();
        fonte.setBold(true);
        c_.Text1[i]->setFont(fonte);
        c_.Text1[i]->setText(doArquivo(nomes.valor()[i]));
    }
    ContarJogadores();
}

bool Partida::gravarNomesNoArquivo()
{
    Arquivos::Nomes nomes;
    for (int i = 0; i < Regras::Jogadores; ++i)
        nomes[i] = paraArquivo(c_.Text1[i]->text());
    const auto falha = Arquivos::gravarNomes(arquivoDeNomes(), nomes);
    if (!falha)
        return true;
    if (aoFalharArquivoDeNomes)
        aoFalharArquivoDeNomes(QString::fromStdString(falha->mensagem()) + FimDoPrograma);
    return false;
}

void Partida::GravarNomes()
{
    if (gravarNomesNoArquivo())
        NovaPalavra();
}

bool Partida::sortearPalavra()
{
    aleatorio_.semear(Relogio());
    const auto sorteio = Arquivos::sortearPalavra(arquivoDePalavras(), [this] { return aleatorio_.proximo(); });
    if (!sorteio) {
        faltaDePalavras_ = QString::fromStdString(sorteio.falha().mensagem());
        return false;
    }
    const Arquivos::RegPalavra& registro = sorteio.valor();
    Palavra = doArquivo(registro.Palavra);
    PalavraExibida = doArquivo(registro.Exibicao);
    Pistas = {doArquivo(registro.Pista1), doArquivo(registro.Pista2), doArquivo(registro.Pista3)};
    return true;
}

void Partida::avisarFaltaDePalavras()
{
    if (aoFaltarPalavras)
        aoFaltarPalavras(faltaDePalavras_ + " O jogo não começa sem uma palavra para sortear."
                         + comoVoltarAsPalavrasInstaladas);
}
