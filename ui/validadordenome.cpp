// Vale para o digitado e para o colado: o Qt valida o texto inteiro depois de cada mudança.
#include "ui/validadordenome.h"

#include "data/windows1252.h"
#include "platform/bipe.h"

ValidadorDeNome::ValidadorDeNome(Bipe& bipe, QObject* pai) : QValidator(pai), bipe_(bipe) {}

QValidator::State ValidadorDeNome::validate(QString& texto, int&) const
{
    for (const char32_t codigo : texto.toUcs4())
        if (!Arquivos::cabeEmWindows1252(codigo) || codigo < 32) {
            bipe_.tocar();
            return Invalid;
        }
    return Acceptable;
}
