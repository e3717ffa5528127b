// As pastas que faltam nascem pelo caminho conferido, pasta aberta a pasta aberta, e só onde a regra deixa.
#include "data/caminhoconfiavel.h"
#include "bytes.h"
#include "sistemacomfalha.h"

#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

mode_t modo(const fs::path& pasta)
{
    struct stat estado {};
    return ::lstat(pasta.c_str(), &estado) == 0 ? estado.st_mode & 07777 : 0;
}

struct Recusa {
    const char* caso;
    // Monta o que há na raiz e diz a pasta a criar e a pasta onde nada pode nascer.
    std::function<std::pair<fs::path, fs::path>(const fs::path& raiz)> montar;
    const char* motivo;
};

void PrintTo(const Recusa& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class PastaQueNaoNasce : public ::testing::TestWithParam<Recusa> {};

// Nada nasce numa pasta que outros gravam, nem passando por um link até ela; a falha diz onde e por quê.
TEST_P(PastaQueNaoNasce, naoCriaNadaEDizOnde)
{
    QTemporaryDir temporaria;
    const fs::path raiz = temporaria.path().toStdString();
    const auto [pedida, intocada] = GetParam().montar(raiz);
    const auto falha = Arquivos::criarPastasConferidas(pedida);
    ASSERT_TRUE(falha);
    EXPECT_NE(falha->motivo().find(GetParam().motivo), std::string::npos) << falha->motivo();
    EXPECT_TRUE(fs::is_empty(intocada)) << intocada;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PastaQueNaoNasce,
    ::testing::Values(
        Recusa{"dentroDeUmaPastaDeTodos",
               [](const fs::path& raiz) {
                   fs::create_directory(raiz / "todos");
                   fs::permissions(raiz / "todos", fs::perms(0777));
                   return std::pair{raiz / "todos" / "dados" / "zelvo", raiz / "todos"};
               },
               "pode ser mudada por outros usuários"},
        Recusa{"porUmLinkAteUmaPastaDeTodos",
               [](const fs::path& raiz) {
                   fs::create_directory(raiz / "todos");
                   fs::permissions(raiz / "todos", fs::perms(0777));
                   fs::create_directory_symlink(raiz / "todos", raiz / "dados");
                   return std::pair{raiz / "dados" / "zelvo", raiz / "todos"};
               },
               "pode ser mudada por outros usuários"},
        Recusa{"porUmArquivoNoCaminho",
               [](const fs::path& raiz) {
                   gravarBytes(raiz / "arquivo", "");
                   fs::create_directory(raiz / "vazia");
                   return std::pair{raiz / "arquivo" / "zelvo", raiz / "vazia"};
               },
               "não é uma pasta"}),
    [](const auto& info) { return info.param.caso; });

// Um link do jogador para uma pasta dele é seguido, e a pasta nasce lá, só do dono.
TEST(PastaQueNasce, peloLinkDoJogadorNasceNoDestinoSoDoDono)
{
    QTemporaryDir temporaria;
    const fs::path raiz = temporaria.path().toStdString();
    fs::create_directory(raiz / "destino");
    fs::create_directory_symlink(raiz / "destino", raiz / "dados");
    ASSERT_FALSE(Arquivos::criarPastasConferidas(raiz / "dados" / "um" / "zelvo"));
    EXPECT_EQ(modo(raiz / "destino" / "um"), 0700u);
    EXPECT_EQ(modo(raiz / "destino" / "um" / "zelvo"), 0700u);
}

// A criação que falha diz qual pasta e por quê, e as que vinham depois dela não nascem.
TEST(PastaQueNasce, falhaAoCriarDizAPasta)
{
    QTemporaryDir temporaria;
    const fs::path raiz = temporaria.path().toStdString();
    SistemaComFalha sistema;
    for (int n = 1;; ++n) {
        fs::remove_all(raiz / "a");
        sistema.falharNa(n, EACCES);
        const auto falha = Arquivos::criarPastasConferidas(raiz / "a" / "b", sistema);
        ASSERT_TRUE(sistema.falhou()) << "nenhuma chamada falhou antes de criar a pasta";
        if (sistema.falhou() == Arquivos::Operacao::CriarPasta) {
            ASSERT_TRUE(falha);
            EXPECT_EQ(falha->operacao, Arquivos::Operacao::CriarPasta);
            EXPECT_EQ(falha->motivo(), "sem permissão de gravar na pasta");
            EXPECT_EQ(falha->caminho, raiz / "a");
            EXPECT_FALSE(fs::exists(raiz / "a"));
            return;
        }
        // Fechar uma pasta só atravessada não perde nada; qualquer outra chamada que falha é a falha.
        if (sistema.falhou() != Arquivos::Operacao::Fechar) {
            ASSERT_TRUE(falha) << "a chamada " << n << " falhou sem que a criação falhasse";
        }
    }
}

}
