// Recusa com aviso: é o que o jogador ouve quando uma tecla é recusada.
#include "platform/validadordetexto.h"

ValidadorDeTexto::ValidadorDeTexto(std::function<bool(const QString& texto)> regra,
                                   std::function<void(const QString& tentativa)> aoRecusar, QObject* pai)
    : QValidator(pai), regra_(std::move(regra)), aoRecusar_(std::move(aoRecusar))
{
}

QValidator::State ValidadorDeTexto::validate(QString& texto, int&) const
{
    if (regra_(texto))
        return Acceptable;
    aoRecusar_(texto);
    return Invalid;
}
