// A pasta do programa com e sem /proc, e nunca a pasta de onde ele foi aberto.
#include "platform/pastadoprograma.h"
#include "processo.h"

#include <QTemporaryDir>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/auxv.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(PastaDoPrograma, eADoExecutavel)
{
    const auto pasta = pastaDoPrograma();
    ASSERT_TRUE(pasta);
    EXPECT_EQ(*pasta, fs::read_symlink("/proc/self/exe").parent_path());
}

// Instalado fundo, num caminho maior que o primeiro pedaço que o readlink recebe: a pasta vem inteira.
// O próprio executável dos testes, ligado lá, roda o teste de cima.
TEST(PastaDoPrograma, numCaminhoLongoVemInteira)
{
    QTemporaryDir raiz;
    fs::path fundo = raiz.path().toStdString();
    for (int i = 0; i < 8; ++i)
        fundo /= std::string(40, static_cast<char>('a' + i));
    fs::create_directories(fundo);
    const fs::path copia = fundo / "testes_platform";
    const fs::path executavel = fs::read_symlink("/proc/self/exe");
    std::error_code erro;
    fs::create_hard_link(executavel, copia, erro);
    if (erro)
        fs::copy_file(executavel, copia);
    ASSERT_GT(fundo.string().size(), 300u);
    const std::string comando = copia.string() + " --gtest_filter=PastaDoPrograma.eADoExecutavel >/dev/null 2>&1";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
}

// Num namespace de montagem com um /proc vazio, a pasta vem do caminho com que o programa foi
// executado, se absoluto; senão não vem. A pasta atual, onde qualquer um deixa arquivos, nunca.
TEST(PastaDoPrograma, semProcNaoVemDaPastaAtual)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "montar um /proc vazio pede root";
    QTemporaryDir atual;
    // O getauxval devolve o endereço do caminho como inteiro: a conversão é a do próprio contrato dele.
    const auto* executado = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));  // NOLINT(performance-no-int-to-ptr)
    char resolvido[PATH_MAX];
    const std::string esperado = executado && executado[0] == '/' && ::realpath(executado, resolvido)
                                     ? fs::path(resolvido).parent_path().string()
                                     : "nenhuma";
    const std::string achada = emOutroProcesso([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("zelvo", "/proc", "tmpfs", 0, nullptr) != 0)
            return "não montou o /proc vazio";
        if (::access("/proc/self/exe", F_OK) == 0)
            return "o /proc continua lá";
        if (::chdir(atual.path().toLocal8Bit().constData()) != 0)
            return "não mudou de pasta";
        // Aberto por um caminho relativo, o mesmo caminho existe na pasta atual: uma armadilha para
        // quem o tomasse a partir dela.
        if (esperado == "nenhuma" && executado) {
            fs::create_directories(fs::path(executado).parent_path());
            std::ofstream{executado};
        }
        const auto pasta = pastaDoPrograma();
        return pasta ? pasta->string() : "nenhuma";
    });
    EXPECT_EQ(achada, esperado);
    EXPECT_NE(achada, atual.path().toStdString());
}

}
