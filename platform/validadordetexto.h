// A regra do texto que uma caixa pode guardar, conferida a cada mudança, por qualquer caminho.
#pragma once

#include <QValidator>
#include <functional>

// O Qt confere o texto inteiro que a caixa passaria a ter depois de cada tecla, colagem (Ctrl+V,
// Shift+Insert, botão do meio), arrasto ou texto de método de entrada; recusado, a caixa fica como
// estava e quem a montou avisa (o bipe e, se houver, o motivo), com o texto que ela teria.
class ValidadorDeTexto : public QValidator {
public:
    ValidadorDeTexto(std::function<bool(const QString& texto)> regra,
                     std::function<void(const QString& tentativa)> aoRecusar, QObject* pai);
    State validate(QString& texto, int& posicao) const override;

private:
    std::function<bool(const QString&)> regra_;
    std::function<void(const QString&)> aoRecusar_;
};
