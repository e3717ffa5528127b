// Onde ficam os nomes e as palavras: pasta do programa gravável ou não, XDG_DATA_HOME, HOME.
#include "data/caminhoconfiavel.h"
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

const path Programa = "/srv/jogos/zelvo/zelvo";
const path AoLado = "/srv/jogos/zelvo";

// Um sistema de mentira: variáveis, o que a pasta do programa é, arquivos existentes, os que outro
// usuário pode trocar e a pasta pessoal do banco de contas, dados pelo teste.
struct Sistema {
    std::map<std::string, std::string> variaveis;
    Tipo tipo = Tipo::Instalada;
    std::set<path> existentes;
    std::set<path> trocaveis;
    std::optional<path> casaDaConta;

    Arquivos::Sondas sondas() const
    {
        return {
            [this](const char* nome) -> std::optional<std::string> {
                const auto it = variaveis.find(nome);
                return it == variaveis.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            [this](const path&) {
                return Arquivos::PastaDoPrograma{tipo, "a pasta X pode ser mudada por outros usuários", "X"};
            },
            [this](const path& arquivo) { return existentes.contains(arquivo); },
            [this](const path& arquivo) -> std::optional<Arquivos::Falha> {
                if (!trocaveis.contains(arquivo))
                    return std::nullopt;
                return Arquivos::falhaDoArquivo(Arquivos::Problema::Inseguro, AoLado,
                                                "a pasta /srv/jogos/zelvo pode ser mudada por outros usuários");
            },
            [this] { return casaDaConta; },
        };
    }
};

struct Caso {
    const char* nome;
    Tipo tipo;
    std::map<std::string, std::string> variaveis = {};
    bool palavrasDoUsuario = false;  // há um Zelvo na pasta do usuário
    bool nomesDoUsuario = false;     // e um Nomes.dat
    bool trocaveis = false;          // outro usuário pode trocar o programa e as palavras ao lado dele
    bool pacote = false;             // há o banco do pacote, em /usr/lib/games/zelvo
    std::optional<path> casaDaConta = std::nullopt;
    path nomes = {};
    path palavras = {};
    bool avisa = false;              // diz por que os nomes não ficam ao lado do programa
    bool lembraInstaladas = false;   // o banco do usuário vale no lugar do que está ao lado do programa
    const char* semPastaDeDados = "";
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class Escolha : public ::testing::TestWithParam<Caso> {};

TEST_P(Escolha, poeCadaArquivoNoSeuLugar)
{
    const Caso& c = GetParam();
    Sistema sistema{c.variaveis, c.tipo, {"/home/ana"}, {}, c.casaDaConta};
    for (const char* pasta : {"/dados/zelvo", "/home/ana/.local/share/zelvo"}) {
        if (c.palavrasDoUsuario)
            sistema.existentes.insert(path(pasta) / "Zelvo");
        if (c.nomesDoUsuario)
            sistema.existentes.insert(path(pasta) / "Nomes.dat");
    }
    if (c.trocaveis)
        sistema.trocaveis = {Programa, AoLado / "Zelvo"};
    if (c.pacote)
        sistema.existentes.insert(Arquivos::PalavrasDoPacote);

    const auto lugar = Arquivos::lugarDosArquivos(Programa, sistema.sondas());
    EXPECT_EQ(lugar.nomes, c.nomes);
    EXPECT_EQ(lugar.palavras, c.palavras);
    EXPECT_EQ(lugar.palavrasInstaladas, c.lembraInstaladas ? std::optional<path>(AoLado / "Zelvo") : std::nullopt);
    EXPECT_EQ(!lugar.nomesLonge.empty(), c.avisa) << lugar.nomesLonge;
    // Na primeira vez longe da pasta do programa, os nomes que estavam lá são lembrados para vir junto.
    EXPECT_EQ(lugar.nomesAntigos, c.avisa ? std::optional<path>(AoLado / "Nomes.dat") : std::nullopt);
    if (c.avisa) {
        EXPECT_EQ(lugar.nomesLonge, "a pasta X pode ser mudada por outros usuários");
        EXPECT_EQ(lugar.ondeNomesLonge, "X");
    }
    // O programa trocável é dito a cada começo; as palavras trocáveis só não são lidas se há outras a ler.
    EXPECT_EQ(lugar.programaTrocavel.has_value(), c.trocaveis);
    EXPECT_EQ(lugar.palavrasRecusadas.has_value(), c.trocaveis && !(c.palavrasDoUsuario && c.tipo != Tipo::DoJogador));
    EXPECT_NE(lugar.semPastaDeDados.find(c.semPastaDeDados), std::string::npos) << lugar.semPastaDeDados;
    EXPECT_EQ(lugar.semPastaDeDados.empty(), std::string(c.semPastaDeDados).empty()) << lugar.semPastaDeDados;
}

const std::map<std::string, std::string> soHome{{"HOME", "/home/ana"}};
const std::map<std::string, std::string> comXdg{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/dados"}};
const path NomesDeAna = "/home/ana/.local/share/zelvo/Nomes.dat";
const path PalavrasDeAna = "/home/ana/.local/share/zelvo/Zelvo";

INSTANTIATE_TEST_SUITE_P(
    Casos, Escolha,
    ::testing::Values(
        Caso{.nome = "doJogadorNadaMuda", .tipo = Tipo::DoJogador, .variaveis = comXdg, .palavrasDoUsuario = true,
             .nomes = AoLado / "Nomes.dat", .palavras = AoLado / "Zelvo"},
        Caso{.nome = "semXdgVaiParaLocalShare", .tipo = Tipo::Instalada, .variaveis = soHome, .nomes = NomesDeAna,
             .palavras = AoLado / "Zelvo"},
        Caso{.nome = "comXdg", .tipo = Tipo::Instalada, .variaveis = comXdg, .nomes = "/dados/zelvo/Nomes.dat",
             .palavras = AoLado / "Zelvo"},
        Caso{.nome = "xdgVazioValeOPadrao", .tipo = Tipo::Instalada,
             .variaveis = {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", ""}}, .nomes = NomesDeAna,
             .palavras = AoLado / "Zelvo"},
        Caso{.nome = "xdgRelativoNaoVale", .tipo = Tipo::Instalada,
             .variaveis = {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "dados"}}, .nomes = NomesDeAna,
             .palavras = AoLado / "Zelvo"},
        Caso{.nome = "palavrasDoUsuarioValem", .tipo = Tipo::Instalada, .variaveis = comXdg, .palavrasDoUsuario = true,
             .nomes = "/dados/zelvo/Nomes.dat", .palavras = "/dados/zelvo/Zelvo", .lembraInstaladas = true},
        Caso{.nome = "palavrasDoUsuarioSemXdg", .tipo = Tipo::Instalada, .variaveis = soHome,
             .palavrasDoUsuario = true, .nomes = NomesDeAna, .palavras = PalavrasDeAna, .lembraInstaladas = true},
        // Uma pasta que outro usuário pode mudar é tratada como a de uma instalação, e o jogador fica
        // sabendo por quê na primeira vez, quando ainda não há nomes na pasta dele.
        Caso{.nome = "inseguraVaiParaOUsuarioEAvisa", .tipo = Tipo::Insegura, .variaveis = soHome, .nomes = NomesDeAna,
             .palavras = AoLado / "Zelvo", .avisa = true},
        Caso{.nome = "inseguraAvisaSoUmaVez", .tipo = Tipo::Insegura, .variaveis = comXdg, .palavrasDoUsuario = true,
             .nomesDoUsuario = true, .nomes = "/dados/zelvo/Nomes.dat", .palavras = "/dados/zelvo/Zelvo",
             .lembraInstaladas = true},
        // Sem HOME, ou com uma relativa, a pasta pessoal é a do banco de contas.
        Caso{.nome = "semHomeValeADoBancoDeContas", .tipo = Tipo::Instalada, .casaDaConta = "/home/ana",
             .nomes = NomesDeAna, .palavras = AoLado / "Zelvo"},
        Caso{.nome = "homeRelativaValeADoBancoDeContas", .tipo = Tipo::Insegura, .variaveis = {{"HOME", "ana"}},
             .casaDaConta = "/home/ana", .nomes = NomesDeAna, .palavras = AoLado / "Zelvo", .avisa = true},
        // Sem pasta pessoal nenhuma, os nomes não ficam em lugar nenhum, e o motivo diz o que falta; a pasta
        // do programa, que não é só do jogador (a de um pacote, no /usr), nunca os guarda.
        Caso{.nome = "semHomeNemContaNaoHaOndeGuardar", .tipo = Tipo::Instalada,
             .palavras = AoLado / "Zelvo",
             .semPastaDeDados = "a variável HOME não está definida, e o banco de contas"},
        Caso{.nome = "homeRelativaSemContaDizQualEra", .tipo = Tipo::Insegura, .variaveis = {{"HOME", "ana"}},
             .palavras = AoLado / "Zelvo", .semPastaDeDados = "a variável HOME (ana) não é um caminho completo"},
        Caso{.nome = "contaSemPastaQueExista", .tipo = Tipo::Instalada, .casaDaConta = "/nonexistent",
             .palavras = AoLado / "Zelvo", .semPastaDeDados = "a pasta pessoal que o banco de contas dá ao usuário, /nonexistent, não existe"},
        Caso{.nome = "homeQueNaoExiste", .tipo = Tipo::Instalada, .variaveis = {{"HOME", "/home/bia"}},
             .palavras = AoLado / "Zelvo", .semPastaDeDados = "a pasta pessoal /home/bia, da variável HOME, não existe"},
        Caso{.nome = "dadosNoUsrNaoValem", .tipo = Tipo::Instalada, .variaveis = {{"XDG_DATA_HOME", "/usr/share"}},
             .palavras = AoLado / "Zelvo", .semPastaDeDados = "a pasta de dados /usr/share/zelvo fica dentro do /usr"},
        // Programa e palavras que outro usuário pode trocar: as palavras do jogador, as do pacote, ou nenhuma.
        Caso{.nome = "trocaveisComPalavrasDoJogador", .tipo = Tipo::DoJogador, .variaveis = soHome,
             .palavrasDoUsuario = true, .trocaveis = true, .pacote = true, .nomes = AoLado / "Nomes.dat",
             .palavras = PalavrasDeAna},
        Caso{.nome = "trocaveisComPalavrasDoPacote", .tipo = Tipo::Insegura, .variaveis = soHome, .trocaveis = true,
             .pacote = true, .nomes = NomesDeAna, .palavras = Arquivos::PalavrasDoPacote, .avisa = true},
        Caso{.nome = "trocaveisSemOutrasPalavras", .tipo = Tipo::Insegura, .variaveis = soHome, .trocaveis = true,
             .nomes = NomesDeAna, .palavras = "", .avisa = true},
        Caso{.nome = "trocaveisSemPastaDeDados", .tipo = Tipo::Insegura, .trocaveis = true, .pacote = true,
             .palavras = Arquivos::PalavrasDoPacote, .semPastaDeDados = "HOME"}),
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
    ASSERT_EQ(Arquivos::criarPastasConferidas(dados / "zelvo"), std::nullopt);
    for (const path& pasta : {dados, dados / "zelvo"}) {
        struct stat info {};
        ASSERT_EQ(::stat(pasta.c_str(), &info), 0) << pasta;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << pasta;
    }
    ASSERT_EQ(::chmod((dados / "zelvo").c_str(), 0755), 0);
    ASSERT_EQ(Arquivos::criarPastasConferidas(dados / "zelvo"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat((dados / "zelvo").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

}
