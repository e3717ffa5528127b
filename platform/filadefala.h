// Entrega ao leitor de tela uma fala de cada vez, no ritmo em que ela é ouvida. O Orca não corta uma
// fala pela seguinte, só uma tecla corta; então o que espera aqui a sua vez ainda pode cair quando
// deixa de ser verdade, em vez de ser ouvido tarde.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class FonteDeTempo;
class Temporizador;

// Até quando uma frase vale, do que nunca cai ao que cai primeiro.
enum class Assunto {
    Lance,     // a resposta a uma tecla e o que o jogo decidiu: vale até ser ouvido
    Vez,       // de quem é a vez: cai quando outra vez começa
    Situacao,  // a resposta do F2: cai com qualquer novidade
    Contagem,  // "Tempo, 3": cai com qualquer novidade ou depois de um tique à espera
};

class FilaDeFala {
public:
    FilaDeFala(FonteDeTempo& tempo, std::function<void(const QString&)> entregar);
    ~FilaDeFala();

    // As partes de um mesmo evento, cada uma com o seu assunto, viram uma fala só.
    struct Parte {
        QString frase;
        Assunto assunto;
    };
    void pedir(const std::vector<Parte>& partes);

    // O Orca cala a cada tecla: o que ele dizia e o que estava na fila dele somem, e o que esperava aqui também.
    void teclaApertada();

    // Segundos que a voz pt-br do espeak-ng leva para dizer a fala, com o nome do papel que o Orca diz antes.
    static double duracao(const QString& fala);

private:
    struct Pedido {
        QString fala;
        Assunto assunto;
        double pedidoEm;
    };
    void entregarOQueCabe();
    void descartarVencidos();

    FonteDeTempo& tempo_;
    std::function<void(const QString&)> entregar_;
    std::unique_ptr<Temporizador> vez_;
    std::vector<Pedido> fila_;
    double livreEm_ = 0;
};
