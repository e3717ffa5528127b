// O aviso do começo: o que diz em cada caso, e cada caminho num trecho seu, que a janela não parte.
#include "data/avisodecomeco.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using std::filesystem::path;

// Checks the start-up notice case by case. Each Caso adjusts a LugarDosArquivos that starts as
// naPasta(Pasta) and a default NomesPreparados; the one test builds the notice from both and
// compares its running text, its path pieces and its two flags with what the case lists. The
// folder has spaces in its name, so a path cut at a space would fail the comparison.
const path Pasta = "/srv/jogo de todos";

// In the cases below porque carries a path within its sentence, while the test forbids such paths
// in ordinary pieces, so the notice has to separate the two.
Arquivos::Falha inseguro(const path& onde, const std::string& porque)
{
    return Arquivos::falhaDoArquivo(Arquivos::Problema::Inseguro, onde, porque);
}

struct Caso {
    const char* nome;
    // Receives the default place and names and changes what the case is about; an empty body
    // leaves the defaults.
    std::function<void(Arquivos::LugarDosArquivos&, Arquivos::NomesPreparados&)> montar;
    // An empty list asks nothing of the text, so nadaADizer rests on having no paths and no flags.
    std::vector<std::string> diz;       // trechos do texto corrido, em ordem
    std::vector<std::string> caminhos;  // os trechos de caminho, em ordem
    bool impede = false;
    bool perigo = false;
    std::vector<std::string> naoDiz = {};
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class Aviso : public ::testing::TestWithParam<Caso> {};

TEST_P(Aviso, dizOQueHouveComCadaCaminhoAParte)
{
    Arquivos::LugarDosArquivos lugar = Arquivos::naPasta(Pasta);
    Arquivos::NomesPreparados nomes;
    GetParam().montar(lugar, nomes);
    const auto aviso = Arquivos::avisoDeComeco(lugar, nomes);
    const std::string texto = Arquivos::textoCorrido(aviso);
    // The search resumes after the previous match, so the pieces must appear in the listed order
    // and cannot overlap; a piece found only earlier in the text counts as missing.
    std::size_t desde = 0;
    for (const std::string& trecho : GetParam().diz) {
        const auto achado = texto.find(trecho, desde);
        ASSERT_NE(achado, std::string::npos) << "falta \"" << trecho << "\" em:\n" << texto;
        desde = achado + trecho.size();
    }
    std::vector<std::string> caminhos;
    for (const auto& paragrafo : aviso.paragrafos)
        for (const auto& trecho : paragrafo) {
            // A path piece goes to the list; any other piece must not contain /srv/, /home/ or
            // /usr/, which catches a path left in the prose. ./instalar has none of these
            // prefixes, so it is covered by the list comparison alone.
            if (trecho.caminho)
                caminhos.push_back(trecho.texto);
            else
                for (const char* pasta : {"/srv/", "/home/", "/usr/"})
                    EXPECT_EQ(trecho.texto.find(pasta), std::string::npos) << "um caminho no meio do texto: " << trecho.texto;
        }
    // Searched from the start of the text, regardless of where the expected pieces were found.
    for (const std::string& trecho : GetParam().naoDiz)
        EXPECT_EQ(texto.find(trecho), std::string::npos) << "sobra \"" << trecho << "\" em:\n" << texto;
    // The whole lists are compared, so a missing, extra, repeated or reordered path fails.
    EXPECT_EQ(caminhos, GetParam().caminhos) << texto;
    EXPECT_EQ(aviso.impedeOJogo, GetParam().impede) << texto;
    EXPECT_EQ(aviso.perigo, GetParam().perigo) << texto;
    // The closing sentence and the flag must agree both ways: it can neither be missing when the
    // game is stopped nor appear when the game goes on.
    EXPECT_EQ(aviso.impedeOJogo, texto.ends_with("O jogo vai fechar.")) << texto;
}

// Shared by two cases: alone, and combined with names kept far from the program.
const auto ProgramaTrocavel = [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados&) {
    l.programaTrocavel = inseguro(Pasta, "a pasta /srv/jogo de todos pode ser mudada por outros usuários");
};

INSTANTIATE_TEST_SUITE_P(
    Casos, Aviso,
    ::testing::Values(
        Caso{"nadaADizer", [](auto&, auto&) {}, {}, {}},
        // O programa que outro pode trocar é dito a cada começo, com o jeito de instalar para que não possa.
        Caso{"programaTrocavel", ProgramaTrocavel,
             {"pode trocar o próprio programa do jogo", "pode ser mudada por outros usuários", "./instalar",
              "pacote do Debian", "toda vez que o jogo abrir daqui"},
             {"/srv/jogo de todos", "./instalar"}, false, true},
        Caso{"nomesLongeDeUmaPastaCompartilhada",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados&) {
                 l.nomes = "/home/ana/.local/share/zelvo/Nomes.dat";
                 l.nomesLonge = "a pasta /srv/jogo de todos é compartilhada com outros usuários";
                 // The reason holds the folder inside its sentence; this field gives it on its
                 // own, and the expected paths list it after the names file.
                 l.ondeNomesLonge = Pasta;
             },
             {"Os nomes dos jogadores ficam em", "e não ao lado do programa, porque a pasta", "é compartilhada",
              "outro usuário poderia trocar o arquivo de nomes"},
             {"/home/ana/.local/share/zelvo/Nomes.dat", "/srv/jogo de todos"}},
        // Com o programa trocável, o motivo já foi dito: os nomes só dizem onde ficam.
        Caso{"nomesLongeDeUmProgramaTrocavel",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados& a) {
                 // The folder is set here and again in ondeNomesLonge, yet the expected paths have
                 // it once: the paragraph about the names must not repeat it.
                 ProgramaTrocavel(l, a);
                 l.nomes = "/home/ana/.local/share/zelvo/Nomes.dat";
                 l.nomesLonge = "a pasta /srv/jogo de todos pode ser mudada por outros usuários";
                 l.ondeNomesLonge = Pasta;
             },
             {"pode trocar o próprio programa", "Os nomes dos jogadores ficam em",
              "onde outro usuário também poderia trocá-los"},
             {"/srv/jogo de todos", "./instalar", "/home/ana/.local/share/zelvo/Nomes.dat"}, false, true},
        Caso{"nomesAntigosVieram",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados& a) {
                 // The old file has a path, but this notice is expected to show none.
                 l.nomesAntigos = Pasta / "Nomes.dat";
                 a.antigosVieram = true;
             },
             {"Os nomes que já estavam ao lado do programa vieram junto."}, {}},
        // Os que ficaram para trás: as caixas começam vazias, e o aviso diz por quê.
        Caso{"nomesAntigosFicaram",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados& a) {
                 l.nomesAntigos = Pasta / "Nomes.dat";
                 // The failure is about the folder while nomesAntigos is the file, so both paths
                 // are expected, the file first.
                 a.antigosFicaram = inseguro(Pasta, "a pasta /srv/jogo de todos pode ser mudada por outros usuários");
             },
             {"Os nomes que estavam em", "ficaram lá, e as caixas de nome começam vazias: a pasta",
              "pode ser mudada por outros usuários, e o jogo não lê"},
             {"/srv/jogo de todos/Nomes.dat", "/srv/jogo de todos"}},
        Caso{"palavrasDeOutroBanco",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados&) {
                 // There is still a word bank to play with, so perigo is set without stopping the
                 // game; semPalavras clears this field and expects both flags.
                 l.palavras = Arquivos::PalavrasDoPacote;
                 l.palavrasRecusadas = inseguro(Pasta, "a pasta /srv/jogo de todos pode ser mudada por outros usuários");
             },
             {"As palavras vêm de", "e não das que estão ao lado do programa: a pasta"},
             {Arquivos::PalavrasDoPacote, "/srv/jogo de todos"}, false, true},
        // Sem palavras que ninguém mais troca, nem sem onde guardar os nomes, o jogo não começa.
        Caso{"semPalavras",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados&) {
                 l.palavras.clear();
                 // In nomesLongeDeUmProgramaTrocavel names kept far away get a paragraph of their
                 // own; here naoDiz checks that it is left out when the game cannot start.
                 l.nomes = "/home/ana/.local/share/zelvo/Nomes.dat";
                 l.nomesLonge = "a pasta /srv/jogo de todos pode ser mudada por outros usuários";
                 l.ondeNomesLonge = Pasta;
                 l.palavrasRecusadas =
                     inseguro(Pasta / "Zelvo", "o arquivo /srv/jogo de todos/Zelvo é de outro usuário");
             },
             {"O jogo não pode começar sem palavras", "é de outro usuário", "zelvo-palavras", "./instalar"},
             {"/srv/jogo de todos/Zelvo", "./instalar"}, true, true, {"Os nomes"}},
        Caso{"semPastaDeDados",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados&) {
                 // With nowhere to keep the names the game stops, but perigo stays false: the
                 // cause is a missing variable, not another user.
                 l.nomes.clear();
                 l.semPastaDeDados = "a variável HOME não está definida";
             },
             {"Não há onde guardar os nomes dos jogadores: a variável HOME não está definida."}, {}, true},
        // A pasta dos nomes que não nasce (atrás de um link de outro usuário): o aviso diz qual e por quê.
        Caso{"pastaDosNomesNaoNasce",
             [](Arquivos::LugarDosArquivos& l, Arquivos::NomesPreparados& n) {
                 l.nomes = "/home/ana/dados/zelvo/Nomes.dat";
                 l.nomesLonge = "a pasta /srv/jogo de todos é compartilhada com outros usuários";
                 l.ondeNomesLonge = Pasta;
                 // The inner failure is about /home/ana/dados, and the context adds the folder
                 // that was to be created, /home/ana/dados/zelvo; the expected paths keep that
                 // order.
                 n.semPasta = Arquivos::emContexto(
                     inseguro("/home/ana/dados", "/home/ana/dados é de outro usuário, numa pasta compartilhada"),
                     "criar a pasta dos nomes", "/home/ana/dados/zelvo");
             },
             {"Não há onde guardar os nomes dos jogadores:", "é de outro usuário, numa pasta compartilhada",
              "Eles ficariam na pasta"},
             {"/home/ana/dados", "/home/ana/dados/zelvo"}, true, false, {"Os nomes dos jogadores ficam"}}),
    [](const auto& info) { return info.param.nome; });

}
