// Quanto custa cada manipulador do jogo, com a repintura que ele pede, na janela fora da tela.
#include "armacao.h"
#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "engine/estado.h"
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
        janela_->carregar();
        janela_->show();
        processar();
        janela_->controles().botaoJogar->click();
        processar();
    }

    Partida& p() { return janela_->partida(); }
    // Tantos segundos de tempo virtual: cada tique que vence no caminho é atendido.
    void avancar(double segundos)
    {
        tempo_.avancar(segundos);
        processar();
    }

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

// Uma letra livre da palavra (a que falta revelar) ou, com fora = true, uma letra que não está nela.
int letraLivre(const Estado& e, bool fora)
{
    for (int letra = 1; letra <= 26; ++letra)
        if (e.letraLivre[letra] && e.palavra.contains(QChar(u'A' + letra - 1)) != fora)
            return letra;
    return 0;
}

// Escolhendo letra numa palavra que ainda tem letra a revelar; a decisão passa a vez, e a palavra ganha traz outra.
void naEscolha(Bancada& b)
{
    const Estado& e = b.p().estado();
    while (e.fase != Fase::Escolha || letraLivre(e, false) == 0) {
        if (e.fase == Fase::Escolha)
            b.p().escolherLetra(letraLivre(e, false));
        else
            b.p().continuar();
        Bancada::processar();
    }
}

// Uma letra da palavra escolhida e aplicada.
void LetraEscolhidaEAplicada(benchmark::State& estado)
{
    Bancada& b = bancada();
    for (auto _ : estado) {
        estado.PauseTiming();
        naEscolha(b);
        const int letra = letraLivre(b.p().estado(), false);
        estado.ResumeTiming();
        b.p().escolherLetra(letra);
        Bancada::processar();
    }
}

// A palavra nova depois de uma rodada ganha: sorteio, faixa de letras restaurada e vez passada.
void PalavraNova(benchmark::State& estado)
{
    Bancada& b = bancada();
    const Estado& e = b.p().estado();
    for (auto _ : estado) {
        estado.PauseTiming();
        while (e.fase != Fase::PalavraGanha) {
            naEscolha(b);
            b.p().escolherLetra(letraLivre(e, false));
            Bancada::processar();
        }
        estado.ResumeTiming();
        b.p().continuar();
        Bancada::processar();
    }
}

// Um quadro da animação de um erro, os quatro em rodízio (o último passa a vez); o boneco volta ao
// começo antes de cada erro, para ninguém ir à forca.
void PassoDaAnimacao(benchmark::State& estado)
{
    Bancada& b = bancada();
    const Estado& e = b.p().estado();
    for (auto _ : estado) {
        if (e.fase != Fase::Animacao) {
            estado.PauseTiming();
            naEscolha(b);
            Armacao::comErros(b.p(), e.jogadorAtual, 0);
            if (letraLivre(e, true) == 0)
                Armacao::letrasLivres(b.p());
            b.p().escolherLetra(letraLivre(e, true));
            Bancada::processar();
            estado.ResumeTiming();
        }
        b.avancar(Regras::MilissegundosPorQuadro / 1000.0);
    }
}

// Um tique do relógio da vez, sem estouro nem pista.
void TiqueDoRelogio(benchmark::State& estado)
{
    Bancada& b = bancada();
    naEscolha(b);
    Armacao::pistaMarcadaPara(b.p(), std::numeric_limits<std::int32_t>::max());
    for (auto _ : estado) {
        if (b.p().estado().contagem < 2) {
            estado.PauseTiming();
            Armacao::contagem(b.p(), Regras::ContagemDaVez);
            estado.ResumeTiming();
        }
        b.avancar(Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0);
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
