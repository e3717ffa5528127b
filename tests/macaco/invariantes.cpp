// Faixa de letras, fase, jogador da vez, jogo sempre com saída e arquivo de nomes.
#include "invariantes.h"

#include "mesa.h"
#include "ui/folhadequadros.h"
#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"
#include "platform/travadeentrada.h"

#include <QPushButton>
#include <filesystem>

namespace {

constexpr QRgb Preto = 0xFF000000;
constexpr QRgb CinzaClaro = 0xFFC0C0C0;

// A letra fica cinza exatamente quando foi usada na palavra: nenhum preto sobra nela, e
// uma letra livre não tem cinza algum.
std::string conferirFaixa(Mesa& mesa)
{
    const CaixaDeFiguras* faixa = mesa.c().faixaDeLetras;
    for (int letra = 1; letra <= 26; ++letra) {
        int pretos = 0, cinzas = 0;
        for (int x = 16 * (letra - 1); x < 16 * letra; ++x)
            for (int y = 0; y < 25; ++y) {
                pretos += faixa->pixel(x, y) == Preto;
                cinzas += faixa->pixel(x, y) == CinzaClaro;
            }
        const bool usada = !mesa.p().estado().letraLivre[letra];
        if (usada ? (pretos > 0 || cinzas == 0) : (cinzas > 0 || pretos == 0))
            return std::string("a letra ") + char('A' + letra - 1) + (usada ? " foi usada" : " está livre")
                   + " mas tem " + std::to_string(pretos) + " pixels pretos e " + std::to_string(cinzas)
                   + " cinzas";
    }
    return {};
}

// Só o vencedor chega ao estágio 8, e só quem está pendurado na forca tem o estágio 7.
std::string conferirJogadores(Mesa& mesa, Fase fase)
{
    const Partida& p = mesa.p();
    const Controles& c = mesa.c();
    const int atual = p.estado().jogadorAtual;
    int vivos = 0;
    for (int i = 0; i < 5; ++i) {
        if (!p.estado().ativo[i])
            continue;
        if (p.estado().erros[i] == 8 && i != atual)
            return "o jogador " + std::to_string(i) + " tem o estágio 8 sem ser o da vez";
        const bool enforcado = p.estado().erros[i] == 7 && !(i == atual && fase == Fase::Animacao);
        if (enforcado != c.enforcados[i]->isVisible())
            return "o jogador " + std::to_string(i) + " tem o estágio " + std::to_string(p.estado().erros[i])
                   + (c.enforcados[i]->isVisible() ? " com" : " sem") + " a figura de enforcado";
        vivos += p.estado().erros[i] < 7 && i != atual;
    }
    if (fase == Fase::Preparo || fase == Fase::FimDeJogo)
        return {};
    if (!p.estado().ativo[atual])
        return "o jogador da vez, " + std::to_string(atual) + ", não joga";
    const int limite = fase == Fase::Animacao ? 7 : 6;
    if (p.estado().erros[atual] <= limite || (fase == Fase::Animacao && p.estado().erros[atual] == 8 && vivos == 0))
        return {};
    return "o jogador da vez, " + std::to_string(atual) + ", está no estágio " + std::to_string(p.estado().erros[atual])
           + " na " + nomeDaFase(fase);
}

// O padrão mostra a exibição exatamente onde a letra da posição já foi usada, e os acertos
// contam essas posições.
std::string conferirPadrao(Mesa& mesa)
{
    const Partida& p = mesa.p();
    const QString& padrao = mesa.c().palavraRevelada->caption();
    if (!mesa.c().palavraRevelada->isVisible() || p.estado().palavra.isEmpty())
        return {};
    if (padrao.size() != p.estado().palavra.size())
        return "o padrão " + padrao.toStdString() + " não tem o tamanho da palavra " + p.estado().palavra.toStdString();
    int reveladas = 0;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const bool usada = !p.estado().letraLivre[p.estado().palavra[i].unicode() - 64];
        reveladas += usada;
        if (padrao[i] != (usada ? p.estado().palavraExibida[i] : QChar('-')))
            return "o padrão " + padrao.toStdString() + " não bate com as letras usadas de " + p.estado().palavra.toStdString();
    }
    if (reveladas != p.estado().acertos)
        return "o padrão tem " + std::to_string(reveladas) + " posições reveladas e Acertos é "
               + std::to_string(p.estado().acertos);
    return {};
}

std::string conferirContagem(Mesa& mesa)
{
    const Partida& p = mesa.p();
    const Rotulo* numero = mesa.c().numeroDaContagem;
    if (p.estado().contagem < -1 || p.estado().contagem > 9)
        return "a contagem está em " + std::to_string(p.estado().contagem);
    const QString& legenda = numero->caption();
    if (numero->isVisible() && (legenda.size() != 1 || legenda[0] < '0' || legenda[0] > '9'))
        return "o relógio mostra " + legenda.toStdString();
    return {};
}

// Ao fim de um jogo com vencedor: a coroa numa caixa limpa, 20 pixels abaixo, e a mensagem com o nome.
// O quadro que fica com o vencedor é o último do estágio 8 da folha.
std::string conferirVencedor(Mesa& mesa)
{
    const Partida& p = mesa.p();
    const Controles& c = mesa.c();
    const int vencedor = p.estado().jogadorAtual;
    if (p.estado().erros[vencedor] != 8)
        return {};
    const QString& mensagem = c.mensagem->caption();
    if (!c.mensagem->isVisible() || !mensagem.startsWith("Você Venceu, " + c.caixasDeNome[vencedor]->text().toUpper() + " "))
        return "o vencedor " + std::to_string(vencedor) + " não tem a mensagem: " + mensagem.toStdString();
    if (mesa.p().relogioDaAnimacao().isEnabled())
        return {};
    const QImage& caixa = c.caixasDoBoneco[vencedor]->desenhoMantido();
    const QImage coroa = c.folhaDeQuadros->copy(FolhaDeQuadros::quadro(8, 3));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < caixa.width(); ++x)
            if (caixa.pixel(x, y) != 0xFFFFFFFF)
                return "sobrou desenho acima da coroa do vencedor";
    if (caixa.copy(0, 20, coroa.width(), coroa.height()).convertToFormat(coroa.format()) != coroa)
        return "a caixa do vencedor não mostra a coroa";
    return {};
}

// Sem relógio correndo, alguém tem de poder mexer: um botão, a faixa ou uma caixa de texto.
std::string conferirSaida(Mesa& mesa)
{
    const Controles& c = mesa.c();
    if (mesa.p().relogioDaVez().isEnabled() || mesa.p().relogioDaAnimacao().isEnabled())
        return {};
    if (!c.travaDaJanela->isEnabled())
        return "a janela está travada sem relógio correndo";
    for (const QPushButton* botao : {c.botaoDigitar, c.botaoContinuar, c.botaoJogar})
        if (botao->isVisible() && botao->isEnabled())
            return {};
    if (c.faixaDeLetras->isEnabled() || c.caixaDaPalavra->isEnabled())
        return {};
    for (const CaixaDeTexto* nome : c.caixasDeNome)
        if (nome->isVisible() && nome->isEnabled() && !nome->isLocked())
            return {};
    return "o jogo parou: nenhum relógio corre e nenhum controle aceita entrada";
}

}

Conferencia conferirInvariantes(Mesa& mesa)
{
    const std::vector<Fase> fases = fasesQueCabem(mesa);
    if (fases.size() != 1) {
        std::string nomes;
        for (Fase f : fases)
            nomes += std::string(" ") + nomeDaFase(f);
        return {(fases.empty() ? "os controles não cabem em fase alguma" : "os controles cabem em mais de uma fase:"
                                                                                + nomes)
                    + " [" + retratoDosControles(mesa) + "]"};
    }
    Conferencia conferencia{{}, fases.front()};
    const auto falhar = [&](const std::string& motivo) {
        conferencia.falha = motivo + " [" + retratoDosControles(mesa) + "]";
        return conferencia;
    };
    if (mesa.c().faixaDeLetras->isVisible())
        if (std::string motivo = conferirFaixa(mesa); !motivo.empty())
            return falhar(motivo);
    if (std::string motivo = conferirJogadores(mesa, conferencia.fase); !motivo.empty())
        return falhar(motivo);
    for (const auto conferir : {conferirSaida, conferirPadrao, conferirContagem, conferirVencedor})
        if (std::string motivo = conferir(mesa); !motivo.empty())
            return falhar(motivo);
    return conferencia;
}
