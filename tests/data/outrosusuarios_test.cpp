// Dois usuários de verdade na mesma máquina: o atacante planta links e arquivos nas pastas que
// pode mudar, o jogador abre o jogo e grava os nomes. Roda como root (no CI), que cria os dois.
#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "data/avisodecomeco.h"
#include "data/caminhoconfiavel.h"
#include "data/lugardosarquivos.h"
#include "mesa.h"
#include "usuarios.h"

#include <acl/libacl.h>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool contem(const std::string& texto, const std::string& trecho)
{
    return texto.find(trecho) != std::string::npos;
}

std::string textoDaAcl(const fs::path& arquivo)
{
    acl_t acl = ::acl_get_file(arquivo.c_str(), ACL_TYPE_ACCESS);
    if (!acl)
        return "sem ACL";
    char* texto = ::acl_to_any_text(acl, nullptr, ',', 0);
    std::string resultado = texto ? texto : "";
    ::acl_free(texto);
    ::acl_free(acl);
    return resultado;
}

class OutrosUsuarios : public ::testing::Test {
public:
    std::optional<Usuario> jogador, atacante;
    fs::path raiz;

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "precisa de root para criar e ser os dois usuários";
        jogador = usuario("zelvo-jogador");
        atacante = usuario("zelvo-atacante");
        ASSERT_TRUE(jogador && atacante) << "o useradd não criou os usuários do teste";
        char modelo[] = "/tmp/zelvo-usuarios.XXXXXX";
        ASSERT_TRUE(::mkdtemp(modelo));
        raiz = modelo;
        ASSERT_EQ(::chmod(raiz.c_str(), 0755), 0);
        criarPasta(casa(), 0700, *jogador);
        gravarBytes(perfil(), "export PATH=$HOME/bin:$PATH\n");
        dar(perfil(), *jogador, 0644);
    }

    void TearDown() override
    {
        if (!raiz.empty())
            fs::remove_all(raiz);
    }

    fs::path casa() const { return raiz / "jogador"; }
    fs::path perfil() const { return casa() / ".profile"; }
    fs::path nomesDoJogador() const { return casa() / ".local" / "share" / "zelvo" / "Nomes.dat"; }

    static void dar(const fs::path& caminho, const Usuario& dono, mode_t modo)
    {
        ASSERT_EQ(::lchown(caminho.c_str(), dono.uid, dono.gid), 0) << caminho;
        if (!fs::is_symlink(caminho)) {
            ASSERT_EQ(::chmod(caminho.c_str(), modo), 0) << caminho;
        }
    }

    static void criarPasta(const fs::path& pasta, mode_t modo, const Usuario& dono)
    {
        fs::create_directories(pasta);
        dar(pasta, dono, modo);
    }

    // Roda como o usuário, num processo à parte, com HOME na casa do jogador e os grupos dados;
    // devolve o que a função devolveu (vazio quando deu certo).
    std::string como(const Usuario& quem, const std::function<std::string()>& funcao,
                     const std::vector<gid_t>& grupos = {}) const
    {
        return comoUsuario(
            quem,
            [&] {
                ::setenv("HOME", casa().c_str(), 1);
                ::unsetenv("XDG_DATA_HOME");
                return funcao();
            },
            grupos);
    }

    // O jogo aberto pelo jogador com a pasta do programa dada: lê e grava os nomes onde a regra mandar.
    // Devolve "onde|aviso|primeiro,segundo": os dois primeiros nomes lidos ao abrir.
    std::string jogar(const fs::path& programa, const Arquivos::Nomes& nomes) const
    {
        return como(*jogador, [&]() -> std::string {
            const auto lugar = Arquivos::lugarDosArquivos(programa / "zelvo", Arquivos::sondasDoSistema());
            const auto antigos = Arquivos::prepararNomes(lugar);
            const auto lidos = Arquivos::lerNomes(lugar.nomes);
            if (!lidos)
                return "lerNomes: " + lidos.falha().mensagem();
            if (const auto falha = Arquivos::gravarNomes(lugar.nomes, nomes))
                return "gravarNomes: " + falha->mensagem();
            return lugar.nomes.string() + "|" + Arquivos::textoCorrido(Arquivos::avisoDeComeco(lugar, antigos)) + "|"
                   + lidos.valor()[0] + "," + lidos.valor()[1];
        });
    }
};

struct Plantio {
    const char* caso;
    mode_t modoDaPasta;
    bool link;  // um link para o .profile do jogador; sem ele, um arquivo de nomes do atacante, 0666
};

class PastaCompartilhada : public OutrosUsuarios, public ::testing::WithParamInterface<Plantio> {};

// O que o atacante deixa numa pasta do programa que ele pode mudar nunca é lido nem gravado: os
// nomes vão para a pasta de dados do jogador, que é avisado do porquê, e o .profile fica intacto.
TEST_P(PastaCompartilhada, naoGuardaNomesEOPlantadoNaoEhTocado)
{
    const fs::path programa = raiz / "compartilhada";
    criarPasta(programa, GetParam().modoDaPasta, Usuario{0, 0});
    const fs::path plantado = programa / "Nomes.dat";
    const std::string doAtacante = registroDeNomes({"touch $HOME/PWNED;#", "", "", "", ""});
    ASSERT_EQ(como(*atacante, [&]() -> std::string {
                  if (GetParam().link)
                      return ::symlink(perfil().c_str(), plantado.c_str()) == 0 ? "" : "symlink falhou";
                  gravarBytes(plantado, doAtacante);
                  return ::chmod(plantado.c_str(), 0666) == 0 ? "" : "chmod falhou";
              }),
              "");
    const std::string perfilAntes = lerBytes(perfil());

    const std::string resposta = jogar(programa, {"Ana", "", "", "", ""});
    EXPECT_EQ(resposta.substr(0, resposta.find('|')), nomesDoJogador().string()) << resposta;
    EXPECT_TRUE(contem(resposta, programa.string())) << "o aviso não diz qual pasta: " << resposta;
    EXPECT_EQ(lerBytes(nomesDoJogador()), registroDeNomes({"Ana", "", "", "", ""}));
    EXPECT_EQ(fs::status(nomesDoJogador()).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(nomesDoJogador().parent_path()).permissions(), fs::perms(0700));

    // Pelo caminho plantado, direto, o jogador também recusa ler e gravar, dizendo onde.
    const std::string direto = como(*jogador, [&]() -> std::string {
        const auto lidos = Arquivos::lerNomes(plantado);
        const auto falha = Arquivos::gravarNomes(plantado, {"Bia", "", "", "", ""});
        if (lidos)
            return "leu os nomes plantados: " + lidos.valor()[0];
        if (!falha)
            return "gravou pelo plantado";
        return falha->mensagem();
    });
    EXPECT_TRUE(contem(direto, "Não foi possível gravar " + plantado.string())) << direto;
    EXPECT_TRUE(contem(direto, "outro usuário")) << direto;
    EXPECT_EQ(lerBytes(perfil()), perfilAntes);
    if (!GetParam().link) {
        EXPECT_EQ(lerBytes(plantado), doAtacante);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PastaCompartilhada,
                         ::testing::Values(Plantio{"link_em_pasta_0777", 0777, true},
                                           Plantio{"link_em_pasta_1777", 01777, true},
                                           Plantio{"nomes_plantados_em_pasta_0777", 0777, false},
                                           Plantio{"nomes_de_outro_em_pasta_1777", 01777, false}),
                         [](const auto& info) { return info.param.caso; });

// Os nomes que o jogador tinha, num arquivo seu numa pasta do programa 1777, vêm junto na primeira vez
// para a pasta dele; os de uma pasta 0777, onde qualquer um troca o arquivo, não.
TEST_F(OutrosUsuarios, nomesDoJogadorNumaPastaComStickyVemJunto)
{
    for (const mode_t modo : {01777, 0777}) {
        const fs::path programa = raiz / ("programa-" + std::to_string(modo));
        criarPasta(programa, modo, Usuario{0, 0});
        gravarBytes(programa / "Nomes.dat", registroDeNomes({"Ana", "Bia", "", "", ""}));
        dar(programa / "Nomes.dat", *jogador, 0644);
        fs::remove_all(nomesDoJogador().parent_path());
        const std::string resposta = jogar(programa, {"Ana", "Bia", "Caio", "", ""});
        EXPECT_EQ(resposta.substr(0, resposta.find('|')), nomesDoJogador().string()) << resposta;
        const std::string lidos = resposta.substr(resposta.rfind('|') + 1);
        EXPECT_EQ(lidos, modo == 01777 ? "Ana,Bia" : ",") << std::oct << modo << ": " << resposta;
        EXPECT_EQ(lerBytes(nomesDoJogador()), registroDeNomes({"Ana", "Bia", "Caio", "", ""}));
        EXPECT_EQ(lerBytes(programa / "Nomes.dat"), registroDeNomes({"Ana", "Bia", "", "", ""}));
    }
}

// Um link da pasta do jogador para um arquivo da família (0664, do outro usuário, numa pasta só do
// root): o jogador pode gravá-lo mas não criar ao lado dele, e então grava no lugar. O arquivo segue
// do seu dono, com seu modo, e o link segue link.
TEST_F(OutrosUsuarios, arquivoCompartilhadoNumaPastaDoRootEhGravadoNoLugar)
{
    const fs::path familia = raiz / "familia";
    criarPasta(familia, 0755, Usuario{0, 0});
    const fs::path compartilhado = familia / "nomes.dat";
    gravarBytes(compartilhado, registroDeNomes({"Ana", "", "", "", ""}));
    dar(compartilhado, *atacante, 0664);
    const fs::path programa = casa() / "jogo";
    criarPasta(programa, 0755, *jogador);
    fs::create_symlink(compartilhado, programa / "Nomes.dat");
    dar(programa / "Nomes.dat", *jogador, 0);

    const std::string resultado = como(
        *jogador,
        [&]() -> std::string {
            const auto falha = Arquivos::gravarNomes(programa / "Nomes.dat", {"Bia", "", "", "", ""});
            return falha ? falha->mensagem() : "";
        },
        {atacante->gid});
    EXPECT_EQ(resultado, "");
    EXPECT_EQ(lerBytes(compartilhado), registroDeNomes({"Bia", "", "", "", ""}));
    struct stat estado {};
    ASSERT_EQ(::stat(compartilhado.c_str(), &estado), 0);
    EXPECT_EQ(estado.st_uid, atacante->uid);
    EXPECT_EQ(estado.st_mode & 07777, 0664u);
    EXPECT_TRUE(fs::is_symlink(programa / "Nomes.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(familia), fs::directory_iterator()), 1);
}

// Um arquivo de nomes do jogador com ACL, atributo estendido, grupo da família e um segundo nome:
// depois de gravar é o mesmo arquivo para todos, com os nomes novos.
TEST_F(OutrosUsuarios, arquivoGravadoGuardaAclAtributosGrupoELinks)
{
    const fs::path programa = casa() / "jogo";
    criarPasta(programa, 0755, *jogador);
    const fs::path arquivo = programa / "Nomes.dat";
    gravarBytes(arquivo, registroDeNomes({"Ana", "", "", "", ""}));
    dar(arquivo, Usuario{jogador->uid, atacante->gid}, 0640);
    const std::string comando = "setfacl -m u:zelvo-atacante:rw- " + arquivo.string();
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    ASSERT_EQ(::setxattr(arquivo.c_str(), "user.zelvo", "familia", 7, 0), 0);
    const std::string aclAntes = textoDaAcl(arquivo);
    ASSERT_TRUE(contem(aclAntes, "user:zelvo-atacante:rw-")) << aclAntes;

    const auto gravar = [&](const Arquivos::Nomes& nomes) {
        return como(
            *jogador,
            [&]() -> std::string {
                const auto falha = Arquivos::gravarNomes(arquivo, nomes);
                return falha ? falha->mensagem() : "";
            },
            {atacante->gid});
    };
    const auto conferir = [&](const Arquivos::Nomes& nomes) {
        EXPECT_EQ(lerBytes(arquivo), registroDeNomes(nomes));
        EXPECT_EQ(textoDaAcl(arquivo), aclAntes);
        char valor[16] = {};
        EXPECT_EQ(::getxattr(arquivo.c_str(), "user.zelvo", valor, sizeof valor), 7);
        EXPECT_STREQ(valor, "familia");
        struct stat estado {};
        ASSERT_EQ(::stat(arquivo.c_str(), &estado), 0);
        EXPECT_EQ(estado.st_uid, jogador->uid);
        EXPECT_EQ(estado.st_gid, atacante->gid);
    };

    EXPECT_EQ(gravar({"Bia", "", "", "", ""}), "");
    conferir({"Bia", "", "", "", ""});

    // Com um segundo nome, os dois veem os nomes novos, e o antigo não fica numa cópia esquecida.
    const fs::path outroNome = programa / "nomes-da-familia.dat";
    ASSERT_EQ(::link(arquivo.c_str(), outroNome.c_str()), 0);
    EXPECT_EQ(gravar({"Caio", "", "", "", ""}), "");
    conferir({"Caio", "", "", "", ""});
    EXPECT_EQ(lerBytes(outroNome), registroDeNomes({"Caio", "", "", "", ""}));
    EXPECT_EQ(fs::hard_link_count(arquivo), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(programa), fs::directory_iterator()), 2);
}

// Com umask 002 as pastas do jogador nascem 0775 no grupo particular dele: isso não abre nada a
// ninguém. A mesma pasta com o atacante na ACL, ou no grupo da família de que ele faz parte, já não
// guarda os nomes.
TEST_F(OutrosUsuarios, pastaGravavelSoPeloGrupoParticularDoJogador)
{
    const group* particular = ::getgrnam("zelvo-jogador");
    if (!particular || particular->gr_gid != jogador->gid)
        GTEST_SKIP() << "o useradd não deu ao jogador um grupo particular";
    const fs::path programa = casa() / "jogo";
    criarPasta(programa, 0775, *jogador);
    const auto tipo = [&] {
        return como(*jogador, [&] {
            return std::to_string(static_cast<int>(Arquivos::sondasDoSistema().pastaDoPrograma(programa).tipo));
        });
    };
    EXPECT_EQ(tipo(), std::to_string(static_cast<int>(Arquivos::PastaDoPrograma::Tipo::DoJogador)));
    // Com ACL, o bit de escrita do grupo é a máscara, que vale também para o atacante nomeado nela.
    const std::string comando = "setfacl -m u:zelvo-atacante:rwx " + programa.string();
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    EXPECT_EQ(tipo(), std::to_string(static_cast<int>(Arquivos::PastaDoPrograma::Tipo::Insegura)));
    ASSERT_EQ(std::system(("setfacl -b " + programa.string()).c_str()), 0);
    dar(programa, Usuario{jogador->uid, atacante->gid}, 0775);
    EXPECT_EQ(tipo(), std::to_string(static_cast<int>(Arquivos::PastaDoPrograma::Tipo::Insegura)));
}

// O que o atacante faz numa pasta que pode mudar, e o que o jogo do jogador faz depois.
struct Troca {
    const char* caso;
    // Como root, monta a cena na raiz; o atacante faz a parte dele por como(*atacante, ...).
    std::function<void(OutrosUsuarios&, const fs::path& raiz)> montar;
    // Como o jogador: o que o jogo responde, como texto.
    std::function<std::string(const fs::path& raiz)> jogo;
    const char* responde;
};

void PrintTo(const Troca& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

class OQueOAtacanteTroca : public OutrosUsuarios, public ::testing::WithParamInterface<Troca> {};

// Palavras, programa, pastas e ACLs: o jogo do jogador nunca lê o que o atacante pode ter trocado,
// diz por quê, e não recusa o que só o atacante lê.
TEST_P(OQueOAtacanteTroca, oJogoDoJogadorRespondePelaRegra)
{
    GetParam().montar(*this, raiz);
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string resposta = como(*jogador, [&] { return GetParam().jogo(raiz); });
    EXPECT_NE(resposta.find(GetParam().responde), std::string::npos) << resposta;
}

std::string sorteio(const fs::path& arquivo)
{
    const auto sorteado = Arquivos::sortearPalavra(arquivo, [] { return 0.5; });
    return sorteado ? "sorteou " + sorteado.valor().Palavra : sorteado.falha().mensagem();
}

std::string programaTrocavel(const fs::path& programa)
{
    const auto lugar = Arquivos::lugarDosArquivos(programa, Arquivos::sondasDoSistema());
    return lugar.programaTrocavel ? lugar.programaTrocavel->detalhe : "ninguém troca o programa";
}

// As palavras do atacante, gravadas por ele em ARQUIVO.
void palavrasDoAtacante(OutrosUsuarios& t, const fs::path& arquivo)
{
    ASSERT_EQ(t.como(*t.atacante, [&] {
        gravarPalavras(arquivo, {{"OTARIO", "OTÁRIO", "Você é um otário"}});
        return std::string();
    }),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OQueOAtacanteTroca,
    ::testing::Values(
        Troca{"palavrasTrocadasNumaPasta0777",
              [](OutrosUsuarios& t, const fs::path& raiz) {
                  t.criarPasta(raiz / "todos", 0777, Usuario{0, 0});
                  palavrasDoAtacante(t, raiz / "todos" / "Zelvo");
              },
              [](const fs::path& raiz) { return sorteio(raiz / "todos" / "Zelvo"); },
              "pode ser mudada por outros usuários, e o jogo não lê nem grava"},
        Troca{"palavrasDoAtacanteNumaPasta1777",
              [](OutrosUsuarios& t, const fs::path& raiz) {
                  t.criarPasta(raiz / "tmp", 01777, Usuario{0, 0});
                  palavrasDoAtacante(t, raiz / "tmp" / "Zelvo");
              },
              [](const fs::path& raiz) { return sorteio(raiz / "tmp" / "Zelvo"); },
              "Zelvo é de outro usuário, numa pasta compartilhada"},
        // Numa pasta do jogador, um banco que o atacante pode gravar (0666) também não serve.
        Troca{"palavrasQueOAtacanteGrava",
              [](OutrosUsuarios& t, const fs::path&) {
                  t.criarPasta(t.casa() / "jogo", 0755, *t.jogador);
                  gravarPalavras(t.casa() / "jogo" / "Zelvo", {{"CASA", "CASA"}});
                  t.dar(t.casa() / "jogo" / "Zelvo", *t.jogador, 0666);
              },
              [](const fs::path&) { return sorteio(fs::path(std::getenv("HOME")) / "jogo" / "Zelvo"); },
              "Zelvo pode ser mudado por outros usuários"},
        Troca{"programaNumaPasta0777",
              [](OutrosUsuarios& t, const fs::path& raiz) {
                  t.criarPasta(raiz / "todos", 0777, Usuario{0, 0});
                  gravarBytes(raiz / "todos" / "zelvo", "programa");
              },
              [](const fs::path& raiz) { return programaTrocavel(raiz / "todos" / "zelvo"); },
              "todos pode ser mudada por outros usuários"},
        Troca{"programaDoAtacanteNaPastaDoJogador",
              [](OutrosUsuarios& t, const fs::path&) {
                  t.criarPasta(t.casa() / "jogo", 0755, *t.jogador);
                  gravarBytes(t.casa() / "jogo" / "zelvo", "programa");
                  t.dar(t.casa() / "jogo" / "zelvo", *t.atacante, 0755);
              },
              [](const fs::path&) { return programaTrocavel(fs::path(std::getenv("HOME")) / "jogo" / "zelvo"); },
              "zelvo é de outro usuário"},
        // Um programa do root numa pasta 1777 não se troca: o sticky bit guarda o nome dele.
        Troca{"programaDoRootNumaPasta1777",
              [](OutrosUsuarios& t, const fs::path& raiz) {
                  t.criarPasta(raiz / "tmp", 01777, Usuario{0, 0});
                  gravarBytes(raiz / "tmp" / "zelvo", "programa");
              },
              [](const fs::path& raiz) { return programaTrocavel(raiz / "tmp" / "zelvo"); },
              "ninguém troca o programa"},
        // A casa 0775 do grupo particular, que uma ACL abre à leitura do atacante: o atacante não grava nela.
        Troca{"casaComAclDeLeituraDoAtacante",
              [](OutrosUsuarios& t, const fs::path&) {
                  const group* particular = ::getgrnam("zelvo-jogador");
                  if (!particular || particular->gr_gid != t.jogador->gid)
                      GTEST_SKIP() << "o useradd não deu ao jogador um grupo particular";
                  t.dar(t.casa(), *t.jogador, 0775);
                  ASSERT_EQ(std::system(("setfacl -m u:zelvo-atacante:rx " + t.casa().string()).c_str()), 0);
                  t.criarPasta(t.casa() / "jogo", 0755, *t.jogador);
              },
              [](const fs::path&) {
                  const auto tipo = Arquivos::sondasDoSistema().pastaDoPrograma(fs::path(std::getenv("HOME")) / "jogo");
                  return tipo.tipo == Arquivos::PastaDoPrograma::Tipo::DoJogador ? std::string("do jogador") : tipo.motivo;
              },
              "do jogador"},
        // A pasta de dados atrás de um link do atacante numa pasta compartilhada: nada nasce na pasta dele.
        Troca{"pastaDeDadosAtrasDoLinkDoAtacante",
              [](OutrosUsuarios& t, const fs::path& raiz) {
                  t.criarPasta(raiz / "comum", 01777, Usuario{0, 0});
                  ASSERT_EQ(t.como(*t.atacante,
                                   [&] {
                                       fs::create_directory(raiz / "comum" / "dele");
                                       fs::permissions(raiz / "comum" / "dele", fs::perms(0777));
                                       fs::create_directory_symlink("dele", raiz / "comum" / "dados");
                                       return std::string();
                                   }),
                            "");
              },
              [](const fs::path& raiz) {
                  const auto falha = Arquivos::criarPastasConferidas(raiz / "comum" / "dados" / "xdg" / "zelvo");
                  const bool vazia = fs::is_empty(raiz / "comum" / "dele");
                  return (falha ? falha->motivo() : std::string("criou")) + (vazia ? "|vazia" : "|cheia");
              },
              "dados é de outro usuário, numa pasta compartilhada, e o jogo não lê nem grava por onde outro usuário "
              "pode trocar o arquivo|vazia"}),
    [](const auto& info) { return info.param.caso; });

}
