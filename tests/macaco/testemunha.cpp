// Cada evento comparado com o anterior: o jogo só anda pelos passos que as regras permitem.
#include "testemunha.h"

#include "data/arquivopalavras.h"
#include "data/windows1252.h"
#include "invariantes.h"
#include "macaco.h"
#include "mesa.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadetexto.h"
#include "platform/controlesleves.h"
#include "platform/temporizador.h"

#include <filesystem>
#include <fstream>

namespace {

QString doArquivo(const std::string& bytes)
{
    return QString::fromStdString(Arquivos::deWindows1252(bytes));
}

bool emJogo(Fase fase)
{
    return fase != Fase::Preparo && fase != Fase::FimDeJogo;
}

// Até 200 bytes, para ver também um arquivo que cresceu.
std::string lerNomes(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    std::string bytes(200, '\0');
    entrada.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(entrada.gcount()));
    return bytes;
}

}

PistasDoBanco pistasDoBanco(const std::string& bytes)
{
    PistasDoBanco pistas;
    for (std::size_t i = 0; i + Arquivos::TamanhoRegPalavra <= bytes.size(); i += Arquivos::TamanhoRegPalavra) {
        const Arquivos::RegPalavra r
            = Arquivos::lerRegistro(std::string_view(bytes).substr(i, Arquivos::TamanhoRegPalavra));
        pistas[doArquivo(r.Palavra)] = {doArquivo(r.Pista1), doArquivo(r.Pista2), doArquivo(r.Pista3)};
    }
    return pistas;
}

Testemunha::Retrato Testemunha::retratar(Fase fase, const EstadoDosArquivos& arquivos) const
{
    Partida& p = mesa_.p();
    Retrato r{fase,
              p.estado().jogadorAtual,
              {},
              p.estado().contagem,
              lerNomes(mesa_.arquivoDeNomes()),
              arquivos.nomesQuebrados};
    for (int i = 0; i < Regras::Jogadores; ++i)
        r.erros[i] = p.estado().erros[i];
    return r;
}

std::string Testemunha::conferir(Fase fase, const EstadoDosArquivos& arquivos, bool recomecou)
{
    if (recomecou)
        anterior_.reset();
    const Retrato agora = retratar(fase, arquivos);
    std::string falha;
    if (anterior_) {
        falha = conferirEstagios(agora);
        if (falha.empty())
            falha = conferirOrdem(agora);
    }
    if (falha.empty())
        falha = conferirDuracaoDaVez(agora);
    if (falha.empty())
        falha = conferirNomes(agora, arquivos);
    if (falha.empty())
        falha = conferirPista();
    if (falha.empty())
        falha = conferirPasta(arquivos);
    if (falha.empty())
        falha = conferirAvisos(arquivos);
    anterior_ = agora;
    return falha.empty() ? falha : falha + " [" + retratoDoEstado(mesa_.p()) + "]";
}

// Um erro sobe o estágio de quem joga em um; só a palavra certa e o jogo novo o zeram; o 8 é
// do vencedor, que o recebe de uma vez.
std::string Testemunha::conferirEstagios(const Retrato& agora) const
{
    const Retrato& antes = *anterior_;
    const Estado& e = mesa_.p().estado();
    const bool jogoNovo = !emJogo(antes.fase) && emJogo(agora.fase);
    const bool acertou = e.mensagemVisivel && e.mensagem.startsWith("Você acertou");
    for (int i = 0; i < Regras::Jogadores; ++i) {
        const int de = antes.erros[i], para = agora.erros[i];
        if (de == para)
            continue;
        const bool erro = para == de + 1 && i == antes.jogador;
        const bool zerou = para == 0 && (jogoNovo || (acertou && i == antes.jogador));
        const bool venceu = para == Regras::EstagioVencedor && de < Regras::EstagioEnforcado && i == agora.jogador;
        if (!erro && !zerou && !venceu)
            return "o estágio do jogador " + std::to_string(i) + " foi de " + std::to_string(de) + " a "
                   + std::to_string(para) + " num evento";
    }
    return {};
}

// A vez passa ao próximo jogador ainda no jogo, sem pular ninguém; só o vencedor a recebe fora de ordem.
std::string Testemunha::conferirOrdem(const Retrato& agora) const
{
    const Retrato& antes = *anterior_;
    if (!emJogo(agora.fase) || agora.jogador == antes.jogador || agora.erros[agora.jogador] == Regras::EstagioVencedor)
        return {};
    const Partida& p = mesa_.p();
    for (int k = (antes.jogador + 1) % Regras::Jogadores; k != agora.jogador; k = (k + 1) % Regras::Jogadores)
        if (p.estado().ativo[k] && agora.erros[k] < Regras::EstagioEnforcado)
            return "a vez foi do jogador " + std::to_string(antes.jogador) + " ao " + std::to_string(agora.jogador)
                   + " pulando o " + std::to_string(k);
    return {};
}

// Uma vez dura no máximo as duas contagens (escolha e palavra), um intervalo perdido na letra
// que revela e as animações do erro e do vencedor.
std::string Testemunha::conferirDuracaoDaVez(const Retrato& agora)
{
    const double relogio = mesa_.tempo.agora();
    const bool comecou = !anterior_ || (agora.fase == Fase::Escolha
                                        && (anterior_->fase != Fase::Escolha || anterior_->jogador != agora.jogador
                                            || agora.contagem > anterior_->contagem));
    if (comecou || !emJogo(agora.fase) || agora.fase == Fase::PalavraGanha)
        inicioDaVez_ = relogio;
    const double tique = mesa_.p().relogioDaVez().interval() / 1000.0;
    // As duas contagens inteiras, um tique perdido, e as duas animações com a folga de um quadro.
    const double animacao = (Regras::QuadrosDaAnimacao + 1) * Regras::MilissegundosPorQuadro / 1000.0;
    const double limite = (2 * (Regras::ContagemDaVez + 1) + 1) * tique + 2 * animacao;
    if (relogio - inicioDaVez_ > limite)
        return "a vez do jogador " + std::to_string(agora.jogador) + " já dura "
               + std::to_string(relogio - inicioDaVez_) + " s";
    return {};
}

// O que as caixas mostram é o que vai para o arquivo: depois de cada Jogar e a cada gravação.
std::string Testemunha::conferirNomes(const Retrato& agora, const EstadoDosArquivos& arquivos) const
{
    if (arquivos.nomesQuebrados || !mesa_.falhasDeNomes.isEmpty() || (anterior_ && anterior_->nomesQuebrados))
        return {};
    const bool jogoNovo = anterior_ && !emJogo(anterior_->fase) && emJogo(agora.fase);
    const bool gravou = anterior_ && anterior_->nomes != agora.nomes;
    if (!jogoNovo && !gravou)
        return {};
    if (agora.nomes.size() != 160)
        return "o arquivo de nomes tem " + std::to_string(agora.nomes.size()) + " bytes depois de gravado";
    const Controles& c = mesa_.c();
    for (int i = 0; i < Regras::Jogadores; ++i) {
        const QString noArquivo = doArquivo(agora.nomes.substr(std::size_t{32} * i, 32));
        const QString naCaixa = (c.caixasDeNome[i]->text() + QString(32, ' ')).left(32);
        if (noArquivo != naCaixa)
            return "o nome " + std::to_string(i) + " na caixa é \"" + c.caixasDeNome[i]->text().toStdString()
                   + "\" e no arquivo \"" + noArquivo.toStdString() + "\"";
    }
    return {};
}

std::string Testemunha::conferirPista() const
{
    const Partida& p = mesa_.p();
    if (p.estado().palavra.isEmpty())
        return {};
    const auto pistas = pistas_.find(p.estado().palavra);
    if (pistas == pistas_.end())
        return "a palavra " + p.estado().palavra.toStdString() + " não é do banco";
    if (pistas->second != p.estado().pistas)
        return "as pistas em jogo não são as da palavra " + p.estado().palavra.toStdString();
    const QString mostrada = mesa_.p().estado().pistaMostrada;
    if (!mostrada.isEmpty()
        && std::find(p.estado().pistas.begin(), p.estado().pistas.end(), mostrada) == p.estado().pistas.end())
        return "a pista \"" + mostrada.toStdString() + "\" não é da palavra " + p.estado().palavra.toStdString();
    return {};
}

// O jogo nunca escreve no arquivo de palavras nem deixa arquivo temporário para trás.
std::string Testemunha::conferirPasta(const EstadoDosArquivos& arquivos) const
{
    std::error_code erro;
    const auto escrito = std::filesystem::last_write_time(mesa_.arquivoDePalavras(), erro);
    if (erro ? !arquivos.palavrasQuebradas : escrito != arquivos.palavrasEscritasEm)
        return "o arquivo de palavras mudou sem o macaco";
    for (const auto& entrada : std::filesystem::directory_iterator(mesa_.pasta())) {
        const std::string nome = entrada.path().filename().string();
        if (nome != "Nomes.dat" && nome != "Zelvo")
            return "sobrou na pasta do jogo o arquivo " + nome;
    }
    return {};
}

// Só avisa de falha o arquivo que o macaco estragou; o de nomes são tem sempre os 160 bytes.
std::string Testemunha::conferirAvisos(const EstadoDosArquivos& arquivos) const
{
    if (!mesa_.faltasDePalavras.isEmpty() && !arquivos.palavrasQuebradas)
        return "a janela avisou de falta de palavras com o arquivo são: "
               + mesa_.faltasDePalavras.first().toStdString();
    if (!mesa_.falhasDeNomes.isEmpty() && !arquivos.nomesQuebrados)
        return "a janela avisou de falha no arquivo de nomes são: " + mesa_.falhasDeNomes.first().toStdString();
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(mesa_.arquivoDeNomes(), erro);
    if (!arquivos.nomesQuebrados && (erro || tamanho != 160))
        return "o arquivo de nomes não tem 160 bytes";
    return {};
}
