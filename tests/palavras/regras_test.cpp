// Cada regra da fonte com uma amostra mínima que a quebra, e as formas de fonte que valem.
#include "tools/palavras/fonte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

// Feeds small hand-made sources to Palavras::lerFonte and compares the problems and records that
// come back. A source is built in memory as a tab-separated header followed by rows, usually by
// taking one good row and spoiling a single field. The table of broken sources asks only that one
// reported problem match the expected line and wording, while the separate tests after it pin down
// exact counts, exact messages and the sources that must pass. The tests share nothing but
// constant strings, so they can run in any order.
const std::string Cabecalho = "palavra\texibição\tpista1\tpista2\tpista3\n";
// This row carries no line break, so it can be joined to others by fonte, end a source without a
// final newline, or gain a stray tab in a test. Its exhibition has 7 characters but 9 bytes in
// UTF-8, which makes a count of bytes instead of characters show up as a length mismatch with the
// 7 letters of CORACAO.
const std::string LinhaCerta = "CORACAO\tCORAÇÃO\tBate no peito\tBombeia o sangue\tSímbolo do amor";

std::string fonte(std::initializer_list<std::string> linhas)
{
    std::string texto = Cabecalho;
    for (const auto& linha : linhas)
        texto += linha + "\n";
    return texto;
}

// A linha certa com um campo trocado (0 = palavra ... 4 = pista 3).
std::string comCampo(std::size_t indice, const std::string& valor)
{
    // These five values repeat LinhaCerta field by field and must stay in step with it, because
    // tests mix rows from both and expect a duplicated word or clue to be recognised.
    std::string campos[5] = {"CORACAO", "CORAÇÃO", "Bate no peito", "Bombeia o sangue", "Símbolo do amor"};
    // The index goes straight into the array, so it has to be from 0 to 4. Clue n sits at index n
    // + 1: comCampo(3, ...) changes clue 2, which is why the messages expected for it speak of
    // "pista 2".
    campos[indice] = valor;
    return campos[0] + "\t" + campos[1] + "\t" + campos[2] + "\t" + campos[3] + "\t" + campos[4];
}

// Turns the problems into one "line: reason" per row for failure messages, so that a failed
// expectation shows what the reader really complained about.
std::string descrever(const Palavras::LeituraDaFonte& leitura)
{
    std::string texto;
    for (const auto& problema : leitura.problemas)
        texto += std::to_string(problema.linha) + ": " + problema.motivo + "\n";
    // An empty list gets words of its own; otherwise a source that was wrongly accepted would
    // leave the failure message blank.
    return texto.empty() ? "nenhum problema" : texto;
}

// A fonte com estas linhas passa sem problema nenhum, com um registro por linha.
void esperarQueAceite(std::initializer_list<std::string> linhas)
{
    // No required count is passed, so a source of a few rows is not refused for being short. All
    // the rows go into one source, which means the rules between words apply too: a row added to a
    // caller must not repeat a word or a clue of its neighbours.
    const auto leitura = Palavras::lerFonte(fonte(linhas));
    EXPECT_TRUE(leitura.problemas.empty()) << descrever(leitura);
    // The absence of problems alone would not notice a row that was silently dropped, hence the
    // second check on the number of records.
    EXPECT_EQ(leitura.registros.size(), linhas.size());
}

// Palavras distintas e certas, de CASAAAA em diante.
std::string fonteDe(std::size_t palavras)
{
    std::string texto = Cabecalho;
    for (std::size_t i = 0; i < palavras; ++i) {
        // Eight letters in total, within the permitted 4 to 14, so the length rule stays quiet
        // however many words are asked for.
        std::string palavra = "CASA";
        // Writes i in base 26 with the lowest digit first, always four letters. For i = 27 the
        // remainders are 1, 1, 0, 0 and the word is CASABBAA; for i = 16384 they are 4, 6, 24, 0
        // and it is CASAEGYA. Words stay distinct up to 26^4 = 456976 of them, well above the
        // 16385 used here.
        for (std::size_t resto = i, letra = 0; letra < 4; ++letra, resto /= 26)
            palavra += static_cast<char>('A' + resto % 26);
        // The three clues are the same in all rows, so this source can draw complaints besides the
        // one about its size. That suits the table test, which looks for one matching problem and
        // ignores the others.
        texto += palavra + "\t" + palavra + "\tPista um\tPista dois\tPista tres\n";
    }
    return texto;
}

// One row of the table: a source, the count to demand from it, and the problem that has to come
// back. The source is a std::string because it is assembled at run time, while the rule name and
// the expected reason only point at literals, which live as long as the program.
struct Quebra {
    const char* regra;
    std::string texto;
    // Counted from 1 with the header included, and blank lines count as well.
    std::size_t linha;
    const char* motivo;  // trecho da mensagem esperada
    // Left empty, the reader is asked for no particular number of words. Only the cases about the
    // number of words fill it in, as the last value of their initializer.
    std::optional<std::size_t> exigidos = std::nullopt;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as Quebra. Without it a failing case would be shown as a dump of the bytes of the
// struct, and since the test names are mere numbers, the rule name printed here is what tells
// which case failed.
void PrintTo(const Quebra& quebra, std::ostream* saida)
{
    *saida << quebra.regra;
}

// Instantiated under the prefix Regras, this suite runs as Regras/FonteQuebrada. The plain
// TEST(FonteQuebrada, ...) cases further down therefore form a separate suite, and the two
// different fixture classes do not collide.
class FonteQuebrada : public ::testing::TestWithParam<Quebra> {};

// A fonte é recusada, e um problema aponta a linha da quebra com o motivo.
TEST_P(FonteQuebrada, apontaALinhaEOMotivo)
{
    // A reference is enough, since GoogleTest keeps the parameter alive for the whole test.
    const Quebra& quebra = GetParam();
    const auto leitura = Palavras::lerFonte(quebra.texto, quebra.exigidos);
    bool achou = false;
    // Line and reason must match in the same problem; the right line in one and the right words in
    // another do not add up to a pass. The reason is searched as a plain substring, so a case can
    // quote only the telling part of a message, and further problems in the list do no harm.
    for (const auto& problema : leitura.problemas)
        achou = achou || (problema.linha == quebra.linha && problema.motivo.find(quebra.motivo) != std::string::npos);
    EXPECT_TRUE(achou) << "esperava na linha " << quebra.linha << ": " << quebra.motivo << "\nveio:\n"
                       << descrever(leitura);
}

INSTANTIATE_TEST_SUITE_P(
    Regras, FonteQuebrada,
    ::testing::Values(
        Quebra{"fonte vazia", "", 1, "cabeçalho"},
        Quebra{"fonte sem palavras", Cabecalho, 1, "não tem nenhuma palavra"},
        Quebra{"sem cabeçalho", LinhaCerta + "\n", 1, "cabeçalho"},
        Quebra{"cabeçalho sem acento", "palavra\texibicao\tpista1\tpista2\tpista3\n" + LinhaCerta + "\n", 1,
               "cabeçalho"},
        Quebra{"campos a menos", fonte({"CORACAO\tCORAÇÃO\tBate no peito\tBombeia o sangue"}), 2, "tem 4 campos"},
        Quebra{"tabulação sobrando", fonte({LinhaCerta + "\t"}), 2, "tem 6 campos"},
        Quebra{"espaços no lugar de tabulação", fonte({"CASA    CASA    Lar"}), 2, "tem 1 campo;"},
        Quebra{"caractere fora de Windows-1252", fonte({comCampo(3, "Bombeia o sangue ♥")}), 2, "Windows-1252"},
        Quebra{"UTF-8 inválido", fonte({comCampo(2, "Bate no peito \xC3(")}), 2, "Windows-1252"},
        Quebra{"caractere de controle", fonte({comCampo(4, "Símbolo\x01 do amor")}), 2, "caractere de controle"},
        Quebra{"palavra vazia", fonte({comCampo(0, "")}), 2, "a palavra está vazia"},
        Quebra{"palavra em minúsculas", fonte({comCampo(0, "coracao")}), 2, "só letras de A a Z"},
        Quebra{"palavra com acento", fonte({comCampo(0, "CORAÇÃO")}), 2, "só letras de A a Z"},
        Quebra{"palavra com espaço", fonte({"PE DE\tPÉ DE\tUma pista\tOutra pista\tMais uma"}), 2,
               "só letras de A a Z"},
        Quebra{"palavra com hífen", fonte({"ARCOIRIS\tARCO-ÍRIS\tUma pista\tOutra pista\tMais uma"}), 2,
               "tem 9 caracteres e a palavra tem 8"},
        Quebra{"palavra curta", fonte({"SOL\tSOL\tBrilha de dia\tEsquenta a praia\tEstrela amarela"}), 2,
               "tem 3 letras; o permitido é de 4 a 14"},
        Quebra{"palavra longa",
               fonte({"PARALELEPIPEDOS\tPARALELEPÍPEDOS\tPedras da rua\tBlocos de seis faces\tCaixas de sapato"}),
               2, "tem 15 letras; o permitido é de 4 a 14"},
        Quebra{"palavra com branco na ponta", fonte({comCampo(0, "CORACAO ")}), 2,
               "a palavra tem brancos no começo ou no fim"},
        Quebra{"exibição mais curta", fonte({comCampo(1, "CORAÇÃ")}), 2, "tem 6 caracteres e a palavra tem 7"},
        Quebra{"exibição vazia", fonte({comCampo(1, "")}), 2, "tem 0 caracteres e a palavra tem 7"},
        Quebra{"exibição com outra letra", fonte({comCampo(1, "CORAÇÃU")}), 2, "\"U\" (caractere 7)"},
        Quebra{"exibição com marca na letra errada", fonte({comCampo(1, "CÇRAÇÃO")}), 2,
               "\"Ç\" (caractere 2) não é \"O\""},
        Quebra{"exibição em minúsculas", fonte({comCampo(1, "coração")}), 2, "\"c\" (caractere 1)"},
        Quebra{"exibição com minúscula acentuada", fonte({comCampo(1, "CORAçãO")}), 2, "\"ç\" (caractere 5)"},
        Quebra{"exibição com branco na ponta", fonte({comCampo(1, " CORAÇÃO")}), 2,
               "a exibição tem brancos no começo ou no fim"},
        Quebra{"pista vazia", fonte({comCampo(3, "")}), 2, "a pista 2 está vazia"},
        Quebra{"pista de 33 caracteres", fonte({comCampo(2, "Órgão que bate e bombeia o sangue")}), 2,
               "a pista 1 tem 33 caracteres; o máximo é 32"},
        Quebra{"pista com branco no fim", fonte({comCampo(4, "Símbolo do amor ")}), 2,
               "a pista 3 tem brancos no começo ou no fim"},
        Quebra{"pista com branco no começo", fonte({comCampo(2, " Bate no peito")}), 2,
               "a pista 1 tem brancos no começo ou no fim"},
        Quebra{"pista começando por minúscula", fonte({comCampo(3, "bombeia o sangue")}), 2,
               "a pista 2 deve começar com letra maiúscula"},
        Quebra{"pista começando por pontuação", fonte({comCampo(3, "...bombeia o sangue")}), 2,
               "a pista 2 deve começar com letra maiúscula"},
        Quebra{"pista toda em maiúsculas", fonte({comCampo(4, "SÍMBOLO DO AMOR")}), 2,
               "a pista 3 está toda em maiúsculas"},
        Quebra{"pista com a palavra", fonte({comCampo(2, "Meu coracao bate")}), 2,
               "a pista 1 entrega a palavra em \"coracao\""},
        Quebra{"pista com a exibição", fonte({comCampo(3, "Bate no CORAÇÃO")}), 2,
               "a pista 2 entrega a palavra em \"CORAÇÃO\""},
        Quebra{"pista com o plural em -ões", fonte({comCampo(4, "Bate em todos os corações")}), 2,
               "a pista 3 entrega a palavra em \"corações\""},
        Quebra{"pista com um derivado", fonte({comCampo(4, "Coraçãozinho de mãe")}), 2,
               "entrega a palavra em \"Coraçãozinho\""},
        Quebra{"pista com o plural em -ns", fonte({"PINGUIM\tPINGUIM\tAve do gelo\tVários pinguins\tNada bem"}), 2,
               "entrega a palavra em \"pinguins\""},
        Quebra{"pista com o plural em -is", fonte({"ANIMAL\tANIMAL\tBicho\tTodos os animais\tSer vivo"}), 2,
               "entrega a palavra em \"animais\""},
        Quebra{"pista com parente curto da palavra",
               fonte({"COCADA\tCOCADA\tDoce de coco ralado\tBranca ou queimada\tVendida na praia"}), 2,
               "a pista 1 traz \"coco\", da mesma raiz da palavra"},
        Quebra{"pista com a palavra da qual a palavra vem",
               fonte({"GOIABADA\tGOIABADA\tDoce em barra\tFeita de goiaba\tVai com queijo"}), 2,
               "a pista 2 traz \"goiaba\", da mesma raiz da palavra"},
        Quebra{"pista com parente no plural e acentuado",
               fonte({"DENTISTA\tDENTISTA\tCuida dos dentes\tUsa broca\tAtende no consultório"}), 2,
               "a pista 1 traz \"dentes\", da mesma raiz da palavra"},
        Quebra{"pista com parente da palavra em -ão",
               fonte({"ESTACAO\tESTAÇÃO\tTem plataforma\tPerto do estacionamento\tO trem para"}), 2,
               "a pista 2 traz \"estacionamento\", da mesma raiz da palavra"},
        Quebra{"pista com o diminutivo da palavra curta",
               fonte({"BOLA\tBOLA\tRedonda\tHá bolinhas de gude\tChutada no jogo"}), 2,
               "a pista 2 traz \"bolinhas\", da mesma raiz da palavra"},
        Quebra{"pista com a palavra curta terminada em consoante",
               fonte({"FLORISTA\tFLORISTA\tVende flor\tMonta buquês\tTrabalha com rosas"}), 2,
               "a pista 1 traz \"flor\", da mesma raiz da palavra"},
        Quebra{"pista com parente do qual só um falso parente foi liberado",
               fonte({"ESCOLA\tESCOLA\tTem recreio\tTem sala de aula\tVem depois da escolinha"}), 2,
               "a pista 3 traz \"escolinha\", da mesma raiz da palavra"},
        Quebra{"pista com palavra de três letras dentro da palavra",
               fonte({"SUBMARINO\tSUBMARINO\tNavega debaixo d'água\tTem periscópio\tLeva gente ao fundo do mar"}), 2,
               "a pista 3 traz \"mar\", que está dentro da palavra"},
        Quebra{"pista com o plural em -es de palavra de dentro da palavra",
               fonte({"SUBMARINO\tSUBMARINO\tNavega sob os mares\tTem periscópio\tLeva a tripulação"}), 2,
               "a pista 1 traz \"mares\", que está dentro da palavra"},
        Quebra{"pista com termo cujo radical está dentro da palavra",
               fonte({"TERREMOTO\tTERREMOTO\tTreme a terra\tDerruba prédios\tMedido na escala Richter"}), 2,
               "a pista 1 traz \"terra\", que está dentro da palavra"},
        Quebra{"pista com palavra curta no começo da palavra",
               fonte({"SALADA\tSALADA\tLeva sal e azeite\tTem alface\tVem antes do prato principal"}), 2,
               "a pista 1 traz \"sal\", que está dentro da palavra"},
        Quebra{"pista com palavra dentro da palavra sem ser da família, fora da lista",
               fonte({"SALADA\tSALADA\tTem alface\tNão se come na sala\tVem antes do prato principal"}), 2,
               "a pista 2 traz \"sala\", que está dentro da palavra"},
        Quebra{"falso parente de uma palavra da lista numa pista de outra",
               fonte({"MARACUJA\tMARACUJÁ\tFruta azeda\tNão nasce no mar\tVira mousse"}), 2,
               "a pista 2 traz \"mar\", que está dentro da palavra"},
        Quebra{"pista com parente de outras letras, da lista de famílias",
               fonte({"PADARIA\tPADARIA\tVende sonho e broa\tTem balcão\tCheira a pão de manhã"}), 2,
               "a pista 3 traz \"pão\", da família da palavra (a padaria e o padeiro fazem o pão)"},
        Quebra{"pista com o plural de um parente da lista de famílias",
               fonte({"PADEIRO\tPADEIRO\tFaz pães\tSova a massa\tAcorda de madrugada"}), 2,
               "a pista 1 traz \"pães\", da família da palavra"},
        Quebra{"pista com parente que só começa pelas mesmas três letras, da lista de famílias",
               fonte({"TABUADA\tTABUADA\tTabela de multiplicar\tDecorada na escola\tSeis vezes seis"}), 2,
               "a pista 1 traz \"Tabela\", da família da palavra"},
        Quebra{"pista com cabeça para cabelo",
               fonte({"CABELO\tCABELO\tCresce no alto da cabeça\tLiso ou cacheado\tLavado com xampu"}), 2,
               "a pista 1 traz \"cabeça\", da família da palavra"},
        Quebra{"pista com cabelo para cabeça",
               fonte({"CABECA\tCABEÇA\tOnde cresce o cabelo\tParte mais alta do corpo\tLeva o chapéu"}), 2,
               "a pista 1 traz \"cabelo\", da família da palavra"},
        Quebra{"pista com palmito para palmeira",
               fonte({"PALMEIRA\tPALMEIRA\tÁrvore de tronco sem galhos\tDá açaí e palmito\tO coqueiro é uma delas"}),
               2, "a pista 2 traz \"palmito\", da família da palavra"},
        Quebra{"pista com parente em -n de palavra em -m",
               fonte({"JARDIM\tJARDIM\tLugar de flores\tO jardineiro cuida dele\tTem canteiros"}), 2,
               "a pista 2 traz \"jardineiro\", da mesma raiz da palavra"},
        Quebra{"duas pistas com a mesma palavra, no singular e no plural",
               fonte({"QUADRADO\tQUADRADO\tLados iguais e ângulos retos\tCasa do xadrez\tÁrea é lado vezes lado"}),
               2, "as pistas 1 e 3 repetem \"Lados\""},
        Quebra{"duas pistas com a mesma palavra, no masculino e no feminino",
               fonte({"MORANGO\tMORANGO\tPequeno e vermelho\tVai no bolo\tFruta pequena e doce"}), 2,
               "as pistas 1 e 3 repetem \"Pequeno\""},
        Quebra{"duas pistas com o mesmo verbo",
               fonte({"TOALHA\tTOALHA\tEnxuga o corpo\tFica no banheiro\tA de mesa fica sob os pratos"}), 2,
               "as pistas 2 e 3 repetem \"Fica\""},
        Quebra{"duas pistas com a mesma palavra em -ão e em -ões",
               fonte({"CAMISA\tCAMISA\tTem botões e gola\tVai na calça\tFecha com botão"}), 2,
               "as pistas 1 e 3 repetem \"botões\""},
        Quebra{"palavra de duplo sentido",
               fonte({"PIRANHA\tPIRANHA\tPeixe de dentes afiados\tVive em cardumes\tMorde forte"}), 2,
               "a palavra PIRANHA tem outro sentido que não serve para a sala de aula: além do peixe"},
        Quebra{"pistas iguais", fonte({comCampo(4, "Bate no peito")}), 2, "as pistas 1 e 3 são iguais"},
        Quebra{"pistas iguais a menos da caixa", fonte({comCampo(3, "Bate no PEITO")}), 2,
               "as pistas 1 e 2 são iguais"},
        Quebra{"pistas iguais a menos de pontuação e preposição", fonte({comCampo(3, "Bate num peito!")}), 2,
               "as pistas 1 e 2 são iguais"},
        Quebra{"pista de outra palavra",
               fonte({LinhaCerta, "CASA\tCASA\tLar\tTem porta\tTem teto", "TAMBOR\tTAMBOR\tFaz bum\tTem pele\tBate no peito"}),
               4, "a pista 3 \"Bate no peito\" já é da palavra da linha 2"},
        Quebra{"pista de outra palavra com outros acentos, caixa e preposição",
               fonte({"MEDICO\tMÉDICO\tTrabalha no hospital\tReceita remédios\tUsa jaleco",
                      "ENFERMEIRO\tENFERMEIRO\tAplica injeção\tTrabalha, num Hóspital.\tMede a pressão"}),
               3, "a pista 2 \"Trabalha, num Hóspital.\" já é da palavra da linha 2"},
        Quebra{"pista de outra palavra no plural",
               fonte({"BOLSA\tBOLSA\tVai no ombro\tTem alça e zíper\tÉ de couro",
                      "MOCHILA\tMOCHILA\tTem alças e zíper\tVai nas costas\tLeva cadernos"}),
               3, "a pista 1 \"Tem alças e zíper\" já é da palavra da linha 2"},
        Quebra{"palavra repetida", fonte({LinhaCerta, "CASA\tCASA\tLar\tTem porta\tTem teto", LinhaCerta}), 4,
               "a palavra CORACAO já está na linha 2"},
        Quebra{"exibições diferentes da mesma palavra",
               fonte({"VOVO\tVOVÓ\tMãe da mãe\tFaz bolo\tConta histórias",
                      "VOVO\tVOVÔ\tPai da mãe\tConta causos\tMarido da avó"}),
               3, "a palavra VOVO já está na linha 2"},
        Quebra{"menos palavras que as exigidas", fonte({LinhaCerta}), 2, "a fonte tem 1 palavra; são exigidas 500",
               500},
        Quebra{"mais palavras que o jogo lê", fonteDe(16385), 16386, "a fonte tem 16385 palavras; o jogo lê até 16384"},
        Quebra{"mais palavras que as exigidas", fonte({LinhaCerta, "CASA\tCASA\tLar\tTem porta\tTem teto", ""}), 4,
               "a fonte tem 2 palavras; é exigida 1", 1}),
    [](const ::testing::TestParamInfo<Quebra>& info) { return "caso" + std::to_string(info.index); });

// A linha certa gera um registro em Windows-1252, sem nada a reclamar.
TEST(FonteCerta, viraRegistroEmWindows1252)
{
    const auto leitura = Palavras::lerFonte(fonte({LinhaCerta}));
    ASSERT_TRUE(leitura.problemas.empty()) << descrever(leitura);
    // Stops the test here if the count is wrong, because the next check reads element 0.
    ASSERT_EQ(leitura.registros.size(), 1u);
    // Ç, Ã and í must each come out as a single byte: C7, C3 and ED. The hex escapes end where
    // they should because O and m are not hex digits. The parentheses around the record are
    // needed, as the preprocessor would otherwise take the commas inside the braces as separators
    // of macro arguments.
    EXPECT_EQ(leitura.registros[0],
              (Arquivos::RegPalavra{"CORACAO", "CORA\xC7\xC3O", "Bate no peito", "Bombeia o sangue",
                                    "S\xEDmbolo do amor"}));
}

// Como um professor pode salvar a fonte: com marca BOM, fins de linha do Windows, linhas em
// branco e sem a quebra de linha final; as contas de tamanho valem para caracteres, não bytes.
TEST(FonteCerta, aceitaOJeitoDeSalvarDeCadaEditor)
{
    // In order: a BOM before the header, which must not become part of the first column name; \r\n
    // endings, whose \r must not stay in the header or in the third clue; blank lines before and
    // after the row; and a last row that ends with the text instead of a line break.
    const std::vector<std::string> fontes = {
        "\xEF\xBB\xBF" + fonte({LinhaCerta}),
        "palavra\texibição\tpista1\tpista2\tpista3\r\n" + LinhaCerta + "\r\n",
        fonte({"", LinhaCerta, "", ""}),
        Cabecalho + LinhaCerta,
    };
    for (const auto& texto : fontes) {
        // Demanding exactly one word makes the blank lines count: if one were taken for a word,
        // the total would go over 1 and be reported.
        const auto leitura = Palavras::lerFonte(texto, 1);
        EXPECT_TRUE(leitura.problemas.empty()) << descrever(leitura);
        EXPECT_EQ(leitura.registros.size(), 1u);
    }
}

// Os limites valem inclusive: 4 e 14 letras, pista de 32 caracteres (39 bytes em UTF-8),
// pista começando com algarismo ou maiúscula acentuada, a palavra dentro de outra que não
// começa por ela ("prato" numa pista de RATO), e a pista que só difere da de outra palavra
// numa palavra de sentido ("jardim" e "canteiro").
TEST(FonteCerta, aceitaOsLimitesEAsPistasVizinhasDaPalavra)
{
    // LIQUIDIFICADOR has exactly 14 letters and RATO exactly 4. The clue starting with "Água" has
    // 32 characters, seven of them two bytes long, hence 39 bytes. ROSA and CRAVO must stay in the
    // same call, since comparing clues of different words needs both rows in one source.
    esperarQueAceite({
        "RATO\tRATO\tCome o queijo do prato\tÁgua, açúcar, limão e café à mão\t7 de setembro é feriado",
        "LIQUIDIFICADOR\tLIQUIDIFICADOR\tBate vitaminas\tTem copo e lâminas\tFaz barulho",
        "ROSA\tROSA\tA prosa do jardim\tTem espinhos\tFlor de TV",
        "CRAVO\tCRAVO\tA prosa do canteiro\tTem perfume\tFlor da lapela",
    });
}

// Termos que só começam como a palavra não são da família dela: radical curto com outro final
// ("caminho" para CAMA, "pipa" para PIPOCA, o diminutivo de outra palavra em "pontinhos"),
// radical curto demais ("lá"), palavra de ligação ("para" em PARADA), radicais que se separam
// antes ("abacaxi", "construção") e os falsos parentes da lista.
TEST(FonteCerta, aceitaOsFalsosParentesDaPalavra)
{
    // These rows are the counterpart of the refusals in the table. ESCOLA passes here with
    // "escolhem" but is refused there with "escolinha", so a change that frees the word from the
    // root rule altogether would satisfy this test and break that one. Run both after touching the
    // roots or the exception list.
    esperarQueAceite({
        "ABACATE\tABACATE\tPrimo do abacaxi\tVerde por fora\tTem caroço",
        "CACHOEIRA\tCACHOEIRA\tO cachorro se molha nela\tÁgua que cai\tTem pedras",
        "CAMA\tCAMA\tNo fim do caminho\tTem colchão\tFica no quarto",
        "PIPOCA\tPIPOCA\tSobe como uma pipa\tEstoura\tSalgada ou doce",
        "PONTE\tPONTE\tVista de longe, tem pontinhos\tAtravessa o rio\tTem pilares",
        "CONSTELACAO\tCONSTELAÇÃO\tNão é construção\tGrupo de estrelas\tForma desenhos",
        "BRINCADEIRA\tBRINCADEIRA\tPerde o brinco no pega-pega\tDiversão\tNão é para valer",
        "ESCOLA\tESCOLA\tOs pais escolhem uma\tTem recreio\tTem sala de aula",
        "TESOURO\tTESOURO\tNão se corta com tesoura\tBaú de moedas\tO pirata enterra",
        "PARADA\tPARADA\tO ônibus para nela\tTem placa\tFica na calçada",
        "LISTA\tLISTA\tVai lá no mercado\tTem itens\tEscrita no papel",
    });
}

// Dentro da palavra, só conta o que é da família ou entrega as letras: as exceções justas da lista
// ("mar" em CAMARÃO, "roça" em CARROÇA), as palavras de ligação ("com", "que", "por", "ela",
// "tem", "até") e o radical de três letras ("cam" de "cama" em CAMARÃO). Duas pistas podem
// repetir uma palavra de ligação ("Pode ser", "Tem") ou uma palavra curta ("sol").
TEST(FonteCerta, aceitaAsExcecoesJustasAsPalavrasDeLigacaoEAsRepeticoesQueNaoDizemNada)
{
    // The same term can be right for one word and wrong for another: "mar" passes for CAMARAO,
    // while the table refuses it for SUBMARINO and MARACUJA, so an exception belongs to a pair and
    // not to the term. The length of the radical matters too: "caminha" passes here, yet "terra"
    // is refused for TERREMOTO, where only "terr" lies inside the word.
    esperarQueAceite({
        "CAMARAO\tCAMARÃO\tCrustáceo pequeno do mar\tFica rosado ao cozinhar\tNão cabe na caminha",
        "CARROCA\tCARROÇA\tPuxada por cavalo\tLeva carga na roça\tTem rodas de madeira",
        "COMPUTADOR\tCOMPUTADOR\tJoga-se com ele\tTem tela e teclado\tPode pegar vírus",
        "QUEIJO\tQUEIJO\tO que o rato adora\tTem furos\tVai no pão",
        "PORTA\tPORTA\tEntra-se por ela\tTem maçaneta\tPode ser de correr",
        "TOMATE\tTOMATE\tVermelho até por dentro\tPode ser cereja\tVai na salada",
        "TEMPESTADE\tTEMPESTADE\tTem raios e trovões\tTem vento forte\tO céu fica escuro",
        "VARAL\tVARAL\tA roupa seca ao sol\tTem prendedores\tFica no sol do quintal",
    });
}

// A lista de duplo sentido vale para a palavra inteira: PINTOR e PERUCA só contêm PINTO e PERU,
// e uma pista pode falar do peru do Natal.
TEST(FonteCerta, aceitaAPalavraQueSoContemUmaDeDuploSentido)
{
    // Counterpart of the PIRANHA case in the table. Matching by substring or by beginning would
    // refuse PINTOR and PERUCA, and applying the list to the clues would refuse NATAL.
    esperarQueAceite({
        "PINTOR\tPINTOR\tUsa pincel e rolo\tDeixa a parede colorida\tSuja a roupa de tinta",
        "PERUCA\tPERUCA\tCabelo de mentira\tO palhaço usa\tPode ser de fantasia",
        "NATAL\tNATAL\tTem peru na ceia\tFesta de dezembro\tTem presentes",
    });
}

// Pistas repetidas no mesmo registro são um problema só, sem apontar a própria linha como dona.
TEST(FonteQuebrada, pistasIguaisNaMesmaLinhaSaoUmProblemaSo)
{
    const auto leitura = Palavras::lerFonte(fonte({comCampo(4, "Bate no peito")}));
    // The table has this same source but tolerates extra problems, so only this count catches a
    // double report. Equal clues also share the words "Bate" and "peito", and the single problem
    // expected means that the message about repeated words must not come on top of the one about
    // equal clues.
    ASSERT_EQ(leitura.problemas.size(), 1u) << descrever(leitura);
    EXPECT_EQ(leitura.problemas[0].motivo, "as pistas 1 e 3 são iguais");
}

// Todos os problemas aparecem de uma vez, cada um na sua linha, para corrigir tudo numa volta.
TEST(FonteQuebradaEmVariasLinhas, listaTodosOsProblemas)
{
    const auto leitura = Palavras::lerFonte(fonte({"casa\tcasa\tLar\tTem porta\tTem teto", LinhaCerta,
                                                   "CORACAO\tCORAÇÃO\tbate forte\tÓrgão do sangue\tFica no peito"}));
    ASSERT_EQ(leitura.problemas.size(), 3u) << descrever(leitura);
    EXPECT_EQ(leitura.problemas[0].linha, 2u);
    EXPECT_EQ(leitura.problemas[1].linha, 4u);
    EXPECT_EQ(leitura.problemas[2].linha, 4u);
}

}

namespace {

// Cada artigo, preposição e contração some da comparação: "Bate X peito" é "Bate no peito".
TEST(FonteQuebrada, pistasQueSoDiferemNumaPalavraVaziaSaoIguais)
{
    for (const char* vazia : {"a",  "o",  "as",  "os",  "um",  "uma",  "uns",  "umas",  "e",     "de",  "do",
                              "da", "dos", "das", "em",  "no",  "na",   "nos",  "nas",   "num",   "numa", "ao",
                              "aos", "por", "pelo", "pela", "pelos", "pelas", "para", "pra", "com"}) {
        // Index 3 is clue 2, compared with the untouched clue 1, "Bate no peito". With "pelo", for
        // example, both come down to the same two words, "Bate" and "peito".
        const auto leitura = Palavras::lerFonte(fonte({comCampo(3, std::string("Bate ") + vazia + " peito")}));
        // A failure ends the whole test, so the words after the failing one are not tried; the
        // message names the word that stopped it.
        ASSERT_EQ(leitura.problemas.size(), 1u) << vazia << "\n" << descrever(leitura);
        EXPECT_EQ(leitura.problemas[0].motivo, "as pistas 1 e 2 são iguais") << vazia;
    }
}

// Os bytes de controle e os cinco que Windows-1252 deixa sem caractere, escritos como o seu
// ponto de código em UTF-8, que um editor grava sem mostrar.
TEST(FonteQuebrada, byteDeControleOuSemCaractereEmQualquerCampo)
{
    // The first three are single ASCII bytes. The others are two-byte UTF-8 sequences: C2 81
    // decodes to U+0081, and likewise for the rest.
    for (const char* byte : {"\x01", "\x1F", "\x7F", "\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"})
        for (std::size_t campo = 1; campo < 5; ++campo) {
            // Field 0 is left out because the word has a stricter rule of its own, only A to Z.
            // The pieces are joined at run time, which keeps the hex escapes apart from the
            // letters around them.
            const auto leitura = Palavras::lerFonte(fonte({comCampo(campo, std::string("Bate") + byte + " forte")}));
            // Looks for one matching problem instead of a count, since the same text in the
            // exhibition also breaks its length and its letters.
            const bool achou = std::ranges::any_of(leitura.problemas, [](const auto& problema) {
                return problema.motivo.find("caractere de controle") != std::string::npos;
            });
            // Shows the last byte of the sequence, which for C2 81 is 81, the code point itself.
            // The cast to unsigned char avoids a sign-extended ffffff81 where char is signed, and
            // the unary plus turns it into an int so that a number is printed and not a raw
            // character. std::hex stays in force on the stream until std::dec puts the field
            // number back in decimal.
            EXPECT_TRUE(achou) << "byte " << std::hex << +static_cast<unsigned char>(byte[std::strlen(byte) - 1])
                               << " no campo " << std::dec << campo << ": " << descrever(leitura);
        }
}

}
