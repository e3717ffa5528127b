// As frases do aviso do começo, com cada caminho num trecho à parte.
#include "data/avisodecomeco.h"

#include "data/caminholegivel.h"

#include <utility>

namespace Arquivos {

namespace {

// Builds the start-up notice as paragraphs made of pieces, where a flag marks each path or command
// that must not be broken across lines. avisoDeComeco chooses the paragraphs from the state of the
// folders and of the names, and one small builder writes each of them. The builders pass a
// failure's reason through comCaminho, which cuts out the path it mentions, and join the parts
// with operator+. textoCorrido then flattens the result, dropping the flags. Paragraph order is
// the reading order, and a notice that stops the game is cut short.
Trecho texto(std::string frase)
{
    return {std::move(frase), false};
}

Trecho caminho(const std::filesystem::path& onde)
{
    return {caminhoLegivel(onde), true};
}

// Um motivo que nomeia um caminho ("a pasta /x pode ser mudada por outros usuários"), com o caminho à parte.
Paragrafo comCaminho(const std::string& motivo, const std::filesystem::path& onde)
{
    // The search works because the reasons are written with caminhoLegivel too; a raw path with
    // escaped bytes would not be found. An empty path is ruled out first, since it would become
    // "." and could match any full stop in the sentence.
    const std::string legivel = caminhoLegivel(onde);
    const auto posicao = onde.empty() ? std::string::npos : motivo.find(legivel);
    if (posicao == std::string::npos)
        return {texto(motivo)};
    Paragrafo trechos;
    // For "a pasta /x pode ser mudada" and /x, posicao is 8 and fim is 10, giving "a pasta ", "/x"
    // and " pode ser mudada". A reason that starts or ends with the path gets no empty piece on
    // that side.
    if (posicao > 0)
        trechos.push_back(texto(motivo.substr(0, posicao)));
    trechos.push_back({legivel, true});
    if (const auto fim = posicao + legivel.size(); fim < motivo.size())
        trechos.push_back(texto(motivo.substr(fim)));
    return trechos;
}

Paragrafo operator+(Paragrafo antes, const Paragrafo& depois)
{
    antes.insert(antes.end(), depois.begin(), depois.end());
    return antes;
}

Paragrafo programaTrocavel(const Falha& porque)
{
    // Takes detalhe and not motivo(), which for an unsafe path would add a clause about the files
    // the game reads and writes.
    return Paragrafo{texto("Outro usuário deste computador pode trocar o próprio programa do jogo, e não só os "
                           "arquivos dele: ")}
           + comCaminho(porque.detalhe, porque.caminho)
           + Paragrafo{texto(". Quem abre o jogo daqui pode estar abrindo o que esse usuário pôs no lugar dele.")};
}

// O comando vai num trecho à parte, como um caminho: "./" e "instalar" não se separam numa quebra de linha.
const Paragrafo ComoInstalar{
    texto("Para que só você e o administrador possam trocá-lo, instale o jogo na sua pasta, com o comando "),
    {"./instalar", true},
    texto(" do código do jogo, ou para todos os usuários, pelo pacote do Debian. Até lá, este aviso volta toda vez "
          "que o jogo abrir daqui.")};

Paragrafo nomesLonge(const LugarDosArquivos& lugar)
{
    const Paragrafo onde{texto("Os nomes dos jogadores ficam em "), caminho(lugar.nomes)};
    // The paragraph on the replaceable program has already given the reason, so this form doesn't
    // repeat it.
    if (lugar.programaTrocavel)
        return onde + Paragrafo{texto(" e não ao lado do programa, onde outro usuário também poderia trocá-los.")};
    return onde + Paragrafo{texto(" e não ao lado do programa, porque ")}
           + comCaminho(lugar.nomesLonge, lugar.ondeNomesLonge)
           + Paragrafo{texto(": lá outro usuário poderia trocar o arquivo de nomes.")};
}

Paragrafo nomesQueFicaram(const std::filesystem::path& antigos, const Falha& porque)
{
    // motivo() also covers system errors, for which falhaDoSistema fills no detalhe. Those reasons
    // name no path, so comCaminho leaves them in one piece.
    return Paragrafo{texto("Os nomes que estavam em "), caminho(antigos),
                     texto(" ficaram lá, e as caixas de nome começam vazias: ")}
           + comCaminho(porque.motivo(), porque.caminho) + Paragrafo{texto(".")};
}

Paragrafo palavrasDeOutroLugar(const LugarDosArquivos& lugar, const Falha& porque)
{
    // Needs a failure whose detalhe is a full clause, such as an unsafe path; otherwise nothing
    // would stand between the colon and the full stop.
    return Paragrafo{texto("As palavras vêm de "), caminho(lugar.palavras),
                     texto(" e não das que estão ao lado do programa: ")}
           + comCaminho(porque.detalhe, porque.caminho) + Paragrafo{texto(".")};
}

Paragrafo semPastaDosNomes(const Falha& porque)
{
    // porque.caminho is where the attempt failed, while porque.arquivo is the place that was
    // wanted, as set by emContexto.
    return Paragrafo{texto("Não há onde guardar os nomes dos jogadores: ")}
           + comCaminho(porque.motivo(), porque.caminho)
           + Paragrafo{texto(". Eles ficariam na pasta "), caminho(porque.arquivo)};
}

Paragrafo semPalavras(const Falha& porque)
{
    return Paragrafo{texto("O jogo não pode começar sem palavras, e não lê as que estão ao lado do programa: ")}
           + comCaminho(porque.detalhe, porque.caminho)
           + Paragrafo{texto(". Para jogar daqui, faça o seu próprio banco com o zelvo-palavras (man zelvo-palavras), "
                             "ou instale o jogo com o comando "),
                       {"./instalar", true}, texto(" ou pelo pacote do Debian.")};
}

}

AvisoDeComeco avisoDeComeco(const LugarDosArquivos& lugar, const NomesPreparados& nomes)
{
    AvisoDeComeco aviso;
    auto& paragrafos = aviso.paragrafos;
    // A replaceable program raises perigo but doesn't by itself stop the game.
    if (lugar.programaTrocavel) {
        aviso.perigo = true;
        paragrafos.push_back(programaTrocavel(*lugar.programaTrocavel));
        paragrafos.push_back(ComoInstalar);
    }
    if (!lugar.semPastaDeDados.empty()) {
        aviso.impedeOJogo = true;
        paragrafos.push_back({texto("Não há onde guardar os nomes dos jogadores: " + lugar.semPastaDeDados
                                    + ". Abra o jogo com a variável HOME na sua pasta pessoal.")});
    }
    if (nomes.semPasta) {
        aviso.impedeOJogo = true;
        paragrafos.push_back(semPastaDosNomes(*nomes.semPasta));
    }
    // Refused words stop the game only when no other source was found; with one, the branch near
    // the end just warns.
    if (lugar.palavrasRecusadas && lugar.palavras.empty()) {
        aviso.perigo = aviso.impedeOJogo = true;
        paragrafos.push_back(semPalavras(*lugar.palavrasRecusadas));
    }
    // Sem jogo, o resto não vem ao caso: volta a ser dito quando o jogo puder começar.
    if (aviso.impedeOJogo) {
        paragrafos.push_back({texto("O jogo vai fechar.")});
        return aviso;
    }
    if (!lugar.nomesLonge.empty())
        paragrafos.push_back(nomesLonge(lugar));
    if (nomes.antigosVieram)
        paragrafos.push_back({texto("Os nomes que já estavam ao lado do programa vieram junto.")});
    // Both optionals are tested because both are dereferenced: one gives the old path, the other
    // the reason.
    if (nomes.antigosFicaram && lugar.nomesAntigos)
        paragrafos.push_back(nomesQueFicaram(*lugar.nomesAntigos, *nomes.antigosFicaram));
    if (lugar.palavrasRecusadas && !lugar.palavras.empty()) {
        aviso.perigo = true;
        paragrafos.push_back(palavrasDeOutroLugar(lugar, *lugar.palavrasRecusadas));
    }
    return aviso;
}

std::string textoCorrido(const AvisoDeComeco& aviso)
{
    std::string texto;
    for (const Paragrafo& paragrafo : aviso.paragrafos) {
        // The break goes before each paragraph after the first, so the text has no trailing
        // newline.
        if (!texto.empty())
            texto += '\n';
        for (const Trecho& trecho : paragrafo)
            texto += trecho.texto;
    }
    return texto;
}

}
