// A duração de uma fala, medida no áudio que o espeak-ng grava, e a velocidade do Orca em palavras por minuto.
#include "voz.h"

#include "linhadotempo.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

// Measures how long a text takes to say by running espeak-ng, reading its WAV from a pipe and
// counting the bytes. palavrasPorMinuto turns an Orca rate into the unit that the measuring takes
// as speed. medir asks segundos for the whole text and for the beginnings that end at a sentence.
// segundos runs the program once per pair of text and speed and keeps the result in medidas_, so a
// repeated question costs no new process.
extern char** environ;

namespace Ouvido {

namespace {

constexpr int MinimaDoModulo = 80;
constexpr int NormalDoModulo = 170;
constexpr int MaximaDoModulo = 449;
// O WAV do espeak-ng: cabeçalho de 44 bytes, amostras de 16 bits, um canal.
constexpr std::size_t Cabecalho = 44;
constexpr double BytesPorAmostra = 2;

}

int palavrasPorMinuto(int taxaDoOrca)
{
    // Integer division drops the fraction toward zero, so multiplying comes first. Rate 50 gives
    // 2, and 170 + 279 * 2 / 100 is 175; rate 0 gives −98, and 170 − 88 is 82.
    const int doDispatcher = 2 * std::clamp(taxaDoOrca, 0, 99) - 98;
    if (doDispatcher < 0)
        return NormalDoModulo + (NormalDoModulo - MinimaDoModulo) * doDispatcher / 100;
    return NormalDoModulo + (MaximaDoModulo - NormalDoModulo) * doDispatcher / 100;
}

Duracao Voz::medir(const std::string& texto, int ppm)
{
    Duracao duracao{segundos(texto, ppm), {}};
    // Each end is measured from the start of the text, so the values are cumulative. An end at the
    // last byte reuses the total already measured.
    for (const std::size_t fim : finsDasFrases(texto))
        duracao.fins.push_back(fim == texto.size() ? duracao.segundos : segundos(texto.substr(0, fim), ppm));
    return duracao;
}

double Voz::segundos(const std::string& texto, int ppm)
{
    const auto chave = std::make_pair(texto, ppm);
    if (const auto medida = medidas_.find(chave); medida != medidas_.end())
        return medida->second;
    int cano[2];
    if (pipe(cano) != 0)
        throw std::runtime_error("sem cano para o espeak-ng");
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, cano[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acoes, cano[0]);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", 1, 0);
    const std::string velocidade = std::to_string(ppm);
    // The "--" ends the options, so a text that starts with a hyphen is still spoken.
    std::array<const char*, 9> argumentos{"espeak-ng", "-v", "pt-br", "-s", velocidade.c_str(), "--stdout", "--",
                                          texto.c_str(), nullptr};
    pid_t filho = 0;
    const int falha = posix_spawnp(&filho, "espeak-ng", &acoes, nullptr, const_cast<char* const*>(argumentos.data()),
                                   environ);
    posix_spawn_file_actions_destroy(&acoes);
    // The parent must let go of the writing end, or read would never see the end of the audio.
    close(cano[1]);
    std::string audio;
    std::array<char, 65536> pedaco{};
    // The pipe is drained before waitpid; a child blocked on a full pipe would never exit.
    for (ssize_t lidos; falha == 0 && (lidos = read(cano[0], pedaco.data(), pedaco.size())) > 0;)
        audio.append(pedaco.data(), static_cast<std::size_t>(lidos));
    close(cano[0]);
    int estado = 0;
    if (falha != 0 || waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0 ||
        audio.size() < Cabecalho)
        throw std::runtime_error("o espeak-ng não disse \"" + texto + "\"");
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(audio[i])); };
    // The sample rate sits in bytes 24 to 27, lowest byte first. At 22050 samples per second,
    // 44100 bytes after the header make one second.
    const std::uint32_t amostrasPorSegundo = byte(24) | byte(25) << 8 | byte(26) << 16 | byte(27) << 24;
    const double medida =
        static_cast<double>(audio.size() - Cabecalho) / BytesPorAmostra / static_cast<double>(amostrasPorSegundo);
    // Only a successful measure gets here, so a failed one is tried again on the next call.
    medidas_[chave] = medida;
    return medida;
}

}
