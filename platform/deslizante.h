// O controle deslizante que diz o que o seu valor quer dizer, ao leitor de tela e na dica.
#pragma once

#include <QSlider>
#include <functional>

class Deslizante : public QSlider {
public:
    Deslizante(Qt::Orientation orientacao, QWidget* pai);

    // O valor em palavras, para o leitor de tela; a dica, ao mouse parado. Seguem cada mudança do valor.
    void explicar(std::function<QString(int valor)> valorEmPalavras, std::function<QString(int valor)> dica);
    QString valorEmPalavras() const;

private:
    std::function<QString(int)> valorEmPalavras_;
    std::function<QString(int)> dica_;
};
