// Recusa, com bipe, o caractere de nome que o arquivo de nomes não consegue guardar.
#pragma once

#include <QValidator>

class Bipe;

class ValidadorDeNome : public QValidator {
public:
    ValidadorDeNome(Bipe& bipe, QObject* pai);
    State validate(QString& texto, int& posicao) const override;

private:
    Bipe& bipe_;
};
