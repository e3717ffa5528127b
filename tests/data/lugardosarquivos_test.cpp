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

using Tipo = Arquivos::PastaDoPrograma::Tipo;

// Um sistema de mentira: variáveis, o que a pasta do programa é e arquivos existentes dados pelo teste.
struct Sistema {
    std::map<std::string, std::string> variaveis;
    Tipo tipo = Tipo::Instalada;
    std::set<path> existentes;

    Arquivos::Sondas sondas() const
    {
        return {
            [this](const char* nome) -> std::optional<std::string> {
                const auto it = variaveis.find(nome);
                return it == variaveis.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            [this](const path&) {
                return Arquivos::PastaDoPrograma{tipo, "a pasta X pode ser mudada por outros usuários"};
            },
            [this](const path& arquivo) { return existentes.contains(arquivo); },
        };
    }
};

struct Caso {
    const char* nome;
    Tipo tipo;
    std::map<std::string, std::string> variaveis;
    bool palavrasDoUsuario;  // há um Zelvo na pasta do usuário
    bool nomesDoUsuario;     // e um Nomes.dat
    path nomes;
    path palavras;
    bool avisa;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class Escolha : public ::testing::TestWithParam<Caso> {};

TEST_P(Escolha, poeCadaArquivoNoSeuLugar)
{
    const Caso& c = GetParam();
    const path programa = "/srv/jogos/zelvo";
    Sistema sistema{c.variaveis, c.tipo, {}};
    for (const char* pasta : {"/dados/zelvo", "/home/ana/.local/share/zelvo"}) {
        if (c.palavrasDoUsuario)
            sistema.existentes.insert(path(pasta) / "Zelvo");
        if (c.nomesDoUsuario)
            sistema.existentes.insert(path(pasta) / "Nomes.dat");
    }

    const auto lugar = Arquivos::lugarDosArquivos(programa, sistema.sondas());
    EXPECT_EQ(lugar.nomes, c.nomes);
    EXPECT_EQ(lugar.palavras, c.palavras);
    // O instalado é lembrado só quando o do usuário vale no lugar dele.
    const bool doUsuario = c.palavras != programa / "Zelvo";
    EXPECT_EQ(lugar.palavrasInstaladas, doUsuario ? std::optional<path>(programa / "Zelvo") : std::nullopt);
    EXPECT_EQ(!lugar.aviso.empty(), c.avisa) << lugar.aviso;
    // Na primeira vez longe da pasta do programa, os nomes que estavam lá são lembrados para vir junto.
    const bool trazer = c.avisa && c.nomes != programa / "Nomes.dat";
    EXPECT_EQ(lugar.nomesAntigos, trazer ? std::optional<path>(programa / "Nomes.dat") : std::nullopt);
    if (c.avisa) {
        EXPECT_NE(lugar.aviso.find("a pasta X pode ser mudada por outros usuários"), std::string::npos) << lugar.aviso;
    }
}

const std::map<std::string, std::string> soHome{{"HOME", "/home/ana"}};
const std::map<std::string, std::string> comXdg{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/dados"}};

INSTANTIATE_TEST_SUITE_P(
    Casos, Escolha,
    ::testing::Values(
        Caso{"doJogadorNadaMuda", Tipo::DoJogador, comXdg, true, false, "/srv/jogos/zelvo/Nomes.dat",
             "/srv/jogos/zelvo/Zelvo", false},
        Caso{"semXdgVaiParaLocalShare", Tipo::Instalada, soHome, false, false,
             "/home/ana/.local/share/zelvo/Nomes.dat", "/srv/jogos/zelvo/Zelvo", false},
        Caso{"comXdg", Tipo::Instalada, comXdg, false, false, "/dados/zelvo/Nomes.dat", "/srv/jogos/zelvo/Zelvo", false},
        Caso{"xdgVazioValeOPadrao", Tipo::Instalada, {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", ""}}, false, false,
             "/home/ana/.local/share/zelvo/Nomes.dat", "/srv/jogos/zelvo/Zelvo", false},
        Caso{"xdgRelativoNaoVale", Tipo::Instalada, {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "dados"}}, false, false,
             "/home/ana/.local/share/zelvo/Nomes.dat", "/srv/jogos/zelvo/Zelvo", false},
        Caso{"palavrasDoUsuarioValem", Tipo::Instalada, comXdg, true, false, "/dados/zelvo/Nomes.dat",
             "/dados/zelvo/Zelvo", false},
        Caso{"palavrasDoUsuarioSemXdg", Tipo::Instalada, soHome, true, false, "/home/ana/.local/share/zelvo/Nomes.dat",
             "/home/ana/.local/share/zelvo/Zelvo", false},
        // Uma pasta que outro usuário pode mudar é tratada como a de uma instalação, e o jogador fica
        // sabendo por quê na primeira vez, quando ainda não há nomes na pasta dele.
        Caso{"inseguraVaiParaOUsuarioEAvisa", Tipo::Insegura, soHome, false, false,
             "/home/ana/.local/share/zelvo/Nomes.dat", "/srv/jogos/zelvo/Zelvo", true},
        Caso{"inseguraAvisaSoUmaVez", Tipo::Insegura, comXdg, true, true, "/dados/zelvo/Nomes.dat", "/dados/zelvo/Zelvo",
             false},
        // Sem lugar para o usuário, fica a pasta do programa: a gravação falha dizendo o caminho.
        Caso{"semHomeFicaOPrograma", Tipo::Instalada, {}, true, false, "/srv/jogos/zelvo/Nomes.dat",
             "/srv/jogos/zelvo/Zelvo", false},
        Caso{"inseguraSemHomeAvisa", Tipo::Insegura, {}, false, false, "/srv/jogos/zelvo/Nomes.dat",
             "/srv/jogos/zelvo/Zelvo", true}),
    [](const auto& info) { return info.param.nome; });

struct PastaReal {
    const char* nome;
    mode_t modo;
    Tipo esperado;
};

class OQueAPastaEh : public ::testing::TestWithParam<PastaReal> {};

// A pasta do programa de verdade: só a do jogador, fechada aos outros, guarda os nomes. Uma aberta a
// todos (0777) ou compartilhada com sticky bit (1777) é insegura; uma que nem o dono grava é de instalação.
TEST_P(OQueAPastaEh, peloQueOSistemaResponde)
{
    QTemporaryDir raiz;
    const path pasta = path(raiz.path().toStdString()) / "programa";
    ASSERT_EQ(::mkdir(pasta.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(pasta.c_str(), GetParam().modo), 0);
    const auto resposta = Arquivos::sondasDoSistema().pastaDoPrograma(pasta);
    ::chmod(pasta.c_str(), 0700);
    EXPECT_EQ(resposta.tipo, GetParam().esperado) << resposta.motivo;
    if (GetParam().esperado == Tipo::Insegura) {
        EXPECT_NE(resposta.motivo.find(pasta.string()), std::string::npos) << resposta.motivo;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, OQueAPastaEh,
                         ::testing::Values(PastaReal{"soDoDono", 0755, Tipo::DoJogador},
                                           PastaReal{"abertaATodos", 0777, Tipo::Insegura},
                                           PastaReal{"gravavelPeloGrupo", 0775, Tipo::Insegura},
                                           PastaReal{"compartilhadaComSticky", 01777, Tipo::Insegura},
                                           PastaReal{"nemODonoGrava", 0555, Tipo::Instalada}),
                         [](const auto& info) { return info.param.nome; });

// O /usr é dos pacotes: nem o root, que passa em qualquer access(W_OK), guarda nomes lá.
TEST(OQueAPastaEh, aDeUmPacoteNuncaGuardaNomes)
{
    EXPECT_EQ(Arquivos::sondasDoSistema().pastaDoPrograma("/usr/lib").tipo, Tipo::Instalada);
    EXPECT_EQ(Arquivos::sondasDoSistema().pastaDoPrograma("/usr/lib/games/zelvo").tipo, Tipo::Instalada);
}

// A pasta do usuário nasce no primeiro uso, com as que faltam acima dela, só para o dono; uma que já
// existe (feita por um mkdir -p, 0755) fica como está, como pede o padrão XDG.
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
    ASSERT_EQ(::chmod((dados / "zelvo").c_str(), 0755), 0);
    Arquivos::criarPastaQueFalta(dados / "zelvo");
    struct stat info {};
    ASSERT_EQ(::stat((dados / "zelvo").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

}
