// O jogo em palavras: a frase que o leitor de tela diz a cada lance, tirada só do estado da partida.
#include "engine/partida.h"

#include "engine/caixas.h"
#include "engine/estado.h"
#include "engine/lance.h"
#include "engine/vista.h"
#include "platform/filadefala.h"
#include "platform/temporizador.h"

#include <QStringList>

#include <functional>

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

// Um nome só de espaços conta como jogador; o leitor diz então o número da coluna.
QString nomeFalado(const Estado& e, int jogador)
{
    const QString nome = e.nomes[jogador].trimmed();
    return nome.isEmpty() ? QString("jogador %1").arg(jogador + 1) : nome;
}

QString errosDe(const Estado& e, int jogador)
{
    const int n = e.erros[jogador];
    return QString("%1, %2 %3 de %4.")
        .arg(nomeFalado(e, jogador))
        .arg(n)
        .arg(n == 1 ? "erro" : "erros")
        .arg(Regras::EstagioEnforcado);
}

// Como a palavra aparece, com os traços seguidos contados: "traço, A, traço, A"; "P, A, 9 traços".
QString palavraSoletrada(const Estado& e)
{
    QStringList casas;
    for (qsizetype i = 0; i < e.padrao.size();) {
        qsizetype fim = i;
        while (fim < e.padrao.size() && e.padrao[fim] == '-')
            ++fim;
        if (fim - i > 1)
            casas << QString("%1 traços").arg(fim - i);
        else if (fim - i == 1)
            casas << QString("traço");
        else
            casas << QString(e.padrao[fim++]);
        i = fim;
    }
    return casas.join(", ");
}

// Só de quem já errou: os zeros tomariam a vez de quem pergunta.
QString errosDeCadaUm(const Estado& e)
{
    QStringList erros;
    for (int i = 0; i < Regras::Jogadores; ++i)
        if (e.ativo[i] && e.erros[i] != 0)
            erros << QString("%1 %2").arg(nomeFalado(e, i)).arg(e.erros[i]);
    if (erros.isEmpty())
        return "Nenhum erro.";
    return QString("Erros de %1, ").arg(Regras::EstagioEnforcado) + erros.join(", ") + ".";
}

// O que deixa de ser verdade sozinho: a vez, a situação e a contagem. O que o jogo decidiu sem tecla
// de quem ouve é notícia, que uma tecla não apaga; a resposta a uma tecla, a seguinte apaga.
Assunto assuntoDe(Lance lance)
{
    switch (lance) {
    case Lance::Vez:
        return Assunto::Vez;
    case Lance::Situacao:
        return Assunto::Situacao;
    case Lance::Tempo:
        return Assunto::Contagem;
    case Lance::Mensagem:
    case Lance::Pista:
    case Lance::TempoEsgotado:
    case Lance::TempoEsgotadoComErro:
    case Lance::Enforcado:
        return Assunto::Noticia;
    default:
        return Assunto::Lance;
    }
}
}

QString Partida::narracao(Lance lance) const
{
    const Estado& e = *estado_;
    const QChar letra(u'A' + e.letraEscolhida - 1);
    const QString nomeDaLetra = QString("Letra ") + letra;
    switch (lance) {
    case Lance::JogoNovo: {
        QStringList nomes;
        for (int i = 0; i < Regras::Jogadores; ++i)
            if (e.ativo[i])
                nomes << nomeFalado(e, i);
        return "Jogo novo, com " + enumerar(nomes) + ".";
    }
    case Lance::PalavraNova:
        return QString("Palavra nova, %1 letras.").arg(e.palavra.size());
    case Lance::Vez:
        return "Vez de " + nomeFalado(e, e.jogadorAtual) + ".";
    // Curtas, para a vez seguinte não esperar: a palavra até aqui e os erros, o F2 diz.
    case Lance::Letra: {
        if (!e.palavra.contains(letra))
            return nomeDaLetra + ", errada.";
        if (e.acertos == e.palavra.size())
            return nomeDaLetra + ", certa. Completa, " + e.palavraExibida + ".";
        const qsizetype vezes = e.palavra.count(letra);
        return nomeDaLetra + (vezes == 1 ? QString(", certa.") : QString(", certa, %1 vezes.").arg(vezes));
    }
    case Lance::LetraUsada:
        return nomeDaLetra + " já foi usada.";
    case Lance::TeclaRecusada:
        return "Só letras de A a Z.";
    case Lance::EntradaCheia:
        return QString("A palavra tem %1 letras.").arg(e.palavra.size());
    case Lance::PalavraErrada:
        return "Palavra errada.";
    case Lance::Mensagem:
        return e.mensagem;
    case Lance::Pista:
        return frase("Pista, " + e.pistaMostrada);
    case Lance::Tempo:
        // A cada tique seria demais; no 3 e no 1, quem não vê a contagem ainda tem tempo de agir.
        return e.contagem == 3 || e.contagem == 1 ? QString("Tempo, %1.").arg(e.contagem) : QString();
    // Com erro ou sem, o mesmo: o boneco que ganha um erro a tela mostra, e o F2 diz.
    case Lance::TempoEsgotado:
    case Lance::TempoEsgotadoComErro:
        return "Tempo esgotado.";
    case Lance::Enforcado:
        return nomeFalado(e, e.jogadorAtual) + " foi à forca.";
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
            return QString("Alt+%1 não é atalho.")
                .arg(atalhoRecusado_ == u' ' ? QString("Espaço") : QString(atalhoRecusado_));
        return QString("Alt+%1 não vale agora. ").arg(atalhoRecusado_) + oQueFazer();
    case Lance::NomeRecusado:
        return "O nome não aceita esse caractere.";
    case Lance::NomeLongo:
        return QString("O nome tem no máximo %1 caracteres.").arg(TamanhoMaximoDoNome);
    case Lance::TeclaNoBotao: {
        const QString tecla = teclaNoBotao_.toUpper();
        const bool letraDaFaixa = tecla.size() == 1 && tecla[0] >= u'A' && tecla[0] <= u'Z';
        return (letraDaFaixa ? "Letra " : "Tecla ") + tecla + " não vale agora. " + oQueFazer();
    }
    }
    return {};
}

// Antes do primeiro jogo, no fim de um jogo ou no meio de uma vez: o que a tela mostra agora. O
// relógio parado não conta tempo; a palavra acertada é dita inteira, não pelo padrão que ficou.
QString Partida::situacao() const
{
    const Estado& e = *estado_;
    if (e.fase == Fase::FimDeJogo)
        return (e.mensagemVisivel ? e.mensagem + ' ' : QString()) + narracao(Lance::FimDeJogo);
    if (e.fase == Fase::Preparo) {
        QStringList nomes;
        for (int i = 0; i < Regras::Jogadores; ++i)
            if (!e.nomes[i].isEmpty())
                nomes << nomeFalado(e, i);
        const QString jogadores =
            nomes.isEmpty() ? QString("Escreva o nome de um jogador.") : "Jogadores, " + enumerar(nomes) + ".";
        return jogadores + QString(" Velocidade %1. Jogar com Alt+J.").arg(e.velocidade);
    }
    const bool animando = e.fase == Fase::Animacao;
    if (animando && e.erros[e.jogadorAtual] == Regras::EstagioVencedor)
        return e.mensagem + ' ' + oQueFazer();
    const bool descoberta = e.fase == Fase::PalavraGanha || (animando && e.erros[e.jogadorAtual] == 0);
    QStringList partes{narracao(Lance::Vez), descoberta ? "Palavra completa, " + e.palavraExibida + "."
                                                        : "Palavra, " + palavraSoletrada(e) + "."};
    QStringList usadas;
    for (int i = 1; i <= Regras::Letras; ++i)
        if (!e.letraLivre[i])
            usadas << QString(QChar(u'A' + i - 1));
    partes << (usadas.isEmpty() ? QString("Nenhuma letra usada.") : "Letras usadas, " + enumerar(usadas) + ".");
    partes << errosDeCadaUm(e);
    if (!e.pistaMostrada.isEmpty())
        partes << narracao(Lance::Pista);
    if (e.contagemVisivel && relogioDaVez_->isEnabled())
        partes << QString("Tempo, %1.").arg(e.contagemNaTela);
    partes << oQueFazer();
    return partes.join(' ');
}

// O que o jogador pode fazer agora, pela tecla.
QString Partida::oQueFazer() const
{
    switch (estado_->fase) {
    case Fase::Animacao:
        return narracao(Lance::Espera);
    case Fase::Preparo:
    case Fase::FimDeJogo:
        return estado_->numJogadores != 0 ? QString("Jogar com Alt+J.") : QString("Escreva o nome de um jogador.");
    case Fase::Digitacao:
        return "Digite a palavra e tecle Enter.";
    case Fase::Decisao:
        return "Digitar a palavra com Alt+D, ou passar a vez com Alt+C.";
    case Fase::PalavraGanha:
        return "Continuar com Alt+C.";
    case Fase::Escolha:
        return "Tecle uma letra.";
    }
    return {};
}

QString Partida::estagio(int jogador) const
{
    const Estado& e = *estado_;
    if (!e.ativo[jogador])
        return "Sem jogador.";
    if (e.erros[jogador] == Regras::EstagioVencedor)
        return nomeFalado(e, jogador) + " venceu.";
    if (e.erros[jogador] == Regras::EstagioEnforcado)
        return nomeFalado(e, jogador) + " foi à forca.";
    return errosDe(e, jogador);
}

void Partida::repetirSituacao()
{
    narrar(Lance::Situacao);
}

void Partida::apresentarPreparacao()
{
    narrar(Lance::Preparacao);
}

void Partida::recusarTecla(QChar atalho)
{
    vista_.bipar();
    atalhoRecusado_ = atalho;
    narrar(estado_->fase != Fase::Animacao ? Lance::AtalhoRecusado : Lance::Espera);
}

void Partida::recusarNome(const QString& tentativa)
{
    vista_.bipar();
    narrar(nomeCabeNoArquivo(tentativa) ? Lance::NomeRecusado : Lance::NomeLongo);
}

void Partida::teclaNoBotao(char32_t caractere)
{
    vista_.bipar();
    teclaNoBotao_ = QString::fromUcs4(&caractere, 1);
    narrar(Lance::TeclaNoBotao);
}

// Até quando a frase diz o que o jogo é, perguntado na hora de a dizer: a vez, enquanto é a mesma; a
// contagem, enquanto a tela mostra o mesmo número; a pista, enquanto é a da caixa; o resto, no mesmo jogo.
std::function<bool()> Partida::validade(Lance lance) const
{
    const Estado& e = *estado_;
    switch (lance) {
    case Lance::Vez:
    case Lance::Situacao:
        return [this, vez = vezes_] { return vezes_ == vez; };
    case Lance::Tempo:
        return [this, vez = vezes_, numero = e.contagemNaTela] {
            return vezes_ == vez && estado_->contagemNaTela == numero && relogioDaVez_->isEnabled();
        };
    case Lance::Pista:
        return [this, pista = e.pistaMostrada] { return estado_->pistaMostrada == pista; };
    default:
        return [this, jogo = jogos_] { return jogos_ == jogo; };
    }
}

// A tela mostra o estado de agora antes de a frase sair: o Orca ouve o que se vê, e quem vê lê no
// aviso o que ele ouve.
void Partida::narrar(Lance lance)
{
    const QString texto = narracao(lance);
    escreverAviso(lance, texto);
    vista_.mostrar();
    if (!texto.isEmpty())
        vista_.anunciar(texto, assuntoDe(lance), validade(lance));
}
