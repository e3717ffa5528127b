// Os caracteres de controle também cabem em Windows-1252, mas não são nome de ninguém.
#include "ui/regradonome.h"

#include "data/windows1252.h"

#include <QList>
#include <QString>
#include <algorithm>

bool nomeCabeNoArquivo(const QString& nome)
{
    const QList<uint> codigos = nome.toUcs4();
    return std::all_of(codigos.begin(), codigos.end(),
                       [](uint codigo) { return codigo >= 32 && Arquivos::cabeEmWindows1252(codigo); });
}
