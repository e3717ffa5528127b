// As regras de quem pode trocar o caminho, vistas por um jogador que não é root: o root passa por toda
// permissão e não tem grupo particular, e as regras que dependem disso só rodam assim. Roda como root
// (no CI), que cria os usuários e as pastas e monta os discos de mentira num namespace à parte.
#include "data/arquivonomes.h"
#include "data/lugardosarquivos.h"
#include "mesa.h"
#include "processo.h"
#include "usuarios.h"

#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Tipo = Arquivos::PastaDoPrograma::Tipo;

bool contem(const std::string& texto, const std::string& trecho)
{
    return texto.find(trecho) != std::string::npos;
}

std::string comoTexto(Tipo tipo)
{
    switch (tipo) {
    case Tipo::DoJogador: return "do jogador";
    case Tipo::Instalada: return "instalada";
    case Tipo::Insegura: return "insegura";
    }
    return "?";
}

void dar(const fs::path& caminho, uid_t dono, gid_t grupo, mode_t modo)
{
    ASSERT_EQ(::chown(caminho.c_str(), dono, grupo), 0) << caminho;
    ASSERT_EQ(::chmod(caminho.c_str(), modo), 0) << caminho;
}

class UmJogadorQueNaoEhRoot : public ::testing::Test {
protected:
    std::optional<Usuario> jogador, outro, irmao;
    fs::path raiz;

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "precisa de root para criar e ser os usuários";
        jogador = usuario("zelvo-jogador");
        outro = usuario("zelvo-atacante");
        // Um jogador cujo grupo de mesmo nome tem outro membro: o grupo deixa de ser só dele.
        irmao = usuario("zelvo-irmao");
        ASSERT_TRUE(jogador && outro && irmao) << "o useradd não criou os usuários do teste";
        ASSERT_TRUE(usuario("zelvo-atacante", "zelvo-irmao")) << "o gpasswd não pôs o outro no grupo do irmão";
        char modelo[] = "/tmp/zelvo-caminho.XXXXXX";
        ASSERT_TRUE(::mkdtemp(modelo));
        raiz = modelo;
        ASSERT_EQ(::chmod(raiz.c_str(), 0755), 0);
    }

    void TearDown() override
    {
        if (!raiz.empty())
            fs::remove_all(raiz);
    }
};

// Como o jogador enxerga a pasta do programa: dono, grupo e modo dados, num disco comum ou num sem ACL.
struct Pasta {
    const char* caso;
    const char* quem;      // "jogador", "irmao" ou "jogador_no_grupo_do_outro": o que roda o jogo, e o dono da pasta
    bool grupoParticular;  // a pasta é do grupo particular do dono; senão, do grupo com que ele roda
    bool doRoot;           // a pasta é do root (como um /opt/zelvo), e não de quem roda o jogo
    mode_t modo;
    bool discoSemAcl;      // um ramfs, que responde ENOTSUP às ACLs
    Tipo esperado;
};

void PrintTo(const Pasta& p, std::ostream* saida)
{
    *saida << p.caso;
}

class PastaDoPrograma : public UmJogadorQueNaoEhRoot, public ::testing::WithParamInterface<Pasta> {
protected:
    // Quem roda o jogo, com o grupo principal com que roda: o particular, ou o do outro (como o "users" de todos).
    Usuario quem() const
    {
        const std::string nome = GetParam().quem;
        if (nome == "irmao")
            return *irmao;
        if (nome == "jogador_no_grupo_do_outro")
            return Usuario{jogador->uid, outro->gid};
        return *jogador;
    }
};

TEST_P(PastaDoPrograma, ehVistaPeloJogadorComoARegraManda)
{
    const Pasta& p = GetParam();
    const fs::path disco = raiz / "disco";
    fs::create_directory(disco);
    const fs::path programa = disco / "programa";
    const Usuario jogo = quem();
    const gid_t particular = std::string(p.quem) == "irmao" ? irmao->gid : jogador->gid;
    const Usuario dono = p.doRoot ? Usuario{0, 0} : Usuario{jogo.uid, p.grupoParticular ? particular : jogo.gid};
    const std::string resposta = emOutroProcesso([&]() -> std::string {
        if (p.discoSemAcl
            && (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("zelvo", disco.c_str(), "ramfs", 0, "mode=0755") != 0))
            return "não montou o disco sem ACL";
        if (::mkdir(programa.c_str(), 0700) != 0 || ::chown(programa.c_str(), dono.uid, dono.gid) != 0
            || ::chmod(programa.c_str(), p.modo) != 0)
            return "não preparou a pasta";
        return comoUsuario(jogo, [&] {
            const auto pasta = Arquivos::sondasDoSistema().pastaDoPrograma(programa);
            return comoTexto(pasta.tipo) + (pasta.motivo.empty() ? "" : ": " + pasta.motivo);
        });
    });
    EXPECT_TRUE(resposta.starts_with(comoTexto(p.esperado))) << resposta;
    if (p.esperado == Tipo::Insegura) {
        EXPECT_TRUE(contem(resposta, programa.string() + " pode ser mudada por outros usuários")) << resposta;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PastaDoPrograma,
    ::testing::Values(
        // O grupo de mesmo nome com outro membro: o outro grava na pasta 0775.
        Pasta{"grupo_do_nome_com_outro_membro", "irmao", true, false, 0775, false, Tipo::Insegura},
        // O grupo principal de todos (como o "users"), de outro nome: também.
        Pasta{"grupo_principal_de_outro_nome", "jogador_no_grupo_do_outro", false, false, 0775, false, Tipo::Insegura},
        // O grupo do nome do jogador, sem ser aquele com que ele roda (depois de um newgrp): não é o particular.
        Pasta{"grupo_do_nome_sem_rodar_nele", "jogador_no_grupo_do_outro", true, false, 0775, false, Tipo::Insegura},
        // Gravável pelos outros e não pelo grupo: o bit dos outros basta.
        Pasta{"gravavel_so_pelos_outros", "jogador", true, false, 0757, false, Tipo::Insegura},
        // A do root, fechada a todos: é uma instalação, e os nomes vão para a pasta do jogador.
        Pasta{"do_root", "jogador", true, true, 0755, false, Tipo::Instalada},
        // Com sticky bit mas gravável só pelo dono, a pasta não é compartilhada com ninguém.
        Pasta{"sticky_so_do_dono", "jogador", true, false, 01755, false, Tipo::DoJogador},
        Pasta{"sticky_e_grupo_particular", "jogador", true, false, 01775, false, Tipo::DoJogador},
        // Sem ACL no disco, os bits do grupo são só do grupo: o particular continua só do jogador.
        Pasta{"sem_acl_grupo_particular", "jogador", true, false, 0775, true, Tipo::DoJogador},
        Pasta{"sem_acl_grupo_do_nome_com_outro_membro", "irmao", true, false, 0775, true, Tipo::Insegura}),
    [](const auto& info) { return info.param.caso; });

// Numa pasta com sticky bit que só o dono grava, o arquivo de outro usuário não pode ser trocado por
// ninguém além do jogador: os nomes se leem. Numa 1777, o mesmo arquivo é recusado.
TEST_F(UmJogadorQueNaoEhRoot, arquivoDeOutroNumaPastaStickySoDoJogadorSeLe)
{
    for (const mode_t modo : {01755, 01777}) {
        const fs::path pasta = raiz / ("pasta-" + std::to_string(modo));
        fs::create_directory(pasta);
        dar(pasta, jogador->uid, jogador->gid, modo);
        const fs::path nomes = pasta / "Nomes.dat";
        gravarBytes(nomes, registroDeNomes({"Ana", "Bia", "", "", ""}));
        dar(nomes, outro->uid, outro->gid, 0644);
        const std::string lidos = comoUsuario(*jogador, [&] {
            const auto lidos = Arquivos::lerNomes(nomes);
            return lidos ? lidos.valor()[0] + "," + lidos.valor()[1] : lidos.falha().mensagem();
        });
        if (modo == 01755) {
            EXPECT_EQ(lidos, "Ana,Bia");
        } else {
            EXPECT_TRUE(contem(lidos, "é de outro usuário, numa pasta compartilhada")) << lidos;
        }
    }
}

struct Travessia {
    const char* caso;
    bool arquivoNaPastaDeTravessia;  // senão, a de travessia é uma pasta do meio do caminho
};

void PrintTo(const Travessia& t, std::ostream* saida)
{
    *saida << t.caso;
}

class PastaSoDeTravessia : public UmJogadorQueNaoEhRoot, public ::testing::WithParamInterface<Travessia> {};

// Uma pasta do root 0711 se atravessa sem poder ser lida: no meio do caminho, ou como a pasta do
// próprio arquivo, onde o jogador não cria nada e grava no lugar (sem cópia, sem temporário esquecido).
TEST_P(PastaSoDeTravessia, seAtravessaEOsNomesSeLeemEGravam)
{
    const fs::path passagem = raiz / "passagem";
    fs::create_directory(passagem);
    dar(passagem, 0, 0, 0711);
    fs::path pasta = passagem;
    if (!GetParam().arquivoNaPastaDeTravessia) {
        pasta = passagem / "jogo";
        fs::create_directory(pasta);
        dar(pasta, jogador->uid, jogador->gid, 0700);
    }
    const fs::path nomes = pasta / "Nomes.dat";
    gravarBytes(nomes, registroDeNomes({"Ana", "", "", "", ""}));
    dar(nomes, jogador->uid, jogador->gid, 0600);
    struct stat antes {};
    ASSERT_EQ(::stat(nomes.c_str(), &antes), 0);

    const std::string resposta = comoUsuario(*jogador, [&]() -> std::string {
        const auto lidos = Arquivos::lerNomes(nomes);
        if (!lidos)
            return "lerNomes: " + lidos.falha().mensagem();
        if (const auto falha = Arquivos::gravarNomes(nomes, {"Bia", lidos.valor()[0], "", "", ""}))
            return "gravarNomes: " + falha->mensagem();
        return "";
    });
    EXPECT_EQ(resposta, "");
    EXPECT_EQ(lerBytes(nomes), registroDeNomes({"Bia", "Ana", "", "", ""}));
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 1);
    if (GetParam().arquivoNaPastaDeTravessia) {
        struct stat depois {};
        ASSERT_EQ(::stat(nomes.c_str(), &depois), 0);
        EXPECT_EQ(depois.st_ino, antes.st_ino) << "sem poder criar na pasta, o arquivo é gravado no lugar";
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PastaSoDeTravessia,
                         ::testing::Values(Travessia{"no_meio_do_caminho", false},
                                           Travessia{"a_pasta_do_arquivo", true}),
                         [](const auto& info) { return info.param.caso; });

}
