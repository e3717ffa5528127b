// As mensagens de falha: cada operação diz o que falhou, onde e por quê, em português e sem frase cortada.
#include "data/arquivonomes.h"
#include "data/arquivopalavras.h"
#include "data/falha.h"
#include "mesa.h"
#include "processo.h"

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Arquivos::Operacao;

struct Mensagem {
    Operacao operacao;
    const char* noArquivo;   // a falha no próprio arquivo do jogo
    const char* noTemporario; // a falha noutro caminho: um temporário, o destino de um link
};

class MensagemDaOperacao : public ::testing::TestWithParam<Mensagem> {};

TEST_P(MensagemDaOperacao, dizOQueFalhouOndeEPorQue)
{
    const Mensagem& m = GetParam();
    const auto noArquivo =
        Arquivos::emContexto(Arquivos::falhaDoSistema(m.operacao, "/p/Nomes.dat", EIO), "gravar", "/p/Nomes.dat");
    EXPECT_EQ(noArquivo.mensagem(), "Não foi possível gravar /p/Nomes.dat: erro de entrada e saída no disco ("
                                        + std::string(m.noArquivo) + ").");
    const auto noTemporario = Arquivos::emContexto(Arquivos::falhaDoSistema(m.operacao, "/p/Nomes.dat.novo-1-2", EIO),
                                                   "gravar", "/p/Nomes.dat");
    EXPECT_EQ(noTemporario.mensagem(), "Não foi possível gravar /p/Nomes.dat: erro de entrada e saída no disco ("
                                           + std::string(m.noTemporario) + " /p/Nomes.dat.novo-1-2).");
}

const Mensagem mensagens[] = {
    {Operacao::Abrir, "ao abrir", "ao abrir"},
    {Operacao::AbrirPasta, "ao abrir a pasta", "ao abrir a pasta"},
    {Operacao::Criar, "ao criar", "ao criar"},
    {Operacao::CriarPasta, "ao criar a pasta", "ao criar a pasta"},
    {Operacao::Consultar, "ao consultar", "ao consultar"},
    {Operacao::Preparar, "ao preparar a leitura", "ao preparar a leitura de"},
    {Operacao::Ler, "ao ler", "ao ler"},
    {Operacao::Escrever, "ao escrever", "ao escrever em"},
    {Operacao::Truncar, "ao acertar o tamanho", "ao acertar o tamanho de"},
    {Operacao::Descarregar, "ao descarregar no disco", "ao descarregar no disco"},
    {Operacao::CopiarAtributos, "ao copiar as permissões e os atributos", "ao copiar as permissões e os atributos para"},
    {Operacao::ManterDono, "ao manter o dono e o grupo", "ao manter o dono e o grupo de"},
    {Operacao::Fechar, "ao fechar", "ao fechar"},
    {Operacao::Renomear, "ao pôr no lugar", "ao pôr no lugar"},
    {Operacao::Remover, "ao apagar", "ao apagar"},
    {Operacao::Listar, "ao listar a pasta", "ao listar a pasta"},
    {Operacao::SeguirLink, "ao seguir o link", "ao seguir o link"},
};

INSTANTIATE_TEST_SUITE_P(Todas, MensagemDaOperacao, ::testing::ValuesIn(mensagens));

// A tabela acima cobre cada operação que existe: uma nova sem linha ali falha aqui.
TEST(MensagemDaOperacao, cadaOperacaoTemSuaLinha)
{
    EXPECT_EQ(std::size(mensagens), static_cast<std::size_t>(Operacao::SeguirLink) + 1);
    for (std::size_t i = 0; i < std::size(mensagens); ++i)
        EXPECT_EQ(static_cast<std::size_t>(mensagens[i].operacao), i);
}

// Sob C.UTF-8 o strerror fala inglês: nenhum motivo o repete, nem para um errno raro.
TEST(MotivoDoErro, nuncaEmInglesNemSemONomeDoErro)
{
    for (int erro = 1; erro < 134; ++erro) {
        const std::string motivo = Arquivos::motivoDoErro(erro);
        EXPECT_EQ(motivo.find(std::strerror(erro)), std::string::npos) << erro << ": " << motivo;
        EXPECT_FALSE(motivo.empty()) << erro;
    }
    EXPECT_EQ(Arquivos::motivoDoErro(EHWPOISON), "o sistema recusou a operação com o erro EHWPOISON (nº 133)");
    EXPECT_EQ(Arquivos::motivoDoErro(ENXIO),
              "não há ninguém do outro lado (é um soquete, ou um dispositivo sem aparelho)");
}

// Os motivos que dependem do que o jogo fazia, e o do arquivo em uso, que uma montagem ou outro
// programa dão: a frase diz o que houve, e não o nome do errno.
struct Motivo {
    int erro;
    std::optional<Operacao> operacao;
    const char* frase;
};

TEST(MotivoDoErro, dizOQueHouvePeloQueOJogoFazia)
{
    const Motivo motivos[] = {
        {ENOENT, Operacao::Criar, "a pasta não existe"},
        {ENOENT, Operacao::Abrir, "o arquivo não existe"},
        {EACCES, Operacao::Criar, "sem permissão de gravar na pasta"},
        {EPERM, Operacao::Renomear, "sem permissão de acesso"},
        {EBUSY, Operacao::Renomear, "o arquivo está em uso"},
        {ETXTBSY, Operacao::Abrir, "o arquivo está em uso"},
    };
    for (const Motivo& m : motivos)
        EXPECT_EQ(Arquivos::motivoDoErro(m.erro, m.operacao), m.frase) << m.erro;
}

// Um soquete no lugar do arquivo de palavras é chamado de soquete.
TEST(MensagemReal, arquivoDePalavrasQueEhUmSoquete)
{
    QTemporaryDir pasta;
    const fs::path arquivo = fs::path(pasta.path().toStdString()) / "Zelvo";
    const int soquete = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, arquivo.c_str(), sizeof endereco.sun_path - 1);
    ASSERT_EQ(::bind(soquete, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco), 0);
    const auto sorteio = Arquivos::sortearPalavra(arquivo, [] { return 0.5; });
    ::close(soquete);
    ASSERT_FALSE(sorteio);
    EXPECT_EQ(sorteio.falha().mensagem(),
              "Não foi possível sortear uma palavra de " + arquivo.string() + ": não é um arquivo comum, e sim um soquete.");
}

// Um disco só de leitura: a frase termina com o que o jogo fazia, sem ficar sem o objeto.
TEST(MensagemReal, nomesNumDiscoSoDeLeitura)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "montar um disco só de leitura pede root";
    QTemporaryDir pasta;
    const fs::path disco = pasta.path().toStdString();
    const fs::path arquivo = disco / "Nomes.dat";
    const std::string mensagem = emOutroProcesso([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("zelvo", disco.c_str(), "tmpfs", 0, nullptr) != 0)
            return "não montou o disco";
        gravarBytes(arquivo, registroDeNomes({"Ana", "", "", "", ""}));
        if (::mount(nullptr, disco.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return "não remontou só para leitura";
        const auto falha = Arquivos::gravarNomes(arquivo, {"Bia", "", "", "", ""});
        return falha ? falha->mensagem() : "gravou num disco só de leitura";
    });
    EXPECT_EQ(mensagem, "Não foi possível gravar " + arquivo.string() + ": o disco só permite leitura (ao abrir).");
}

}
