// Entrega ao leitor de tela uma fala de cada vez, no ritmo em que ela é ouvida. O Orca não corta uma
// fala pela seguinte, só uma tecla corta; então o que espera aqui a sua vez ainda pode cair quando
// deixa de ser verdade, em vez de ser ouvido tarde.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FonteDeTempo;
class Temporizador;

// Até quando uma frase vale, do que nunca cai ao que cai primeiro.
enum class Assunto {
    Noticia,   // o que o jogo decidiu sem tecla (forca, tempo esgotado, pista, vencedor): cortada por uma
               // tecla, vai de novo antes da vez seguinte
    Lance,     // a resposta a uma tecla: vale até ser ouvida, e cai na tecla seguinte
    Vez,       // de quem é a vez: cai quando outra vez começa ou a uma tecla
    Situacao,  // a resposta do F2: cai com qualquer novidade
    Contagem,  // "Tempo, 3": cai com qualquer novidade ou depois de um tique à espera
};

class FilaDeFala {
public:
    FilaDeFala(FonteDeTempo& tempo, std::function<void(const QString&)> entregar);
    ~FilaDeFala();

    // As partes de um mesmo evento, cada uma com o seu assunto, viram uma fala só, se ela não passa do
    // tamanho de uma fala; a notícia vem antes da vez, e a vez antes do resto. aindaVale, se dado, é
    // perguntado na hora de entregar: o estado do jogo de então decide, não o da hora do pedido.
    struct Parte {
        QString frase;
        Assunto assunto;
        std::function<bool()> aindaVale = {};
    };
    void pedir(const std::vector<Parte>& partes);

    // O Orca cala a cada tecla: o que ele dizia e o que estava na fila dele somem, e o que esperava aqui
    // também, menos as notícias que ninguém ouviu inteiras.
    void teclaApertada();

    // A fala do leitor mais rápida (acima de 1) ou mais lenta que a voz pt-br padrão do espeak-ng.
    void setRitmo(double ritmo);

    // Segundos que a voz pt-br do espeak-ng leva para dizer a fala na velocidade padrão, com o nome do
    // papel que o Orca diz antes.
    static double duracao(const QString& fala);
    // A mais longa fala que a fila entrega de uma vez, na conta da duração (que dá de 5 a 9 % a mais
    // que a voz nas falas longas: 3,5 s contados são uns 3,2 s ouvidos).
    static constexpr double MaiorFala = 3.5;

private:
    struct Pedido {
        std::vector<Parte> partes;
        double pedidoEm;
        QString fala() const;
    };
    void entregarOQueCabe();
    void descartarVencidos();
    void guardarNoticias(const std::vector<Parte>& partes);
    double segundos(const QString& fala) const;

    FonteDeTempo& tempo_;
    std::function<void(const QString&)> entregar_;
    std::unique_ptr<Temporizador> vez_;
    std::vector<Pedido> fila_;
    std::optional<Pedido> falando_;  // a última entregue, até livreEm_
    std::vector<Parte> noticiasCortadas_;
    double livreEm_ = 0;
    double ritmo_ = 1;
};
