// O arquivo de nomes: leiaute de 160 bytes, recomposição e gravação que nunca perde os nomes.
#include "data/arquivonomes.h"
#include "data/gravacaosegura.h"
#include "mesa.h"
#include "sistemacomfalha.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

class ArquivoDeNomes : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    fs::path raiz = pasta.path().toStdString();
    fs::path arquivo = raiz / "Nomes.dat";
    fs::path destino = arquivo;  // para onde o arquivo de nomes aponta, quando é um link

    // Os arquivos da pasta além do de nomes: temporários esquecidos apareceriam aqui.
    std::vector<std::string> outros() const
    {
        std::vector<std::string> nomes;
        for (const auto& entrada : fs::directory_iterator(raiz))
            if (entrada.path() != arquivo && entrada.path() != destino)
                nomes.push_back(entrada.path().filename().string());
        return nomes;
    }
};

bool contem(const std::string& texto, const std::string& trecho)
{
    return texto.find(trecho) != std::string::npos;
}

struct Tamanho {
    const char* caso;
    std::optional<std::size_t> bytes;  // nada: o arquivo não existe
    std::size_t esperado;
};

void PrintTo(const Tamanho& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class TamanhoErrado : public ArquivoDeNomes, public ::testing::WithParamInterface<Tamanho> {};

// Todo tamanho diferente de 160 bytes vira cinco registros em branco; o que passa de 160 fica.
TEST_P(TamanhoErrado, recomecaComCincoNomesEmBranco)
{
    const Tamanho& t = GetParam();
    if (t.bytes)
        gravarBytes(arquivo, std::string(*t.bytes, 'Z'));
    const auto nomes = Arquivos::lerNomes(arquivo);
    ASSERT_TRUE(nomes) << nomes.falha().mensagem();
    EXPECT_EQ(nomes.valor(), Arquivos::Nomes{});
    const std::string bytes = lerBytes(arquivo);
    ASSERT_EQ(bytes.size(), t.esperado);
    EXPECT_EQ(bytes.substr(0, 160), std::string(160, ' '));
    EXPECT_EQ(bytes.substr(160), std::string(t.esperado - 160, 'Z'));
    EXPECT_TRUE(outros().empty());

    // A gravação seguinte troca só os cinco registros.
    ASSERT_FALSE(Arquivos::gravarNomes(arquivo, {"Ana", "", "", "", ""}));
    EXPECT_EQ(lerBytes(arquivo), registroDeNomes({"Ana", "", "", "", ""}) + bytes.substr(160));
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhoErrado,
                         ::testing::Values(Tamanho{"ausente", std::nullopt, 160}, Tamanho{"vazio", 0, 160},
                                           Tamanho{"curto", 100, 160}, Tamanho{"um_byte_a_mais", 161, 161},
                                           Tamanho{"longo", 192, 192},
                                           Tamanho{"no_limite", Arquivos::TamanhoMaximoArquivoNomes,
                                                   Arquivos::TamanhoMaximoArquivoNomes}),
                         [](const auto& info) { return info.param.caso; });

TEST_F(ArquivoDeNomes, guardaCadaNomeCortadoEmTrintaEDoisEVoltaSemBrancosNoFimMasComOsDoComeco)
{
    const std::string longo(40, 'L');
    ASSERT_FALSE(Arquivos::gravarNomes(arquivo, {longo, "  Bia  ", "   ", "", "Z\xE9"}));
    const std::string bytes = lerBytes(arquivo);
    ASSERT_EQ(bytes.size(), 160u);
    EXPECT_EQ(bytes.substr(0, 32), std::string(32, 'L'));
    EXPECT_EQ(bytes.substr(32, 32), "  Bia" + std::string(27, ' '));
    EXPECT_EQ(bytes.substr(128, 3), "Z\xE9 ");

    // Os brancos do começo são do nome e voltam com ele.
    const auto lidos = Arquivos::lerNomes(arquivo);
    ASSERT_TRUE(lidos);
    EXPECT_EQ(lidos.valor(), (Arquivos::Nomes{std::string(32, 'L'), "  Bia", "", "", "Z\xE9"}));
}

// A caixa de nome não mostra nem aceita controles: o nome lido é o que ela mostra e o que se grava.
TEST_F(ArquivoDeNomes, bytesDeControleDeUmNomeLidoViramBrancos)
{
    std::string bytes = registroDeNomes({"", "", "", "", ""});
    bytes.replace(0, 6, std::string("A\x01n\ta\x7F", 6));
    bytes.replace(32, 32, std::string(32, '\0'));
    bytes.replace(64, 4, "Z\x81\x9D\xE9");
    bytes.replace(96, 3, "\x90\x8D\x8F");
    bytes.replace(128, 4, "\x1F\x20\x21\x7E");
    gravarBytes(arquivo, bytes);
    const auto nomes = Arquivos::lerNomes(arquivo);
    ASSERT_TRUE(nomes);
    EXPECT_EQ(nomes.valor(), (Arquivos::Nomes{"A n a", "", "Z  \xE9", "", "  !~"}));
    EXPECT_EQ(lerBytes(arquivo), bytes);
}

struct Estranho {
    const char* caso;
    void (*criar)(const fs::path& arquivo);
    const char* motivo;
};

void PrintTo(const Estranho& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class NaoEhArquivoComum : public ArquivoDeNomes, public ::testing::WithParamInterface<Estranho> {};

// Nada que não seja um arquivo comum é lido, nem espera por quem escreve, nem é trocado.
TEST_P(NaoEhArquivoComum, falhaComOCaminhoEOMotivoSemTocarNele)
{
    GetParam().criar(arquivo);
    const auto antes = fs::symlink_status(arquivo).type();

    const auto lidos = Arquivos::lerNomes(arquivo);
    ASSERT_FALSE(lidos);
    const std::string mensagem = lidos.falha().mensagem();
    EXPECT_TRUE(contem(mensagem, arquivo.string())) << mensagem;
    EXPECT_TRUE(contem(mensagem, GetParam().motivo)) << mensagem;

    const auto falha = Arquivos::gravarNomes(arquivo, {"Ana", "", "", "", ""});
    ASSERT_TRUE(falha);
    EXPECT_TRUE(contem(falha->mensagem(), GetParam().motivo)) << falha->mensagem();
    EXPECT_EQ(fs::symlink_status(arquivo).type(), antes);
    EXPECT_TRUE(outros().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NaoEhArquivoComum,
    ::testing::Values(
        Estranho{"pasta", [](const fs::path& a) { fs::create_directory(a); }, "é uma pasta"},
        Estranho{"fifo", [](const fs::path& a) { ASSERT_EQ(::mkfifo(a.c_str(), 0644), 0); }, "um FIFO"},
        Estranho{"link_para_dev_zero", [](const fs::path& a) { fs::create_symlink("/dev/zero", a); }, "dispositivo"},
        Estranho{"link_para_si_mesmo", [](const fs::path& a) { fs::create_symlink(a.filename(), a); }, "links demais"},
        Estranho{"grande_demais",
                 [](const fs::path& a) {
                     gravarBytes(a, "");
                     fs::resize_file(a, Arquivos::TamanhoMaximoArquivoNomes + 1);
                 },
                 "grande demais (tem 1 MB, e o jogo lê até 1 MB)"}),
    [](const auto& info) { return info.param.caso; });

// Quem grava sem ler antes (o compilador de palavras) também não troca o que não é arquivo comum.
TEST_F(ArquivoDeNomes, trocaDeConteudoRecusaOQueNaoEhArquivoComum)
{
    ASSERT_EQ(::mkfifo(arquivo.c_str(), 0644), 0);
    const auto falha = Arquivos::substituirArquivo(arquivo, "conteúdo", Arquivos::SoDoDono);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->mensagem(), "Não foi possível gravar " + arquivo.string() + ": não é um arquivo comum, e sim um FIFO.");
    EXPECT_TRUE(fs::is_fifo(arquivo));
    EXPECT_TRUE(outros().empty());
}

// O link continua link, e o arquivo para onde aponta recebe os nomes.
TEST_F(ArquivoDeNomes, linkEhGravadoAtravesDeleNoArquivoParaOndeAponta)
{
    fs::create_directory(raiz / "guardados");
    const fs::path alvo = raiz / "guardados" / "nomes.bin";
    gravarBytes(alvo, registroDeNomes({"Ana", "", "", "", ""}));
    fs::create_symlink("guardados/nomes.bin", arquivo);

    ASSERT_FALSE(Arquivos::gravarNomes(arquivo, {"Bia", "", "", "", ""}));
    EXPECT_TRUE(fs::is_symlink(arquivo));
    EXPECT_EQ(lerBytes(alvo), registroDeNomes({"Bia", "", "", "", ""}));
    EXPECT_EQ(outros(), std::vector<std::string>{"guardados"});
    EXPECT_EQ(fs::directory_iterator(raiz / "guardados")->path(), alvo);
}

// Na primeira vez longe da pasta do programa, só um arquivo de cinco nomes vem junto: um de outro
// tamanho não é de nomes, e o novo nasce vazio na leitura.
TEST_F(ArquivoDeNomes, nomesAntigosDeOutroTamanhoNaoVemJunto)
{
    const fs::path novo = raiz / "dados" / "Nomes.dat";
    fs::create_directory(raiz / "dados");
    for (const std::size_t tamanho : {std::size_t{100}, std::size_t{192}}) {
        gravarBytes(arquivo, registroDeNomes({"Ana", "", "", "", ""}) + std::string(32, 'Z'));
        fs::resize_file(arquivo, tamanho);
        const auto trazidos = Arquivos::trazerNomes(arquivo, novo);
        ASSERT_TRUE(trazidos) << tamanho;
        EXPECT_FALSE(trazidos.valor()) << tamanho;
        EXPECT_FALSE(fs::exists(novo)) << tamanho;
    }
    gravarBytes(arquivo, registroDeNomes({"Ana", "", "", "", ""}));
    const auto trazidos = Arquivos::trazerNomes(arquivo, novo);
    ASSERT_TRUE(trazidos);
    EXPECT_TRUE(trazidos.valor());
    EXPECT_EQ(lerBytes(novo), registroDeNomes({"Ana", "", "", "", ""}));
}

// Um arquivo protegido contra gravação não é trocado (nem por root); um gravado guarda suas permissões.
TEST_F(ArquivoDeNomes, arquivoSoDeLeituraNaoEhTrocadoEOGravadoGuardaAsPermissoes)
{
    const std::string antigos = registroDeNomes({"Ana", "", "", "", ""});
    gravarBytes(arquivo, antigos);
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto falha = Arquivos::gravarNomes(arquivo, {"Bia", "", "", "", ""});
    ASSERT_TRUE(falha);
    EXPECT_TRUE(contem(falha->mensagem(), arquivo.string() + ": o arquivo está protegido contra gravação"))
        << falha->mensagem();
    EXPECT_EQ(lerBytes(arquivo), antigos);
    EXPECT_EQ(fs::status(arquivo).permissions(), fs::perms(0444));
    EXPECT_TRUE(outros().empty());

    fs::permissions(arquivo, fs::perms(0620));
    ASSERT_FALSE(Arquivos::gravarNomes(arquivo, {"Bia", "", "", "", ""}));
    EXPECT_EQ(lerBytes(arquivo), registroDeNomes({"Bia", "", "", "", ""}));
    EXPECT_EQ(fs::status(arquivo).permissions(), fs::perms(0620));
}

// Depois de o novo tomar o lugar do antigo, a pasta vai ao disco: sem isso a troca some numa queda de energia.
TEST_F(ArquivoDeNomes, trocaPorRenomeacaoDescarregaAPasta)
{
    SistemaComFalha sistema;
    for (const char* caso : {"novo", "existente"}) {
        sistema.falharNa(0, 0);
        ASSERT_FALSE(Arquivos::gravarNomes(arquivo, {"Ana", "", "", "", ""}, sistema)) << caso;
        EXPECT_EQ(sistema.pastasDescarregadas(), 1) << caso;
    }
}

// Temporários de gravações que morreram (o nome único e o antigo, fixo) somem na gravação seguinte;
// o de uma gravação em curso, e o que não é arquivo comum, ficam.
// Os passos que fazem a gravação sobreviver a uma queda de energia, na ordem: o temporário com os atributos
// do antigo, escrito, descarregado no disco e fechado antes de tomar o lugar do antigo, e a pasta
// descarregada depois, para a troca de nome também estar no disco. As consultas do meio ficam de fora
// (o dono só se muda quando o antigo é de outro, o que aqui não é).
TEST_F(ArquivoDeNomes, gravacaoEscreveDescarregaEFechaOTemporarioAntesDePoLoNoLugar)
{
    using enum Arquivos::Operacao;
    gravarBytes(arquivo, registroDeNomes({"Ana", "", "", "", ""}));
    SistemaComFalha sistema;
    sistema.falharNa(0, 0);
    ASSERT_EQ(Arquivos::gravarNomes(arquivo, {"Bia", "", "", "", ""}, sistema), std::nullopt);
    // Do temporário criado em diante: antes dele, o antigo é aberto e conferido.
    const auto& chamadas = sistema.chamadas();
    const std::vector passosQueContam{Criar, Escrever, ManterDono, CopiarAtributos, Descarregar, Fechar, Renomear};
    std::vector<Arquivos::Operacao> passos;
    for (auto operacao = std::find(chamadas.begin(), chamadas.end(), Criar); operacao != chamadas.end(); ++operacao)
        if (std::find(passosQueContam.begin(), passosQueContam.end(), *operacao) != passosQueContam.end())
            passos.push_back(*operacao);
    // Depois da pasta descarregada, só se fecham os descritores da pasta e do antigo.
    ASSERT_GE(passos.size(), 7u);
    passos.resize(7);
    EXPECT_EQ(passos, (std::vector{Criar, CopiarAtributos, Escrever, Descarregar, Fechar, Renomear, Descarregar}));
    EXPECT_EQ(sistema.pastasDescarregadas(), 1);
    EXPECT_EQ(lerBytes(arquivo), registroDeNomes({"Bia", "", "", "", ""}));
}

TEST_F(ArquivoDeNomes, gravacaoApagaSoOsTemporariosAbandonados)
{
    const auto envelhecer = [](const fs::path& p) {
        fs::last_write_time(p, fs::last_write_time(p) - std::chrono::seconds(Arquivos::SegundosDeTemporarioAbandonado + 60));
    };
    for (const char* nome : {"Nomes.dat.novo", "Nomes.dat.novo-4242-7"}) {
        gravarBytes(raiz / nome, std::string(4096, 'x'));
        envelhecer(raiz / nome);
    }
    gravarBytes(raiz / "Nomes.dat.novo-4243-1", "em curso");
    gravarBytes(raiz / "Nomes.dat.velho", "do usuário");
    envelhecer(raiz / "Nomes.dat.velho");
    fs::create_directory(raiz / "Nomes.dat.novo-1-1");
    envelhecer(raiz / "Nomes.dat.novo-1-1");

    ASSERT_FALSE(Arquivos::gravarNomes(arquivo, {"Ana", "", "", "", ""}));
    auto restantes = outros();
    std::sort(restantes.begin(), restantes.end());
    EXPECT_EQ(restantes, (std::vector<std::string>{"Nomes.dat.novo-1-1", "Nomes.dat.novo-4243-1", "Nomes.dat.velho"}));
}

TEST(TemporarioDeNomes, reconheceSoONomeDoTemporario)
{
    for (const char* nome : {"Nomes.dat.novo", "Nomes.dat.novo-1-2", "Nomes.dat.novo-123456-99"})
        EXPECT_TRUE(Arquivos::ehTemporarioDe(nome, "Nomes.dat")) << nome;
    for (const char* nome : {"Nomes.dat", "Nomes.dat.novo-", "Nomes.dat.novo-1", "Nomes.dat.novo-1-", "Nomes.dat.novo-a-1",
                             "Nomes.dat.novo-1-2-3", "Nomes.dat.novos", "Outro.dat.novo-1-2", "xNomes.dat.novo"})
        EXPECT_FALSE(Arquivos::ehTemporarioDe(nome, "Nomes.dat")) << nome;
}

// Duas cópias do jogo gravando ao mesmo tempo na mesma pasta: quem lê vê sempre um arquivo inteiro.
TEST_F(ArquivoDeNomes, doisGravadoresEUmLeitorNuncaVeemArquivoPelaMetade)
{
    const Arquivos::Nomes deAna{"Ana", "", "", "", ""};
    const Arquivos::Nomes deBia{"", "Bia", "Bia", "", ""};
    ASSERT_FALSE(Arquivos::gravarNomes(arquivo, deAna));
    const int gravacoes = 300;
    std::atomic<int> falhas{0};
    std::atomic<int> prontos{0};
    const auto gravador = [&](const Arquivos::Nomes& nomes) {
        for (int i = 0; i < gravacoes; ++i)
            falhas += Arquivos::gravarNomes(arquivo, nomes).has_value();
        ++prontos;
    };
    std::thread a(gravador, deAna), b(gravador, deBia);
    int leituras = 0;
    while (prontos < 2 || leituras == 0) {
        const auto lidos = Arquivos::lerNomes(arquivo);
        ASSERT_TRUE(lidos) << lidos.falha().mensagem();
        ASSERT_TRUE(lidos.valor() == deAna || lidos.valor() == deBia);
        ++leituras;
    }
    a.join();
    b.join();
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(lerBytes(arquivo).size(), 160u);
    EXPECT_TRUE(outros().empty());
}

struct Injecao {
    const char* caso;
    int erro;
    std::size_t tamanhoAntigo;  // 160: a leitura não grava; outro: ela recompõe o arquivo
    bool porLink = false;       // o arquivo de nomes é um link para outro da mesma pasta
    bool linkFisico = false;    // o arquivo de nomes tem um segundo nome na mesma pasta: grava-se no lugar
};

void PrintTo(const Injecao& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class FalhaInjetada : public ArquivoDeNomes, public ::testing::WithParamInterface<Injecao> {
protected:
    SistemaComFalha sistema;

    void SetUp() override
    {
        if (GetParam().linkFisico) {
            destino = raiz / "nomes-da-familia.dat";
            gravarBytes(arquivo, "");
            fs::create_hard_link(arquivo, destino);
        }
        if (!GetParam().porLink)
            return;
        destino = raiz / "guardados.dat";
        fs::create_symlink(destino.filename(), arquivo);
    }

    // Roda a operação com a enésima chamada ao sistema falhando, para n = 1, 2... até nenhuma falhar;
    // depois de cada uma o arquivo é o antigo ou o novo, e a falha diz qual chamada falhou e por quê.
    template <class Operacao>
    void sobCadaFalha(const std::string& antigo, const std::string& novo, Operacao operacao)
    {
        for (int n = 1;; ++n) {
            gravarBytes(arquivo, antigo);
            sistema.falharNa(n, GetParam().erro);
            const std::optional<Arquivos::Falha> falha = operacao();
            SCOPED_TRACE("falha na chamada " + std::to_string(n));
            EXPECT_EQ(fs::is_symlink(arquivo), GetParam().porLink);
            if (GetParam().linkFisico) {
                EXPECT_EQ(fs::hard_link_count(arquivo), 2u);
                EXPECT_EQ(lerBytes(destino), lerBytes(arquivo));
            }
            if (!sistema.falhou()) {
                EXPECT_FALSE(falha);
                EXPECT_EQ(lerBytes(arquivo), novo);
                EXPECT_TRUE(outros().empty());
                ASSERT_GT(n, 5);
                return;
            }
            const std::string bytes = lerBytes(arquivo);
            if (!falha) {
                // Só podem falhar sem consequência a listagem da faxina dos temporários velhos (aqui não
                // há nenhum), o fechamento de um arquivo só lido ou de uma pasta, o apagar da cópia do
                // antigo e o descarregar da pasta depois que o novo já está no disco.
                EXPECT_TRUE(sistema.falhou() == Arquivos::Operacao::Listar || sistema.falhou() == Arquivos::Operacao::Remover
                            || (sistema.falhou() == Arquivos::Operacao::Fechar && !sistema.falhouNumCriado())
                            || (sistema.falhou() == Arquivos::Operacao::Descarregar && sistema.falhouNumaPasta()))
                    << static_cast<int>(*sistema.falhou());
                EXPECT_EQ(bytes, novo);
                // A cópia do antigo que não se apagou fica, com o nome que diz o que ela é.
                for (const std::string& sobrou : outros()) {
                    EXPECT_TRUE(sistema.falhou() == Arquivos::Operacao::Remover && contem(sobrou, "Nomes.dat.antigo-"))
                        << sobrou;
                    fs::remove(raiz / sobrou);
                }
                continue;
            }
            EXPECT_EQ(bytes, antigo);
            EXPECT_EQ(falha->operacao, sistema.falhou());
            const std::string mensagem = falha->mensagem();
            EXPECT_TRUE(contem(mensagem, arquivo.string())) << mensagem;
            EXPECT_TRUE(contem(mensagem, Arquivos::motivoDoErro(GetParam().erro, falha->operacao))) << mensagem;
            if (sistema.falhou() != Arquivos::Operacao::Remover) {
                EXPECT_TRUE(outros().empty()) << mensagem;
            }
        }
    }
};

// 160 bytes são nomes; um arquivo maior guarda o que passa; um menor é só lixo.
std::string arquivoAntigo(std::size_t tamanho)
{
    if (tamanho < 160)
        return std::string(tamanho, 'Z');
    return registroDeNomes({"Ana", "", "", "", ""}) + std::string(tamanho - 160, 'Z');
}

std::string sobra(const std::string& antigo)
{
    return antigo.size() > 160 ? antigo.substr(160) : std::string();
}

TEST_P(FalhaInjetada, gravacaoDeixaOArquivoAntigoOuONovoEDizOQueFalhou)
{
    const std::string antigo = arquivoAntigo(GetParam().tamanhoAntigo);
    const std::string novo = registroDeNomes({"Bia", "Caio", "", "", ""}) + sobra(antigo);
    sobCadaFalha(antigo, novo, [&] { return Arquivos::gravarNomes(arquivo, {"Bia", "Caio", "", "", ""}, sistema); });
}

TEST_P(FalhaInjetada, leituraDeixaOArquivoAntigoOuONovoEDizOQueFalhou)
{
    const bool certo = GetParam().tamanhoAntigo == 160;
    const std::string antigo = arquivoAntigo(GetParam().tamanhoAntigo);
    const std::string novo = certo ? antigo : std::string(160, ' ') + sobra(antigo);
    sobCadaFalha(antigo, novo, [&]() -> std::optional<Arquivos::Falha> {
        const auto lidos = Arquivos::lerNomes(arquivo, sistema);
        if (!lidos)
            return lidos.falha();
        EXPECT_EQ(lidos.valor()[0], certo ? "Ana" : "");
        return std::nullopt;
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaInjetada,
                         ::testing::Values(Injecao{"disco_com_defeito", EIO, 160},
                                           Injecao{"disco_cheio", ENOSPC, 160},
                                           Injecao{"disco_so_de_leitura_com_sobra", EROFS, 200},
                                           Injecao{"arquivo_curto", EIO, 100},
                                           Injecao{"por_link", EIO, 160, true},
                                           Injecao{"link_fisico", EIO, 160, false, true},
                                           Injecao{"link_fisico_disco_cheio_com_sobra", ENOSPC, 200, false, true}),
                         [](const auto& info) { return info.param.caso; });

}
