// Quanto custa cada manipulador do jogo, com a repintura que ele pede, na janela fora da tela.
#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "engine/folhadequadros.h"
#include "engine/partida.h"
#include "platform/aleatorio.h"
#include "platform/anunciador.h"
#include "platform/areadetrabalho.h"
#include "platform/bipe.h"
#include "tempovirtual.h"
#include "ui/aparencia.h"
#include "ui/form2.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <utility>

namespace {

class BipeMudo : public Bipe {
public:
    void tocar() override {}
};

// Um banco de palavras do tamanho de um de verdade, sempre o mesmo entre uma medição e outra.
std::string bancoDePalavras()
{
    std::mt19937 gerador(20240501);
    std::uniform_int_distribution<int> tamanho(4, 12), letra('A', 'Z');
    std::string bytes;
    for (int n = 0; n < 500; ++n) {
        std::string palavra;
        for (int i = tamanho(gerador); i > 0; --i)
            palavra += static_cast<char>(letra(gerador));
        bytes += Arquivos::codificarRegistro({palavra, palavra, "Pista um", "Pista dois", "Pista tres"});
    }
    return bytes;
}

void gravar(const QString& arquivo, const std::string& bytes)
{
    std::ofstream(arquivo.toStdString(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A janela do jogo com um jogador e a rodada já começada, como a dos testes.
class Bancada {
public:
    Bancada()
    {
        gravar(pasta_.filePath(Arquivos::NomeArquivoPalavras), bancoDePalavras());
        gravar(pasta_.filePath(Arquivos::NomeArquivoNomes), "Ana" + std::string(157, ' '));
        janela_ = std::make_unique<Form2>(Ambiente{tempo_, aleatorio_, bipe_, *areaDeTrabalho_, anunciador_,
                                                     pasta_.filePath(Arquivos::NomeArquivoNomes).toStdString(),
                                                     pasta_.filePath(Arquivos::NomeArquivoPalavras).toStdString()});
        janela_->Load();
        janela_->show();
        processar();
        janela_->Command3()->click();
        processar();
    }

    Partida& p() { return janela_->partida(); }

    static void processar()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir pasta_;
    TempoVirtual tempo_;
    Aleatorio aleatorio_;
    BipeMudo bipe_;
    std::unique_ptr<AreaDeTrabalho> areaDeTrabalho_ = areaDeTrabalhoDoSistema();
    Anunciador anunciador_;
    std::unique_ptr<Form2> janela_;
};

// Uma só para todas as medições, desfeita no main antes da QApplication.
std::unique_ptr<Bancada> unica;

Bancada& bancada()
{
    if (!unica)
        unica = std::make_unique<Bancada>();
    return *unica;
}

void escolher(Partida& p, QChar letra)
{
    p.LetraTecla = static_cast<std::uint8_t>(letra.unicode() - 64);
    p.EscolherLetra();
}

// Uma letra da palavra escolhida e aplicada, sobre uma palavra nova a cada vez.
void LetraEscolhidaEAplicada(benchmark::State& estado)
{
    Partida& p = bancada().p();
    for (auto _ : estado) {
        estado.PauseTiming();
        p.NovaPalavra();
        Bancada::processar();
        estado.ResumeTiming();
        escolher(p, p.Palavra[0]);
        Bancada::processar();
    }
}

// A palavra nova depois de uma rodada ganha: sorteio, faixa de letras restaurada e vez passada.
void PalavraNova(benchmark::State& estado)
{
    Partida& p = bancada().p();
    for (auto _ : estado) {
        estado.PauseTiming();
        for (QChar letra : std::as_const(p.Palavra))
            if (p.LetraLivre[letra.unicode() - 64])
                escolher(p, letra);
        Bancada::processar();
        estado.ResumeTiming();
        p.NovaPalavra();
        Bancada::processar();
    }
}

// Um quadro da animação de um erro, os quatro em rodízio (o último passa a vez).
void PassoDaAnimacao(benchmark::State& estado)
{
    Partida& p = bancada().p();
    for (auto _ : estado) {
        if (p.Passo > FolhaDeQuadros::UltimoPasso) {
            estado.PauseTiming();
            p.Erros[p.JogadorAtual] = 1;
            p.IniciarAnimacao();
            Bancada::processar();
            estado.ResumeTiming();
        }
        p.TiqueAnimacao();
        Bancada::processar();
    }
}

// Um tique do relógio da vez, sem estouro nem pista.
void TiqueDoRelogio(benchmark::State& estado)
{
    Partida& p = bancada().p();
    p.HoraPista = std::numeric_limits<std::int32_t>::max();
    for (auto _ : estado) {
        if (p.Contagem < 2) {
            estado.PauseTiming();
            p.Contagem = 9;
            estado.ResumeTiming();
        }
        p.TiqueRelogio();
        Bancada::processar();
    }
}

}

BENCHMARK(LetraEscolhidaEAplicada)->Unit(benchmark::kMicrosecond);
BENCHMARK(PalavraNova)->Unit(benchmark::kMicrosecond);
BENCHMARK(PassoDaAnimacao)->Unit(benchmark::kMicrosecond);
BENCHMARK(TiqueDoRelogio)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aplicarAparencia(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    unica.reset();
}
