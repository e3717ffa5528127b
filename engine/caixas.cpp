// As regras das caixas de texto, conferidas a cada tentativa de entrar nelas.
#include "engine/caixas.h"

#include "data/windows1252.h"

#include <QList>
#include <QString>
#include <algorithm>

// Os caracteres de controle também cabem em Windows-1252, mas não são nome de ninguém.
bool cabeNaCaixaDoNome(const QString& nome)
{
    const QList<uint> codigos = nome.toUcs4();
    return std::all_of(codigos.begin(), codigos.end(),
                       [](uint codigo) { return codigo >= 32 && Arquivos::cabeEmWindows1252(codigo); });
}

bool cabeNaCaixaDaPalavra(const QString& texto, const QString& palavra)
{
    return texto.size() <= palavra.size()
           && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}
