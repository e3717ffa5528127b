// Cada regra devolve o motivo da recusa, para que a fonte aponte linha e causa de uma vez.
#include "tools/palavras/regras.h"

#include "data/windows1252.h"
#include "tools/palavras/letras.h"
#include "tools/palavras/listas.h"
#include "tools/palavras/parentes.h"
#include "tools/palavras/termos.h"

#include <array>

namespace Palavras {

namespace {

using Problemas = std::vector<std::string>;

// Both members are borrowed: texto refers to a string of the record being checked, so a Campo must
// not outlive that record. The name carries its article because it opens the message, as in "a
// pista 2 está vazia".
struct Campo {
    const char* nome;
    const std::string& texto;
};

// Entre aspas e de volta em UTF-8, para a mensagem mostrar o que o usuário escreveu.
std::string citado(std::string_view bytes)
{
    // Montado aos pedaços: "\"" + std::string dá um falso -Wrestrict no GCC 12 em -O3.
    std::string texto = "\"";
    texto += Arquivos::deWindows1252(bytes);
    texto += '"';
    return texto;
}

// Também os cinco bytes que Windows-1252 deixa sem caractere, que nenhum editor mostra.
bool controle(char c)
{
    // Where char is signed, bytes from 0x80 up are negative, and without the cast each accented
    // letter would pass the b < 0x20 test as a control character.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Stops at the first control character, so a field gets one such message however many it has. An
// empty field passes here, and the empty() test also keeps front() and back() from being called on
// an empty string.
void conferirBytes(const Campo& campo, Problemas& problemas)
{
    for (char c : campo.texto)
        if (controle(c)) {
            problemas.push_back(std::string(campo.nome) + " tem um caractere de controle");
            return;
        }
    if (!campo.texto.empty() && (campo.texto.front() == ' ' || campo.texto.back() == ' '))
        problemas.push_back(std::string(campo.nome) + " tem brancos no começo ou no fim");
}

bool soDeAaZ(std::string_view palavra)
{
    // An empty word passes this loop, so callers that need letters also test empty().
    for (char c : palavra)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

// An empty word gets a single message; otherwise alphabet and length are judged separately and
// both can fail. "CÃO" gets two: Ã is outside A to Z, and 3 letters are below MenorPalavra, 4. The
// size in bytes is the number of letters because Windows-1252 uses one byte per character.
void conferirPalavra(const std::string& palavra, Problemas& problemas)
{
    if (palavra.empty()) {
        problemas.push_back("a palavra está vazia");
        return;
    }
    if (!soDeAaZ(palavra))
        problemas.push_back("a palavra " + citado(palavra)
                            + " deve ter só letras de A a Z, maiúsculas e sem acento");
    if (palavra.size() < MenorPalavra || palavra.size() > MaiorPalavra)
        problemas.push_back("a palavra tem " + std::to_string(palavra.size()) + " letras; o permitido é de "
                            + std::to_string(MenorPalavra) + " a " + std::to_string(MaiorPalavra));
}

// A exibição é a palavra com suas marcas: mesma letra, em maiúscula, posição por posição.
void conferirExibicao(const std::string& exibicao, const std::string& palavra, Problemas& problemas)
{
    // Equal sizes must be settled first, since the loop below indexes both strings with the same
    // i.
    if (exibicao.size() != palavra.size()) {
        problemas.push_back("a exibição " + citado(exibicao) + " tem " + std::to_string(exibicao.size())
                            + " caracteres e a palavra tem " + std::to_string(palavra.size()));
        return;
    }
    // Only the first mismatch is reported, with its position counted from 1: for CAFE, "CAFÉ"
    // passes and "CAFe" fails at character 4.
    for (std::size_t i = 0; i < palavra.size(); ++i)
        if (!maiuscula(exibicao[i]) || semMarca(exibicao[i]) != palavra[i]) {
            problemas.push_back("na exibição, " + citado(exibicao.substr(i, 1)) + " (caractere "
                                + std::to_string(i + 1) + ") não é " + citado(palavra.substr(i, 1))
                                + " maiúsculo, com ou sem acento");
            return;
        }
}

// A palavra e seu plural, em minúsculas: CORACAO também como "coracoes", PINGUIM como "pinguins".
std::vector<std::string> formasDaPalavra(const std::string& palavra)
{
    // The singular also covers plurals that merely add letters, since "casas" starts with "casa".
    // Only endings that change the stem need a form of their own: "animal" loses one letter and
    // gains "is", giving "animais".
    const std::string base = dobrado(palavra);
    std::vector<std::string> formas = {base};
    const auto sem = [&](std::size_t n) { return base.substr(0, base.size() - n); };
    if (base.ends_with("ao")) {
        formas.push_back(sem(2) + "oes");
        formas.push_back(sem(2) + "aes");
    } else if (base.ends_with('l')) {
        formas.push_back(sem(1) + "is");
    } else if (base.ends_with('m')) {
        formas.push_back(sem(1) + "ns");
    }
    return formas;
}

// Uma palavra da pista que comece pela palavra secreta ou por seu plural a entrega
// (CASA em "casas" e "casarão"), sem ligar para caixa e acentos; dentro de outra ("prato" para RATO), não.
std::string trechoComAPalavra(const std::string& pista, const std::string& palavra)
{
    // Positions found in the folded text are used to cut the original clue, so the message quotes
    // it with its accents and case. This relies on dobrado keeping one byte for each byte.
    const std::string texto = dobrado(pista);
    // The word must not be empty: its form would be empty too, and every term starts with an empty
    // string. conferirPista checks this before calling.
    const auto formas = formasDaPalavra(palavra);
    for (const Termo& termo : termosDe(texto))
        for (const auto& forma : formas)
            if (std::string_view(texto).substr(termo.inicio, termo.tamanho).starts_with(forma))
                return pista.substr(termo.inicio, termo.tamanho);
    return {};
}

// A pista como o jogador a lê: sem caixa, acentos, pontuação, artigos, preposições nem o S do plural
// ("Tem alça" e "Tem alças").
std::string chaveDaPista(std::string_view pista)
{
    // "Trabalha no hospital." becomes "trabalha hospital". The key serves only for comparison,
    // here between clues of one record and in PistasUsadas between records, so both must build it
    // with this function.
    const std::string texto = dobrado(pista);
    std::string chave;
    for (const Termo& termo : termosDe(texto)) {
        std::string_view palavra = std::string_view(texto).substr(termo.inicio, termo.tamanho);
        // Tested before the final S is removed, because the list holds plurals such as "dos" and
        // "nas" in full.
        if (artigoOuPreposicao(palavra))
            continue;
        // Unlike semPlural in raiz.cpp, this shortens even brief words: "mes" becomes "me". The
        // key is never shown to the user. A lone "s" stays, so no term becomes empty.
        if (palavra.size() > 1 && palavra.ends_with('s'))
            palavra.remove_suffix(1);
        if (!chave.empty())
            chave += ' ';
        chave += palavra;
    }
    return chave;
}

void conferirPista(const std::string& nome, const std::string& pista, const std::string& palavra,
                   Problemas& problemas)
{
    // Returning here also protects the call to front() below. An overlong clue, in contrast, goes
    // on through the remaining checks so that its other problems appear in the same run.
    if (pista.empty()) {
        problemas.push_back(nome + " está vazia");
        return;
    }
    if (pista.size() > Arquivos::TamanhoCampo)
        problemas.push_back(nome + " tem " + std::to_string(pista.size()) + " caracteres; o máximo é "
                            + std::to_string(Arquivos::TamanhoCampo));
    // A leading space is let through because conferirBytes has already reported it.
    const char primeiro = pista.front();
    if (!maiuscula(primeiro) && !(primeiro >= '0' && primeiro <= '9') && primeiro != ' ')
        problemas.push_back(nome + " deve começar com letra maiúscula ou algarismo");
    std::size_t letras = 0;
    bool algumaMinuscula = false;
    for (char c : pista) {
        letras += maiuscula(c) || minuscula(c);
        algumaMinuscula = algumaMinuscula || minuscula(c);
    }
    // A single capital is not shouting: "É 10" has one letter and passes, while "TEM 10" has three
    // and no lowercase, and is refused.
    if (letras > 1 && !algumaMinuscula)
        problemas.push_back(nome + " está toda em maiúsculas; escreva como frase");
    // With a malformed word, already reported by conferirPalavra, searching the clue for it would
    // mean nothing. The family test runs only when the word itself was not found, so a clue gets
    // at most one of these two messages.
    if (!palavra.empty() && soDeAaZ(palavra)) {
        if (const std::string trecho = trechoComAPalavra(pista, palavra); !trecho.empty())
            problemas.push_back(nome + " entrega a palavra em " + citado(trecho));
        else if (const auto parente = parenteNaPista(pista, palavra))
            problemas.push_back(nome + " traz " + citado(parente->trecho) + ", " + parente->motivo);
    }
}

}

Problemas problemasDoRegistro(const Arquivos::RegPalavra& registro)
{
    Problemas problemas;
    // The order matters: the clues start at index 2, and the loops below rely on that. Index minus
    // 1 gives the clue number, so i = 2 and j = 4 are "as pistas 1 e 3".
    const std::array<Campo, 5> campos = {Campo{"a palavra", registro.Palavra}, Campo{"a exibição", registro.Exibicao},
                                         Campo{"a pista 1", registro.Pista1}, Campo{"a pista 2", registro.Pista2},
                                         Campo{"a pista 3", registro.Pista3}};
    for (const Campo& campo : campos)
        conferirBytes(campo, problemas);

    conferirPalavra(registro.Palavra, problemas);
    // find and end come from separate calls, so palavrasDeDuploSentido must return the same
    // container each time, not a fresh copy.
    if (const auto duplo = palavrasDeDuploSentido().find(registro.Palavra); duplo != palavrasDeDuploSentido().end())
        problemas.push_back("a palavra " + registro.Palavra + " tem outro sentido que não serve para a sala de aula: "
                            + duplo->second);
    // A malformed word has its own message; comparing the display with it would only add a
    // misleading second one.
    if (!registro.Palavra.empty() && soDeAaZ(registro.Palavra))
        conferirExibicao(registro.Exibicao, registro.Palavra, problemas);

    for (std::size_t i = 2; i < campos.size(); ++i)
        conferirPista(campos[i].nome, campos[i].texto, registro.Palavra, problemas);
    for (std::size_t i = 2; i < campos.size(); ++i)
        for (std::size_t j = i + 1; j < campos.size() && !campos[i].texto.empty(); ++j) {
            const std::string par = "as pistas " + std::to_string(i - 1) + " e " + std::to_string(j - 1);
            // Equality comes first because equal clues usually share a term as well, and one
            // message per pair is enough.
            if (chaveDaPista(campos[i].texto) == chaveDaPista(campos[j].texto))
                problemas.push_back(par + " são iguais");
            else if (const std::string comum = termoEmComum(campos[i].texto, campos[j].texto); !comum.empty())
                problemas.push_back(par + " repetem " + citado(comum));
        }
    return problemas;
}

// Meant to be called once per record, in reading order: a second call with the same record would
// find its own clues. emplace keeps the first owner of a key, so later messages go on citing the
// earliest line.
std::vector<std::string> PistasUsadas::conferir(const Arquivos::RegPalavra& registro, std::size_t linha)
{
    Problemas problemas;
    const std::array<const std::string*, 3> pistas = {&registro.Pista1, &registro.Pista2, &registro.Pista3};
    for (std::size_t i = 0; i < pistas.size(); ++i) {
        // Empty clues would all share the empty key; conferirPista reports them instead.
        if (pistas[i]->empty())
            continue;
        const auto dona = linhaDaPista.find(chaveDaPista(*pistas[i]));
        if (dona != linhaDaPista.end())
            problemas.push_back("a pista " + std::to_string(i + 1) + " " + citado(*pistas[i])
                                + " já é da palavra da linha " + std::to_string(dona->second));
    }
    // Só depois de conferir todas: pistas iguais no mesmo registro são outra regra.
    for (const std::string* pista : pistas)
        if (!pista->empty())
            linhaDaPista.emplace(chaveDaPista(*pista), linha);
    return problemas;
}

}
