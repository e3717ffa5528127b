// A regra do texto que uma caixa pode guardar, conferida a cada mudança, por qualquer caminho.
#pragma once

#include <QValidator>
#include <functional>

class Bipe;

// O Qt confere o texto inteiro que a caixa passaria a ter depois de cada tecla, colagem (Ctrl+V,
// Shift+Insert, botão do meio), arrasto ou texto de método de entrada; recusado, bipa e a caixa
// fica como estava.
class ValidadorDeTexto : public QValidator {
public:
    ValidadorDeTexto(std::function<bool(const QString& texto)> regra, Bipe& bipe, QObject* pai);
    State validate(QString& texto, int& posicao) const override;

private:
    std::function<bool(const QString&)> regra_;
    Bipe& bipe_;
};
