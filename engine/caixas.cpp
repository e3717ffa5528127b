// As regras das caixas de texto, conferidas a cada tentativa de entrar nelas.
#include "engine/caixas.h"

#include "data/windows1252.h"

#include <QList>
#include <QString>
#include <algorithm>

// Os caracteres de controle (os de 0 a 31, o DEL e os C1 que o Windows-1252 deixa sem letra) também
// cabem num byte, mas não são nome de ninguém.
bool cabeNaCaixaDoNome(const QString& nome)
{
    const QList<uint> codigos = nome.toUcs4();
    return nomeCabeNoArquivo(nome) && std::all_of(codigos.begin(), codigos.end(), [](uint codigo) {
        return QChar::category(codigo) != QChar::Other_Control && Arquivos::cabeEmWindows1252(codigo);
    });
}

bool nomeCabeNoArquivo(const QString& nome)
{
    return nome.toUcs4().size() <= TamanhoMaximoDoNome;
}

bool cabeNaCaixaDaPalavra(const QString& texto, const QString& palavra)
{
    return texto.size() <= palavra.size()
           && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}
