// Recusa com bipe: é o que o jogador ouve quando uma tecla é recusada.
#include "platform/validadordetexto.h"

#include "platform/bipe.h"

ValidadorDeTexto::ValidadorDeTexto(std::function<bool(const QString& texto)> regra, Bipe& bipe, QObject* pai)
    : QValidator(pai), regra_(std::move(regra)), bipe_(bipe)
{
}

QValidator::State ValidadorDeTexto::validate(QString& texto, int&) const
{
    if (regra_(texto))
        return Acceptable;
    bipe_.tocar();
    return Invalid;
}
