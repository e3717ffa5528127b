// Os caracteres de controle também cabem em Windows-1252, mas não são nome de ninguém: nem os de
// baixo (até o espaço), nem o DEL, nem os da faixa 0x80–0x9F (os cinco bytes sem caractere), que a
// leitura do arquivo de nomes troca por brancos.
#include "ui/regradonome.h"

#include "data/windows1252.h"

#include <QList>
#include <QString>
#include <algorithm>

bool nomeCabeNoArquivo(const QString& nome)
{
    const QList<uint> codigos = nome.toUcs4();
    return std::all_of(codigos.begin(), codigos.end(), [](uint codigo) {
        const bool controle = codigo < 0x20 || (codigo >= 0x7F && codigo < 0xA0);
        return !controle && Arquivos::cabeEmWindows1252(codigo);
    });
}
