// O jogo em palavras: a frase que o leitor de tela diz a cada lance, tirada só do estado e dos controles.
#include "engine/partida.h"

#include "platform/anunciador.h"
#include "platform/bipe.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

#include <QPushButton>
#include <QSlider>
#include <QStringList>

namespace {

// "Ana", "Ana e Bia", "Ana, Bia e Caio".
QString enumerar(const QStringList& itens)
{
    if (itens.size() < 2)
        return itens.join(QString());
    return itens.first(itens.size() - 1).join(", ") + " e " + itens.last();
}

// Um ponto final, se o texto não termina já com pontuação.
QString frase(const QString& texto)
{
    return texto.endsWith('.') || texto.endsWith('!') || texto.endsWith('?') ? texto : texto + '.';
}

}

// Um nome só de espaços conta como jogador; o leitor diz então o número da coluna.
QString Partida::nomeFalado(int jogador) const
{
    const QString nome = c_.Text1[jogador]->text().trimmed();
    return nome.isEmpty() ? QString("jogador %1").arg(jogador + 1) : nome;
}

QString Partida::errosDe(int jogador) const
{
    const int n = Erros[jogador];
    return QString("%1, %2 %3 de %4.").arg(nomeFalado(jogador)).arg(n).arg(n == 1 ? "erro" : "erros").arg(Regras::EstagioEnforcado);
}

// Casa por casa, como a palavra aparece: "traço, A, traço, A".
QString Partida::palavraSoletrada() const
{
    QStringList casas;
    for (const QChar casa : c_.Label4->Caption())
        casas << (casa == '-' ? QString("traço") : QString(casa));
    return casas.join(", ");
}

QString Partida::Narracao(Lance lance) const
{
    const QChar letra(u'A' + LetraEscolhida - 1);
    const QString nomeDaLetra = QString("Letra ") + letra;
    switch (lance) {
    case Lance::JogoNovo: {
        QStringList nomes;
        for (int i = 0; i < Regras::Jogadores; ++i)
            if (Ativo[i])
                nomes << nomeFalado(i);
        return "Jogo novo, com " + enumerar(nomes) + ".";
    }
    case Lance::PalavraNova:
        return QString("Palavra nova, %1 letras.").arg(Palavra.size());
    case Lance::Vez:
        return "Vez de " + nomeFalado(JogadorAtual) + ".";
    case Lance::Letra:
        if (!Palavra.contains(letra))
            return nomeDaLetra + ", errada. " + errosDe(JogadorAtual);
        if (Acertos == Palavra.size())
            return nomeDaLetra + ", certa. Palavra completa, " + PalavraExibida + ".";
        return nomeDaLetra + ", certa. " + palavraSoletrada() + ".";
    case Lance::LetraUsada:
        return nomeDaLetra + " já foi usada.";
    case Lance::TeclaRecusada:
        return "Só letras de A a Z.";
    case Lance::EntradaCheia:
        return QString("A palavra tem %1 letras.").arg(Palavra.size());
    case Lance::PalavraErrada:
        return "Palavra errada. " + errosDe(JogadorAtual);
    case Lance::Mensagem:
        return c_.Label5->Caption();
    case Lance::Pista:
        return frase("Pista, " + c_.Text3->text());
    case Lance::Tempo:
        // A cada tique seria demais; no 3 e no 1, quem não vê a contagem ainda tem tempo de agir.
        return Contagem == 3 || Contagem == 1 ? QString("Tempo, %1.").arg(Contagem) : QString();
    case Lance::TempoEsgotado:
        return "Tempo esgotado.";
    case Lance::TempoEsgotadoComErro:
        return "Tempo esgotado. " + errosDe(JogadorAtual);
    case Lance::Enforcado:
        return nomeFalado(JogadorAtual) + (NumJogadores == 1 ? " foi à forca." : " foi à forca e sai do jogo.");
    case Lance::FimDeJogo:
        return "Fim de jogo. Jogar de novo com Alt+J.";
    case Lance::Situacao:
        return situacao();
    case Lance::Preparacao:
        return situacao() + " F2 repete a situação.";
    case Lance::Espera:
        return "Espere a animação.";
    case Lance::AtalhoRecusado:
        if (atalhoRecusado_ != u'J' && atalhoRecusado_ != u'D' && atalhoRecusado_ != u'C')
            return QString("Alt+%1 não é atalho.").arg(atalhoRecusado_ == u' ' ? QString("Espaço") : QString(atalhoRecusado_));
        return QString("Alt+%1 não vale agora. ").arg(atalhoRecusado_) + oQueFazer();
    case Lance::NomeRecusado:
        return "O nome não aceita esse caractere.";
    }
    return {};
}

// Antes do primeiro jogo, no fim de um jogo ou no meio de uma vez: o que a tela mostra agora. O
// relógio parado não conta tempo; a palavra acertada é dita inteira, não pelo padrão que ficou.
QString Partida::situacao() const
{
    if (!c_.Command3->isHidden()) {
        if (!c_.Picture1->isHidden())
            return (c_.Label5->Visible() ? c_.Label5->Caption() + ' ' : QString()) + Narracao(Lance::FimDeJogo);
        QStringList nomes;
        for (int i = 0; i < Regras::Jogadores; ++i)
            if (!c_.Text1[i]->text().isEmpty())
                nomes << nomeFalado(i);
        const QString jogadores =
            nomes.isEmpty() ? QString("Escreva o nome de um jogador.") : "Jogadores, " + enumerar(nomes) + ".";
        return jogadores + QString(" Velocidade %1. Jogar com Alt+J.").arg(c_.Slider1->value());
    }
    const bool animando = c_.Timer2->Enabled();
    if (animando && Erros[JogadorAtual] == Regras::EstagioVencedor)
        return c_.Label5->Caption() + ' ' + oQueFazer();
    const bool descoberta = FimDaRodada || (animando && Erros[JogadorAtual] == 0);
    QStringList partes{Narracao(Lance::Vez),
                       descoberta ? "Palavra completa, " + PalavraExibida + "." : "Palavra, " + palavraSoletrada() + "."};
    QStringList usadas;
    for (int i = 1; i <= Regras::Letras; ++i)
        if (!LetraLivre[i])
            usadas << QString(QChar(u'A' + i - 1));
    partes << (usadas.isEmpty() ? QString("Nenhuma letra usada.") : "Letras usadas, " + enumerar(usadas) + ".");
    partes << errosDeCadaUm();
    if (!c_.Text3->text().isEmpty())
        partes << Narracao(Lance::Pista);
    if (c_.Label3->Visible() && c_.Timer1->Enabled())
        partes << "Tempo, " + c_.Label3->Caption() + ".";
    partes << oQueFazer();
    return partes.join(' ');
}

QString Partida::errosDeCadaUm() const
{
    QStringList erros;
    for (int i = 0; i < Regras::Jogadores; ++i)
        if (Ativo[i])
            erros << QString("%1 %2").arg(nomeFalado(i)).arg(Erros[i]);
    return QString("Erros de %1, ").arg(Regras::EstagioEnforcado) + erros.join(", ") + ".";
}

// O que o jogador pode fazer agora, pela tecla; vazio se nada.
QString Partida::oQueFazer() const
{
    if (c_.Timer2->Enabled())
        return Narracao(Lance::Espera);
    if (!c_.Command3->isHidden())
        return c_.Command3->isEnabled() ? QString("Jogar com Alt+J.") : QString("Escreva o nome de um jogador.");
    if (c_.Text2->isEnabled())
        return "Digite a palavra e tecle Enter.";
    if (c_.Command1->isEnabled())
        return "Digitar a palavra com Alt+D, ou passar a vez com Alt+C.";
    if (FimDaRodada)
        return "Continuar com Alt+C.";
    if (c_.Picture1->isEnabled())
        return "Tecle uma letra.";
    return {};
}

QString Partida::Estagio(int jogador) const
{
    if (!Ativo[jogador])
        return "Sem jogador.";
    if (Erros[jogador] == Regras::EstagioVencedor)
        return nomeFalado(jogador) + " venceu.";
    if (Erros[jogador] == Regras::EstagioEnforcado)
        return nomeFalado(jogador) + " foi à forca.";
    return errosDe(jogador);
}

void Partida::RepetirSituacao()
{
    narrar(Lance::Situacao);
}

void Partida::ApresentarPreparacao()
{
    narrar(Lance::Preparacao);
}

void Partida::RecusarTecla(QChar atalho)
{
    bipe_.tocar();
    atalhoRecusado_ = atalho;
    narrar(c_.Form2->isEnabled() ? Lance::AtalhoRecusado : Lance::Espera);
}

void Partida::RecusarNome()
{
    bipe_.tocar();
    narrar(Lance::NomeRecusado);
}

void Partida::narrar(Lance lance)
{
    anunciador_.anunciar(Narracao(lance), assuntoDe(lance));
}

// O que deixa de ser verdade sozinho: a vez, a situação e a contagem; o resto vale até ser ouvido.
Assunto Partida::assuntoDe(Lance lance)
{
    switch (lance) {
    case Lance::Vez:
        return Assunto::Vez;
    case Lance::Situacao:
        return Assunto::Situacao;
    case Lance::Tempo:
        return Assunto::Contagem;
    default:
        return Assunto::Lance;
    }
}
