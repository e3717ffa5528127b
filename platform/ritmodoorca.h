// A velocidade em que o Orca fala, lida das preferências dele, como razão da velocidade padrão.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Razão entre as palavras por minuto do espeak-ng na velocidade do Orca (0 a 99) e na padrão (50).
double ritmoDaVelocidadeDoOrca(int velocidade);

// A velocidade da voz padrão do perfil ativo, de um user-settings.conf do Orca; 50 se ele não a diz.
int velocidadeDasPreferencias(const QByteArray& preferencias);

// O arquivo de preferências do Orca do usuário, relido só quando muda.
class RitmoDoOrca {
public:
    RitmoDoOrca();
    // A razão de agora; 1 sem o arquivo.
    double ritmo();

private:
    QString caminho_;
    QDateTime lidoEm_;
    double ritmo_ = 1;
};
