// Quanto custa um sorteio no pior arquivo de palavras que o jogo aceita: no limite de tamanho, quase todo estragado.
#include "data/arquivopalavras.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

// Um registro jogável a cada tantos: quase todo sorteio direto erra e cai na varredura do arquivo inteiro.
std::filesystem::path bancoEstragado(std::size_t jogavelACada)
{
    std::string modelo = (std::filesystem::temp_directory_path() / "zelvo-sorteio-XXXXXX").string();
    const int descritor = ::mkstemp(modelo.data());
    if (descritor < 0)
        std::abort();
    ::close(descritor);
    std::ofstream saida(modelo, std::ios::binary);
    const std::size_t registros = Arquivos::TamanhoMaximoArquivoPalavras / Arquivos::TamanhoRegPalavra;
    for (std::size_t i = 0; i < registros; ++i) {
        const bool bom = i % jogavelACada == 0;
        saida << Arquivos::codificarRegistro({bom ? "CASA" : "casa", "CASA", "Pista um", "Pista dois", "Pista tres"});
    }
    return modelo;
}

void SorteioNoPiorArquivo(benchmark::State& estado)
{
    const auto arquivo = bancoEstragado(static_cast<std::size_t>(estado.range(0)));
    std::mt19937_64 gerador(20261218);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    for (auto _ : estado) {
        auto sorteio = Arquivos::sortearPalavra(arquivo, [&] { return uniforme(gerador); });
        if (!sorteio)
            estado.SkipWithError(sorteio.falha().mensagem().c_str());
        benchmark::DoNotOptimize(sorteio);
    }
    std::filesystem::remove(arquivo);
}

}

BENCHMARK(SorteioNoPiorArquivo)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
