// zelvo-palavras: compila a fonte de texto no arquivo de palavras e volta do arquivo ao texto.
#include "data/caminhoconfiavel.h"
#include "data/gravacaosegura.h"
#include "data/lugardosarquivos.h"
#include "tools/palavras/arquivo.h"
#include "tools/palavras/fonte.h"
#include "tools/palavras/quantidade.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the command line: one command compiles a text source into the word file, the other turns a
// word file back into text. main takes the command off the arguments and hands over the rest; each
// command reads its input whole, converts it in memory and writes only if that went well. Messages
// of failure go to the error output, leaving the standard output for results. The functions return
// the exit code itself: 0 when done, 1 when the input or a file operation failed, 2 when the
// command was called wrongly.
constexpr int Certo = 0;
constexpr int Recusado = 1;
constexpr int UsoErrado = 2;

// Printed as it stands. The numbers in it, such as the five fields and the 16384 words, are typed
// by hand and do not follow the constants of the code, so a changed rule must be changed here too.
constexpr const char* Ajuda = R"(zelvo-palavras: faz o arquivo de palavras do Zelvo a partir de um texto, e o contrário.

Uso:
  zelvo-palavras compilar [--exigir N] FONTE.tsv SAIDA
      Confere a fonte e grava o arquivo de palavras SAIDA. Para o jogo usá-lo,
      ele se chama Zelvo e fica na mesma pasta do programa. Havendo erros, mostra
      cada um como "FONTE.tsv:LINHA: motivo" e não grava nada.
      --exigir N   recusa também a fonte que não tiver exatamente N palavras.

  zelvo-palavras texto ARQUIVO [SAIDA.tsv]
      Escreve a fonte de um arquivo de palavras na tela (ou em SAIDA.tsv),
      pronta para editar e compilar de novo.

  zelvo-palavras --help
      Mostra esta ajuda.

A fonte é um texto em UTF-8 (numa planilha: "texto separado por tabulações",
codificação UTF-8), com uma palavra por linha e cinco campos separados por
tabulação. A primeira linha é sempre este cabeçalho:
  palavra<TAB>exibição<TAB>pista1<TAB>pista2<TAB>pista3
e as outras são assim:
  CORACAO<TAB>CORAÇÃO<TAB>Bate no peito<TAB>Bombeia o sangue<TAB>Símbolo do amor

Regras (cada erro mostra a linha e o motivo):
  palavra   de 4 a 14 letras de A a Z, maiúsculas e sem acento; nenhuma repetida,
            nenhuma de duplo sentido de que uma sala de aula riria (PIRANHA:
            a lista vem dentro do programa, cada palavra com o seu motivo).
  exibição  a mesma palavra em maiúsculas, letra por letra, com seus acentos e
            cedilhas: CORACAO se exibe CORAÇÃO.
  pistas    três, diferentes, de até 32 caracteres cada, escritas como frase
            (começam com maiúscula ou algarismo); nenhuma traz a palavra, nem
            no plural, nem palavra que comece por ela (CASARÃO numa pista de CASA),
            nem outra da família dela: da mesma raiz (COCO numa pista de COCADA,
            JORNAL numa de JORNALISTA), de três letras ou mais que esteja dentro
            dela (MAR numa pista de SUBMARINO) ou de uma família de letras que
            mudam, da lista que acompanha o programa (PÃO numa pista de PADARIA,
            TABELA numa de TABUADA). Palavras de ligação (COM, QUE, POR) não
            contam, e uma lista de falsos parentes, cada um com o seu motivo,
            libera o que só tem as letras em comum (MAR numa pista de CAMARÃO).
            Nenhuma é pista de outra palavra. Pistas que só mudam em maiúsculas,
            acentos, pontuação, artigos, preposições ou no S do plural contam
            como a mesma: "Trabalha no hospital" e "Trabalha num hospital".
            Cada pista vale sozinha, pois o jogo sorteia uma das três a cada vez:
            duas pistas da mesma palavra não repetem uma palavra de sentido de
            quatro letras ou mais, nem no plural ou no outro gênero ("Lados
            iguais" e "Área é lado vezes lado").
Linhas em branco não contam. O arquivo do jogo tem 500 palavras; um seu pode ter
de uma a 16384 (o máximo que o jogo lê).
)";

// The error number comes as an argument so that the caller takes it right after the failure,
// before another call can change errno.
std::string falhaAoLer(const std::string& caminho, int erro)
{
    return Arquivos::emContexto(Arquivos::falhaDoSistema(Arquivos::Operacao::Ler, caminho, erro), "ler", caminho)
        .mensagem();
}

std::optional<std::string> lerArquivo(const std::string& caminho, std::string& erro)
{
    // Binary mode keeps the bytes as they are, which the fixed-size records need; the same
    // function also reads the text source.
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) {
        erro = falhaAoLer(caminho, errno);
        return std::nullopt;
    }
    // An empty file gives an empty string, not a failure; judging the content is left to the
    // conversion that follows.
    std::string conteudo{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    if (entrada.bad()) {
        erro = falhaAoLer(caminho, errno);
        return std::nullopt;
    }
    return conteudo;
}

// A pasta de dados do jogador nasce aqui como no jogo, só dele (0700): o banco próprio vai para lá
// antes de o jogo ter sido aberto. Qualquer outra pasta que falte é erro de quem pediu.
std::optional<Arquivos::Falha> gravarSaida(const std::filesystem::path& saida, const std::string& conteudo)
{
    const auto doUsuario = Arquivos::pastaDoUsuario(Arquivos::sondasDoSistema()).pasta;
    std::error_code erro;
    // The path is made absolute first, so a bare file name typed inside the player's folder is
    // recognised too. Only a file directly in that folder has it created; one in a subfolder does
    // not.
    if (doUsuario && std::filesystem::absolute(saida, erro).parent_path() == *doUsuario)
        if (auto falha = Arquivos::criarPastasConferidas(*doUsuario))
            return Arquivos::emContexto(*falha, "gravar", saida);
    return Arquivos::substituirArquivo(saida, conteudo, Arquivos::ComoOsDoUsuario);
}

// Returns the code so that callers can report and leave in a single return.
int usoErrado(const std::string& motivo)
{
    std::cerr << "zelvo-palavras: " << motivo << "\nVeja: zelvo-palavras --help\n";
    return UsoErrado;
}

// For input or files that were refused, when the command itself was well formed; hence a different
// code from usoErrado.
int falha(const std::string& mensagem)
{
    std::cerr << "zelvo-palavras: " << mensagem << '\n';
    return Recusado;
}

// Takes its own copy of the arguments because the option is erased from it, leaving just the two
// paths.
int compilar(std::vector<std::string> argumentos)
{
    std::optional<std::size_t> exigidos;
    if (argumentos.size() >= 2 && argumentos[0] == "--exigir") {
        std::size_t n = 0;
        const std::string& valor = argumentos[1];
        const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), n);
        // The whole value must be a number: "500" passes, while "500x" stops before the end, and
        // "", "-3" or a number too large give an error. Zero is refused because a source without
        // words is a problem anyway.
        if (erro != std::errc{} || fim != valor.data() + valor.size() || n == 0)
            return usoErrado("--exigir pede um número de palavras maior que zero, não \"" + valor + "\"");
        // The number is saved before the erase, which invalidates the reference held in valor.
        exigidos = n;
        argumentos.erase(argumentos.begin(), argumentos.begin() + 2);
    }
    // Counted after the option is gone, so --exigir is accepted only before the paths; placed
    // later, it makes the count wrong and ends here.
    if (argumentos.size() != 2)
        return usoErrado("compilar pede a fonte e o arquivo de saída");
    const std::string& fonte = argumentos[0];
    const std::string& saida = argumentos[1];

    std::string erro;
    const auto texto = lerArquivo(fonte, erro);
    if (!texto)
        return falha(erro);
    const auto leitura = Palavras::lerFonte(*texto, exigidos);
    // All problems are shown in one run, so the source can be corrected in one go.
    for (const auto& problema : leitura.problemas)
        std::cerr << fonte << ':' << problema.linha << ": " << problema.motivo << '\n';
    // A single problem stops the writing, and an existing output file stays as it was. This test
    // is also what keeps records with problems, which lerFonte still returns, out of
    // montarArquivo.
    if (!leitura.problemas.empty())
        return falha(Palavras::quantidade(leitura.problemas.size(), "problema", "problemas") + "; " + saida
                     + " não foi gravado.");

    if (const auto falhou = gravarSaida(saida, Palavras::montarArquivo(leitura.registros)))
        return falha(falhou->mensagem());
    std::cout << Palavras::quantidade(leitura.registros.size(), "palavra gravada", "palavras gravadas") << " em "
              << saida << ".\n";
    return Certo;
}

int texto(const std::vector<std::string>& argumentos)
{
    // One argument means print, two mean write to a file.
    if (argumentos.empty() || argumentos.size() > 2)
        return usoErrado("texto pede o arquivo de palavras e, se quiser, o arquivo de saída");
    std::string erro;
    const auto bytes = lerArquivo(argumentos[0], erro);
    if (!bytes)
        return falha(erro);
    const auto convertido = Palavras::textoDoArquivo(*bytes);
    // An error comes with an empty text, so it has to be tested before anything is printed or
    // written.
    if (!convertido.erro.empty())
        return falha(argumentos[0] + ": " + convertido.erro);
    if (argumentos.size() == 1) {
        // No notice is added, so the output can be redirected to a file and compiled again.
        std::cout << convertido.texto;
        return Certo;
    }
    // Goes through the same writing as compilar, including the creation of the player's folder.
    const auto falhou = gravarSaida(argumentos[1], convertido.texto);
    return falhou ? falha(falhou->mensagem()) : Certo;
}

}

int main(int argc, char* argv[])
{
    // Skips the program's own name, so the first element is the command.
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    if (argumentos.empty())
        return usoErrado("falta o comando (compilar ou texto)");
    // A copy, not a reference: the next line erases the element it comes from.
    const std::string comando = argumentos.front();
    argumentos.erase(argumentos.begin());
    if (comando == "--help" || comando == "-h" || comando == "ajuda") {
        std::cout << Ajuda;
        return Certo;
    }
    if (comando == "compilar")
        return compilar(std::move(argumentos));
    if (comando == "texto")
        return texto(argumentos);
    return usoErrado("comando desconhecido \"" + comando + "\"");
}
