// Quem pode gravar, como o sistema decide: com ACL, cada usuário e grupo nomeados nela, com a máscara.
#include "data/caminhoconfiavel.h"
#include "data/lugardosarquivos.h"
#include "bytes.h"

#include <QTemporaryDir>
#include <acl/libacl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Tipo = Arquivos::PastaDoPrograma::Tipo;

struct ComAcl {
    const char* caso;
    std::string acl;  // no formato do setfacl; "EU" é o jogador
    bool outroGrava;
};

void PrintTo(const ComAcl& caso, std::ostream* saida)
{
    *saida << caso.caso;
}

void darAcl(const fs::path& caminho, std::string texto)
{
    if (const auto eu = texto.find("EU"); eu != std::string::npos)
        texto.replace(eu, 2, std::to_string(::geteuid()));
    acl_t acl = ::acl_from_text(texto.c_str());
    ASSERT_TRUE(acl) << texto;
    const int resultado = ::acl_set_file(caminho.c_str(), ACL_TYPE_ACCESS, acl);
    ::acl_free(acl);
    ASSERT_EQ(resultado, 0) << texto;
}

// O usuário 4242 e o grupo 4343 não são o jogador nem o root (nem precisam existir: a ACL guarda o número).
const ComAcl casos[] = {
    // Ler e atravessar não é mudar: uma pasta pessoal que a ACL abre à leitura de outro fica do jogador.
    {"outroUsuarioSoLe", "u::rwx,g::r-x,o::r-x,u:4242:r-x,m::r-x", false},
    {"outroUsuarioGrava", "u::rwx,g::r-x,o::r-x,u:4242:rwx,m::rwx", true},
    // A máscara vale para os nomeados e para o grupo dono: o que ela tira ninguém tem.
    {"mascaraTiraAGravacaoDoOutro", "u::rwx,g::r-x,o::r-x,u:4242:rwx,m::r-x", false},
    {"outroGrupoGrava", "u::rwx,g::r-x,o::r-x,g:4343:rwx,m::rwx", true},
    {"mascaraTiraAGravacaoDoGrupo", "u::rwx,g::rwx,o::r-x,g:4343:rwx,m::r-x", false},
    // O jogador e o root nomeados não são outros, ainda que a máscara mostre gravação no grupo.
    {"oProprioJogadorNomeado", "u::rwx,g::r-x,o::r-x,u:EU:rwx,m::rwx", false},
    {"oRootNomeado", "u::rwx,g::r-x,o::r-x,u:0:rwx,m::rwx", false},
    {"grupoDonoGravaSemMascara", "u::rwx,g::rwx,o::r-x", true},
};

class PastaComAcl : public ::testing::TestWithParam<ComAcl> {};

// A pasta do programa com a ACL dada: guarda os nomes só se ninguém além do jogador e do root grava nela.
TEST_P(PastaComAcl, guardaOsNomesSoSeOutroNaoGrava)
{
    QTemporaryDir raiz;
    const fs::path pasta = fs::path(raiz.path().toStdString()) / "programa";
    ASSERT_EQ(::mkdir(pasta.c_str(), 0755), 0);
    darAcl(pasta, GetParam().acl);
    const auto resposta = Arquivos::sondasDoSistema().pastaDoPrograma(pasta);
    EXPECT_EQ(resposta.tipo, GetParam().outroGrava ? Tipo::Insegura : Tipo::DoJogador) << resposta.motivo;
    if (GetParam().outroGrava) {
        EXPECT_EQ(resposta.motivo, "a pasta " + pasta.string() + " pode ser mudada por outros usuários");
        EXPECT_EQ(resposta.onde, pasta);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PastaComAcl, ::testing::ValuesIn(casos),
                         [](const auto& info) { return info.param.caso; });

class ArquivoComAcl : public ::testing::TestWithParam<ComAcl> {};

// O mesmo para o próprio arquivo (as palavras, o programa): outro que o grava pode trocá-lo.
TEST_P(ArquivoComAcl, eDoJogadorSoSeOutroNaoGrava)
{
    QTemporaryDir raiz;
    const fs::path arquivo = fs::path(raiz.path().toStdString()) / "Zelvo";
    gravarBytes(arquivo, "palavras");
    ASSERT_EQ(::chmod(arquivo.c_str(), 0644), 0);
    std::string acl = GetParam().acl;
    for (auto x = acl.find('x'); x != std::string::npos; x = acl.find('x'))
        acl[x] = '-';
    darAcl(arquivo, acl);
    const auto lugar = Arquivos::conferirArquivoSoDoJogador(arquivo);
    EXPECT_EQ(lugar.ok(), !GetParam().outroGrava);
    if (!lugar) {
        EXPECT_EQ(lugar.falha().problema, Arquivos::Problema::Inseguro);
        EXPECT_EQ(lugar.falha().detalhe, "o arquivo " + arquivo.string() + " pode ser mudado por outros usuários");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ArquivoComAcl, ::testing::ValuesIn(casos),
                         [](const auto& info) { return info.param.caso; });

}
