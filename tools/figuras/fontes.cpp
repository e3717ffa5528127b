// Carrega cada arquivo de fonte uma vez e devolve a fonte pronta para desenho sem suavização.
#include "fontes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void falhar(const Fonte& fonte, const char* motivo)
{
    std::fprintf(stderr, "fonte %s: %s\n", fonte.arquivo, motivo);
    std::exit(1);
}

QString familiaDoArquivo(const Fonte& fonte)
{
    static QHash<QString, QString> familias;
    const QString arquivo = QString::fromUtf8(fonte.arquivo);
    auto achada = familias.constFind(arquivo);
    if (achada != familias.constEnd())
        return *achada;
    const QStringList nomes = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(arquivo));
    if (nomes.isEmpty())
        falhar(fonte, "não foi possível carregar (pacote de fontes instalado?)");
    familias.insert(arquivo, nomes.first());
    return nomes.first();
}

}

QFont carregarFonte(const Fonte& fonte, int pixels)
{
    QFont resultado(familiaDoArquivo(fonte));
    resultado.setPixelSize(pixels);
    resultado.setBold(fonte.negrito);
    resultado.setItalic(fonte.italico);
    resultado.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    // Com o ajuste completo da fonte os traços caem inteiros na grade e o espaço entre letras fica regular.
    resultado.setHintingPreference(QFont::PreferFullHinting);
    // Uma troca silenciosa de família mudaria as figuras sem aviso; a fundição, entre colchetes,
    // só aparece quando o sistema tem outra cópia do mesmo arquivo.
    if (QFontInfo(resultado).family().section(" [", 0, 0) != resultado.family())
        falhar(fonte, "a família carregada não foi a escolhida");
    return resultado;
}
