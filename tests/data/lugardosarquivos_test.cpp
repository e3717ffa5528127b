// Onde ficam os nomes e as palavras: pasta do programa gravável ou não, XDG_DATA_HOME, HOME.
#include "data/lugardosarquivos.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

using std::filesystem::path;

// Um sistema de mentira: variáveis, pastas gravaveis e arquivos existentes dados pelo teste.
struct Sistema {
    std::map<std::string, std::string> variaveis;
    std::set<path> gravaveis;
    std::set<path> existentes;

    Arquivos::Sondas sondas() const
    {
        return {
            [this](const char* nome) -> std::optional<std::string> {
                const auto it = variaveis.find(nome);
                return it == variaveis.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            [this](const path& pasta) { return gravaveis.contains(pasta); },
            [this](const path& arquivo) { return existentes.contains(arquivo); },
        };
    }
};

struct Caso {
    const char* nome;
    bool programaGravavel;
    std::map<std::string, std::string> variaveis;
    bool palavrasDoUsuario;  // há um Zelvo na pasta do usuário
    path nomes;
    path palavras;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class Escolha : public ::testing::TestWithParam<Caso> {};

TEST_P(Escolha, poeCadaArquivoNoSeuLugar)
{
    const Caso& c = GetParam();
    const path programa = "/usr/lib/games/zelvo";
    Sistema sistema{c.variaveis, {}, {}};
    if (c.programaGravavel)
        sistema.gravaveis.insert(programa);
    if (c.palavrasDoUsuario)
        for (const path pasta : {"/dados/zelvo", "/home/ana/.local/share/zelvo"})
            sistema.existentes.insert(pasta / "Zelvo");

    const auto lugar = Arquivos::lugarDosArquivos(programa, sistema.sondas());
    EXPECT_EQ(lugar.nomes, c.nomes);
    EXPECT_EQ(lugar.palavras, c.palavras);
}

const std::map<std::string, std::string> soHome{{"HOME", "/home/ana"}};
const std::map<std::string, std::string> comXdg{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/dados"}};

INSTANTIATE_TEST_SUITE_P(
    Casos, Escolha,
    ::testing::Values(
        Caso{"gravavelNadaMuda", true, comXdg, true, "/usr/lib/games/zelvo/Nomes.dat", "/usr/lib/games/zelvo/Zelvo"},
        Caso{"semXdgVaiParaLocalShare", false, soHome, false, "/home/ana/.local/share/zelvo/Nomes.dat",
             "/usr/lib/games/zelvo/Zelvo"},
        Caso{"comXdg", false, comXdg, false, "/dados/zelvo/Nomes.dat", "/usr/lib/games/zelvo/Zelvo"},
        Caso{"xdgVazioValeOPadrao", false, {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", ""}}, false,
             "/home/ana/.local/share/zelvo/Nomes.dat", "/usr/lib/games/zelvo/Zelvo"},
        Caso{"xdgRelativoNaoVale", false, {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "dados"}}, false,
             "/home/ana/.local/share/zelvo/Nomes.dat", "/usr/lib/games/zelvo/Zelvo"},
        Caso{"palavrasDoUsuarioValem", false, comXdg, true, "/dados/zelvo/Nomes.dat", "/dados/zelvo/Zelvo"},
        Caso{"palavrasDoUsuarioSemXdg", false, soHome, true, "/home/ana/.local/share/zelvo/Nomes.dat",
             "/home/ana/.local/share/zelvo/Zelvo"},
        // Sem lugar para o usuário, fica a pasta do programa: a gravação falha dizendo o caminho.
        Caso{"semHomeFicaOPrograma", false, {}, true, "/usr/lib/games/zelvo/Nomes.dat", "/usr/lib/games/zelvo/Zelvo"}),
    [](const auto& info) { return info.param.nome; });

// A pasta do usuário nasce no primeiro uso, com as que faltam acima dela, só para o dono.
TEST(PastaDoUsuario, nasceNoPrimeiroUsoSoParaODono)
{
    QTemporaryDir raiz;
    const path dados = path(raiz.path().toStdString()) / "dados";
    Arquivos::criarPastaQueFalta(dados / "zelvo");
    for (const path& pasta : {dados, dados / "zelvo"}) {
        struct stat info {};
        ASSERT_EQ(::stat(pasta.c_str(), &info), 0) << pasta;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << pasta;
    }
}

}
