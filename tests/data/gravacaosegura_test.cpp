// A gravação segura sob cada falha, como o SQLite testa o seu diário: cada passo pode falhar, sozinho ou
// depois de outro, e o arquivo fica o antigo ou o novo, byte a byte; quando nem a volta dá, a cópia fica.
#include "bytes.h"
#include "data/gravacaosegura.h"
#include "processo.h"
#include "sistemacomfalha.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Arquivos::Operacao;

// Por onde a gravação vai: a troca pela renomeação, ou no lugar por um dos motivos que a pedem.
struct Caminho {
    const char* nome;
    std::vector<Defeito> motivo;  // o que o sistema responde sempre: EBUSY de um arquivo montado sozinho...
    bool linkFisico;
    bool deOutroDono;  // o antigo é de outro usuário, que o jogador não pode dar ao temporário
    bool noLugar;
    bool comCopia;  // a pasta deixa criar a cópia do antigo ao lado
};

// Um motivo de gravar no lugar: a operação responde sempre com esse errno.
std::vector<Defeito> sempre(Operacao operacao, int erro)
{
    return {Defeito::na(1).de(operacao).comErro(erro).eAsSeguintes()};
}

const Caminho PelaRenomeacao{"renomeacao", {}, false, false, false, false};
const Caminho LinkFisico{"link_fisico", {}, true, false, true, true};
// Um arquivo montado sozinho (bind mount) não se troca: o rename responde EBUSY, ou EXDEV.
const Caminho MontadoSozinho{"montado_sozinho", sempre(Operacao::Renomear, EBUSY), false, false, true, true};
const Caminho NoutroDisco{"noutro_disco", sempre(Operacao::Renomear, EXDEV), false, false, true, true};
// O arquivo da família numa pasta onde o jogador não cria nada: nem temporário nem cópia.
const Caminho PastaSemCriar{"pasta_sem_criar", sempre(Operacao::Criar, EACCES), false, false, true, false};
// Sem ACL no sistema de arquivos, o temporário não pode ser igual ao antigo.
const Caminho SemAcl{"sem_acl", sempre(Operacao::CopiarAtributos, ENOTSUP), false, false, true, true};
// O chown que só o root faz: o jogador grava o arquivo da família no lugar.
const Caminho DeOutroDono{"de_outro_dono", sempre(Operacao::ManterDono, EPERM), false, true, true, true};

constexpr uid_t OutroUsuario = 4242;

bool contem(const std::string& texto, const std::string& trecho)
{
    return texto.find(trecho) != std::string::npos;
}

const std::string Antigo = [] {
    std::string bytes;
    for (int i = 0; i < 160; ++i)
        bytes += static_cast<char>('a' + i % 26);
    return bytes;
}();

// O novo conteúdo, de outro tamanho que o antigo: nenhum byte dele cai igual ao do antigo na mesma posição.
std::string novoDe(std::size_t tamanho)
{
    return std::string(tamanho, 'N');
}

class Gravacao : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    fs::path raiz = pasta.path().toStdString();
    fs::path arquivo = raiz / "Nomes.dat";
    fs::path segundoNome = raiz / "nomes-da-familia.dat";
    SistemaComFalha sistema;

    void SetUp() override
    {
        // Milhares de gravações: o que um descarregar de verdade garante, nenhum teste daqui vê.
        sistema.descarregarDeVerdade = false;
    }

    void preparar(const Caminho& caminho)
    {
        fs::remove(segundoNome);
        gravarBytes(arquivo, Antigo);
        if (caminho.linkFisico)
            fs::create_hard_link(arquivo, segundoNome);
        if (caminho.deOutroDono) {
            ASSERT_EQ(::chown(arquivo.c_str(), OutroUsuario, OutroUsuario), 0) << "dar o arquivo a outro pede root";
        }
    }

    // O que ficou na pasta além do arquivo e do seu segundo nome, com o conteúdo.
    std::vector<std::pair<std::string, std::string>> sobras() const
    {
        std::vector<std::pair<std::string, std::string>> restos;
        for (const auto& entrada : fs::directory_iterator(raiz))
            if (entrada.path() != arquivo && entrada.path() != segundoNome)
                restos.emplace_back(entrada.path().filename().string(), lerBytes(entrada.path()));
        std::sort(restos.begin(), restos.end());
        return restos;
    }

    void apagarSobras() const
    {
        for (const auto& [nome, bytes] : sobras())
            fs::remove(raiz / nome);
    }

    // Sobre o arquivo já preparado.
    std::optional<Arquivos::Falha> gravar(const Caminho& caminho, const std::string& novo,
                                          std::vector<Defeito> defeitos)
    {
        defeitos.insert(defeitos.begin(), caminho.motivo.begin(), caminho.motivo.end());
        sistema.falhar(defeitos);
        return Arquivos::substituirArquivo(arquivo, novo, Arquivos::SoDoDono, sistema);
    }

    bool falhouPeloMotivo(const Caminho& caminho, const FalhaFingida& falha) const
    {
        return std::any_of(caminho.motivo.begin(), caminho.motivo.end(),
                           [&](const Defeito& d) { return d.operacao == falha.operacao && d.erro == falha.erro; });
    }

    // Só podem falhar sem consequência a faxina dos temporários (a listagem, e a consulta de um que não se
    // apagou), o fechamento de um arquivo só lido, de uma pasta ou de um temporário largado antes de
    // escrito, o apagar de um temporário ou da cópia, e o descarregar da pasta.
    bool semConsequencia(const Caminho& caminho, const FalhaFingida& falha) const
    {
        switch (falha.operacao) {
        case Operacao::Listar:
        case Operacao::Remover: return true;
        case Operacao::Consultar: return algumaRemocaoFalhou() || falhouPeloMotivo(caminho, falha);
        case Operacao::Fechar: return !sistema.falhouNumCriado();
        case Operacao::Descarregar: return sistema.falhouNumaPasta();
        default: return falhouPeloMotivo(caminho, falha);
        }
    }

    bool algumaRemocaoFalhou() const
    {
        const auto& falhas = sistema.falhas();
        return std::any_of(falhas.begin(), falhas.end(),
                           [](const FalhaFingida& f) { return f.operacao == Operacao::Remover; });
    }

    // Depois de cada gravação: o antigo ou o novo, byte a byte, e a falha dita; pela metade só quando
    // também a volta falhou, com a cópia do antigo inteira ao lado, se a pasta deixou criá-la.
    void conferir(const Caminho& caminho, const std::string& novo, const std::optional<Arquivos::Falha>& falha,
                  ino_t inodeAntes)
    {
        const std::string bytes = lerBytes(arquivo);
        if (caminho.linkFisico) {
            EXPECT_EQ(fs::hard_link_count(arquivo), 2u);
            EXPECT_EQ(lerBytes(segundoNome), bytes);
        }
        struct stat estado {};
        ASSERT_EQ(::stat(arquivo.c_str(), &estado), 0);
        if (caminho.noLugar) {
            EXPECT_EQ(estado.st_ino, inodeAntes) << "no lugar, o arquivo continua o mesmo";
        }
        if (caminho.deOutroDono) {
            EXPECT_EQ(estado.st_uid, OutroUsuario);
        }
        auto restos = sobras();
        if (!falha) {
            EXPECT_EQ(bytes, novo);
            for (const FalhaFingida& f : sistema.falhas())
                EXPECT_TRUE(semConsequencia(caminho, f)) << ::testing::PrintToString(f.operacao);
        } else {
            const auto& falhas = sistema.falhas();
            ASSERT_TRUE(falha->operacao) << falha->mensagem();
            const FalhaFingida dita{*falha->operacao, falha->erro};
            EXPECT_TRUE(std::find(falhas.begin(), falhas.end(), dita) != falhas.end()) << falha->mensagem();
            EXPECT_TRUE(contem(falha->mensagem(), arquivo.string())) << falha->mensagem();
            EXPECT_TRUE(contem(falha->mensagem(), Arquivos::motivoDoErro(falha->erro, falha->operacao)))
                << falha->mensagem();
            if (!falha->pelaMetade) {
                EXPECT_EQ(bytes, Antigo) << falha->mensagem();
            } else {
                EXPECT_TRUE(caminho.noLugar);
                EXPECT_GE(falhas.size(), 2u) << "pela metade só quando a volta também falhou";
                EXPECT_EQ(falha->copiaDoAntigo.empty(), !caminho.comCopia) << falha->mensagem();
            }
            if (!falha->copiaDoAntigo.empty()) {
                EXPECT_EQ(falha->copiaDoAntigo.parent_path(), raiz);
                const auto copia = std::find_if(restos.begin(), restos.end(), [&](const auto& resto) {
                    return resto.first == falha->copiaDoAntigo.filename().string();
                });
                ASSERT_NE(copia, restos.end()) << "a cópia dita na falha não ficou: " << falha->mensagem();
                EXPECT_TRUE(copia->first.starts_with("Nomes.dat.antigo-")) << copia->first;
                EXPECT_EQ(copia->second, Antigo);
                EXPECT_TRUE(contem(falha->mensagem(), falha->copiaDoAntigo.string())) << falha->mensagem();
                restos.erase(copia);
            }
        }
        // Fora a cópia dita, sobra só o que não se pôde apagar: um temporário ou uma cópia do antigo.
        for (const auto& [nome, conteudo] : restos) {
            EXPECT_TRUE(algumaRemocaoFalhou()) << nome;
            EXPECT_TRUE(Arquivos::ehTemporarioDe(nome, "Nomes.dat") || nome.starts_with("Nomes.dat.antigo-")) << nome;
        }
        apagarSobras();
    }

    struct stat estadoDoArquivo() const
    {
        struct stat estado {};
        ::stat(arquivo.c_str(), &estado);
        return estado;
    }
};

struct Combinacao {
    Caminho caminho;
    std::size_t tamanhoNovo;
};

void PrintTo(const Combinacao& c, std::ostream* saida)
{
    *saida << c.caminho.nome << " com " << c.tamanhoNovo << " bytes";
}

class SobCadaFalha : public Gravacao, public ::testing::WithParamInterface<Combinacao> {
protected:
    // Grava com os defeitos e confere; devolve quantas chamadas a gravação fez.
    int tentar(const std::vector<Defeito>& defeitos, const std::string& quais)
    {
        SCOPED_TRACE(quais);
        const std::string novo = novoDe(GetParam().tamanhoNovo);
        preparar(GetParam().caminho);
        const ino_t inode = estadoDoArquivo().st_ino;
        const auto falha = gravar(GetParam().caminho, novo, defeitos);
        conferir(GetParam().caminho, novo, falha, inode);
        return sistema.operacoes();
    }
};

// Para n = 1, 2... até a gravação não chegar à chamada n: só a n falha; a n e todas as seguintes; a n
// e mais uma depois dela; a enésima escrita pela metade, sozinha e com tudo o que vem depois falhando.
TEST_P(SobCadaFalha, oArquivoFicaOAntigoOuONovoEOQueSobraEhDito)
{
    preparar(GetParam().caminho);
    ASSERT_FALSE(gravar(GetParam().caminho, novoDe(GetParam().tamanhoNovo), {}));
    const int chamadas = sistema.operacoes();
    const auto escritas = std::count(sistema.chamadas().begin(), sistema.chamadas().end(), Operacao::Escrever);
    ASSERT_GT(chamadas, 10);
    apagarSobras();
    for (int n = 1; n <= chamadas; ++n) {
        const std::string aqui = "chamada " + std::to_string(n);
        const int feitas = tentar({Defeito::na(n)}, "só a " + aqui);
        tentar({Defeito::na(n).eAsSeguintes()}, "da " + aqui + " em diante");
        for (int m = n + 1; m <= feitas; ++m)
            tentar({Defeito::na(n), Defeito::na(m)}, "a " + aqui + " e a " + std::to_string(m));
    }
    for (int n = 1; n <= escritas; ++n)
        for (const Defeito& defeito : {Defeito::na(n).de(Operacao::Escrever).escrevendoAMetade(),
                                       Defeito::na(n).de(Operacao::Escrever).escrevendoAMetade().eAsSeguintes()})
            tentar({defeito}, "a escrita nº " + std::to_string(n) + " pela metade"
                                  + (defeito.persistente ? " e tudo depois" : ""));
}

INSTANTIATE_TEST_SUITE_P(
    Caminhos, SobCadaFalha,
    ::testing::Values(Combinacao{PelaRenomeacao, 100}, Combinacao{PelaRenomeacao, 200}, Combinacao{LinkFisico, 100},
                      Combinacao{LinkFisico, 200}, Combinacao{MontadoSozinho, 100}, Combinacao{MontadoSozinho, 200},
                      Combinacao{PastaSemCriar, 100}, Combinacao{PastaSemCriar, 200}, Combinacao{SemAcl, 100}),
    [](const auto& info) {
        return std::string(info.param.caminho.nome) + (info.param.tamanhoNovo < Antigo.size() ? "_encolhe" : "_cresce");
    });

// O que sobra de cada falha que importa no lugar, dito pela operação e pelo número dela (contando de 1,
// só entre as chamadas daquela operação). Na gravação no lugar com cópia: a 1ª escrita é a da cópia,
// a 2ª a do arquivo e a 3ª a da volta; o 1º descarregar é o da cópia, o 2º o da pasta, o 3º o do arquivo.
enum class Fica { Novo, Antigo, PelaMetade };

struct Desfecho {
    const char* caso;
    Caminho caminho;
    std::size_t tamanhoNovo;
    std::vector<Defeito> defeitos;
    Fica fica;
    std::optional<Operacao> falhaEm;  // a operação que a mensagem diz
};

void PrintTo(const Desfecho& d, std::ostream* saida)
{
    *saida << d.caso;
}

class NoLugar : public Gravacao, public ::testing::WithParamInterface<Desfecho> {};

TEST_P(NoLugar, cadaFalhaDeixaOQueEstaDito)
{
    const Desfecho& d = GetParam();
    if (d.caminho.deOutroDono && ::geteuid() != 0)
        GTEST_SKIP() << "dar o arquivo a outro usuário pede root";
    const std::string novo = novoDe(d.tamanhoNovo);
    preparar(d.caminho);
    const ino_t inode = estadoDoArquivo().st_ino;
    const auto falha = gravar(d.caminho, novo, d.defeitos);
    ASSERT_EQ(falha.has_value(), d.falhaEm.has_value()) << (falha ? falha->mensagem() : "gravou");
    const std::string bytes = lerBytes(arquivo);
    const auto restos = sobras();
    switch (d.fica) {
    case Fica::Novo:
        EXPECT_EQ(bytes, novo);
        EXPECT_TRUE(restos.empty());
        break;
    case Fica::Antigo:
        EXPECT_EQ(bytes, Antigo);
        EXPECT_FALSE(falha->pelaMetade);
        EXPECT_TRUE(restos.empty()) << restos.front().first;
        break;
    case Fica::PelaMetade:
        EXPECT_NE(bytes, novo);
        EXPECT_TRUE(falha->pelaMetade);
        // A cópia inteira do antigo fica ao lado, a única coisa que sobra, e a mensagem diz onde.
        ASSERT_EQ(restos.size(), d.caminho.comCopia ? 1u : 0u);
        if (d.caminho.comCopia) {
            EXPECT_EQ(restos.front().second, Antigo);
            EXPECT_EQ(falha->copiaDoAntigo, raiz / restos.front().first);
            EXPECT_TRUE(falha->mensagem().starts_with("Não foi possível gravar " + arquivo.string() + ": "))
                << falha->mensagem();
            EXPECT_TRUE(falha->mensagem().ends_with("). O arquivo pode ter ficado pela metade; o conteúdo antigo está em "
                                                    + (raiz / restos.front().first).string() + "."))
                << falha->mensagem();
        } else {
            EXPECT_TRUE(falha->mensagem().ends_with(". O arquivo pode ter ficado pela metade.")) << falha->mensagem();
        }
        break;
    }
    if (falha) {
        EXPECT_EQ(falha->operacao, d.falhaEm) << falha->mensagem();
    }
    conferir(d.caminho, novo, falha, inode);
}

using Op = Operacao;

INSTANTIATE_TEST_SUITE_P(
    Casos, NoLugar,
    ::testing::Values(
        Desfecho{"montado_sozinho_encolhe", MontadoSozinho, 100, {}, Fica::Novo, std::nullopt},
        Desfecho{"montado_sozinho_cresce", MontadoSozinho, 200, {}, Fica::Novo, std::nullopt},
        Desfecho{"montado_noutro_disco", NoutroDisco, 100, {}, Fica::Novo, std::nullopt},
        Desfecho{"pasta_sem_criar_encolhe", PastaSemCriar, 100, {}, Fica::Novo, std::nullopt},
        Desfecho{"sem_acl_cresce", SemAcl, 200, {}, Fica::Novo, std::nullopt},
        Desfecho{"de_outro_dono", DeOutroDono, 100, {}, Fica::Novo, std::nullopt},
        // Um erro do disco ao criar a cópia não é falta de permissão: sem cópia não se grava no lugar.
        Desfecho{"copia_nao_se_cria", LinkFisico, 100, {Defeito::na(1).de(Op::Criar)}, Fica::Antigo, Op::Criar},
        Desfecho{"copia_nao_se_escreve", LinkFisico, 100, {Defeito::na(1).de(Op::Escrever).comErro(ENOSPC)},
                 Fica::Antigo, Op::Escrever},
        Desfecho{"copia_nao_se_descarrega", LinkFisico, 100, {Defeito::na(1).de(Op::Descarregar)}, Fica::Antigo,
                 Op::Descarregar},
        Desfecho{"escrita_falha", LinkFisico, 200, {Defeito::na(2).de(Op::Escrever).comErro(ENOSPC)}, Fica::Antigo,
                 Op::Escrever},
        Desfecho{"escrita_pela_metade_e_a_volta_da_certo", LinkFisico, 200,
                 {Defeito::na(2).de(Op::Escrever).comErro(ENOSPC).escrevendoAMetade()}, Fica::Antigo, Op::Escrever},
        // O tamanho do antigo volta junto com os bytes: o novo, maior, não deixa rabo.
        Desfecho{"descarregar_do_arquivo_falha_com_o_novo_maior", LinkFisico, 200,
                 {Defeito::na(3).de(Op::Descarregar)}, Fica::Antigo, Op::Descarregar},
        Desfecho{"acerto_do_tamanho_falha", LinkFisico, 100, {Defeito::na(1).de(Op::Truncar)}, Fica::Antigo,
                 Op::Truncar},
        Desfecho{"escrita_e_volta_falham", LinkFisico, 100, {Defeito::na(2).de(Op::Escrever).eAsSeguintes()},
                 Fica::PelaMetade, Op::Escrever},
        Desfecho{"escrita_pela_metade_e_volta_falham", LinkFisico, 200,
                 {Defeito::na(2).de(Op::Escrever).escrevendoAMetade().eAsSeguintes()}, Fica::PelaMetade, Op::Escrever},
        Desfecho{"acerto_do_tamanho_e_volta_falham", LinkFisico, 100,
                 {Defeito::na(1).de(Op::Truncar), Defeito::na(3).de(Op::Escrever)}, Fica::PelaMetade, Op::Truncar},
        Desfecho{"descarregar_e_volta_falham", LinkFisico, 200, {Defeito::na(3).de(Op::Descarregar).eAsSeguintes()},
                 Fica::PelaMetade, Op::Descarregar},
        Desfecho{"sem_copia_escrita_e_volta_falham", PastaSemCriar, 200,
                 {Defeito::na(1).de(Op::Escrever).escrevendoAMetade().eAsSeguintes()}, Fica::PelaMetade, Op::Escrever}),
    [](const auto& info) { return info.param.caso; });

// Antes de o arquivo ser reescrito, a cópia do antigo já está inteira no disco: escrita, descarregada,
// fechada, e a pasta descarregada com o nome dela. Uma queda de energia no meio deixa o antigo ao lado.
class AntesDeReescrever : public SistemaComFalha {
public:
    fs::path pasta;
    ino_t arquivo = 0;
    std::vector<std::string> copiasVistas;

    int escrever(int descritor, const char* origem, std::size_t tamanho, off_t posicao, std::size_t& escritos) override
    {
        struct stat estado {};
        if (::fstat(descritor, &estado) == 0 && estado.st_ino == arquivo)
            for (const auto& entrada : fs::directory_iterator(pasta))
                if (entrada.path().filename().string().starts_with("Nomes.dat.antigo-"))
                    copiasVistas.push_back(lerBytes(entrada.path()));
        return SistemaComFalha::escrever(descritor, origem, tamanho, posicao, escritos);
    }
};

TEST_F(Gravacao, aCopiaDoAntigoEstaNoDiscoAntesDeOArquivoSerReescrito)
{
    for (const std::size_t tamanho : {std::size_t{100}, std::size_t{200}}) {
        SCOPED_TRACE(tamanho);
        preparar(LinkFisico);
        AntesDeReescrever observado;
        observado.pasta = raiz;
        observado.arquivo = estadoDoArquivo().st_ino;
        observado.falhar({});
        ASSERT_FALSE(Arquivos::substituirArquivo(arquivo, novoDe(tamanho), Arquivos::SoDoDono, observado));
        EXPECT_EQ(observado.copiasVistas, std::vector<std::string>{Antigo});
        EXPECT_EQ(lerBytes(arquivo), novoDe(tamanho));
        EXPECT_TRUE(sobras().empty());

        const auto& chamadas = observado.chamadas();
        std::vector<Operacao> passos(std::find(chamadas.begin(), chamadas.end(), Operacao::Criar), chamadas.end());
        std::vector<Operacao> esperados{Operacao::Criar,   Operacao::Escrever, Operacao::Descarregar,
                                        Operacao::Fechar,  Operacao::Descarregar, Operacao::Escrever};
        if (tamanho < Antigo.size())
            esperados.push_back(Operacao::Truncar);
        esperados.insert(esperados.end(), {Operacao::Descarregar, Operacao::Remover});
        ASSERT_GE(passos.size(), esperados.size());
        passos.resize(esperados.size());
        EXPECT_EQ(passos, esperados);
        EXPECT_EQ(observado.pastasDescarregadas(), 1);
    }
}

// Um temporário com o nome que esta gravação tiraria (de outra cópia do jogo com o mesmo número de
// processo, noutro contêiner) não é reaproveitado nem apagado: a gravação tira o nome seguinte.
class NomesCriados : public SistemaComFalha {
public:
    std::vector<std::string> nomes;

    int criar(int pasta, const std::string& nome, mode_t modo, int& descritor) override
    {
        nomes.push_back(nome);
        return SistemaComFalha::criar(pasta, nome, modo, descritor);
    }
};

TEST_F(Gravacao, temporarioDeOutraGravacaoComOMesmoNomeFicaComoEstava)
{
    preparar(PelaRenomeacao);
    NomesCriados criados;
    ASSERT_FALSE(Arquivos::substituirArquivo(arquivo, "primeiro", Arquivos::SoDoDono, criados));
    ASSERT_EQ(criados.nomes.size(), 1u);
    const std::string usado = criados.nomes.front();
    const std::string prefixo = usado.substr(0, usado.rfind('-') + 1);
    const int numero = std::stoi(usado.substr(prefixo.size()));
    for (int seguinte = numero + 1; seguinte <= numero + 3; ++seguinte)
        gravarBytes(raiz / (prefixo + std::to_string(seguinte)), "de outra gravação");

    criados.nomes.clear();
    ASSERT_FALSE(Arquivos::substituirArquivo(arquivo, "segundo", Arquivos::SoDoDono, criados));
    EXPECT_EQ(lerBytes(arquivo), "segundo");
    EXPECT_EQ(criados.nomes.size(), 4u);
    for (int seguinte = numero + 1; seguinte <= numero + 3; ++seguinte)
        EXPECT_EQ(lerBytes(raiz / (prefixo + std::to_string(seguinte))), "de outra gravação") << seguinte;
}

// Outro programa encurta o arquivo entre a consulta do tamanho e a leitura do antigo, na gravação no
// lugar: a falha diz que o arquivo mudou, e nada mais se grava nele.
class EncurtadoAoLer : public SistemaComFalha {
public:
    fs::path arquivo;

    int ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos) override
    {
        fs::resize_file(arquivo, 10);
        return SistemaComFalha::ler(descritor, destino, tamanho, posicao, lidos);
    }
};

TEST_F(Gravacao, arquivoQueEncolheDuranteAGravacaoNoLugarNaoEhReescrito)
{
    preparar(LinkFisico);
    EncurtadoAoLer encurtado;
    encurtado.arquivo = arquivo;
    const auto falha = Arquivos::substituirArquivo(arquivo, novoDe(200), Arquivos::SoDoDono, encurtado);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->mensagem(),
              "Não foi possível gravar " + arquivo.string() + ": o arquivo mudou de tamanho durante a leitura.");
    EXPECT_EQ(lerBytes(arquivo), Antigo.substr(0, 10));
    EXPECT_TRUE(sobras().empty());
}

// Um arquivo montado sozinho de verdade (bind mount, num namespace à parte): o rename responde EBUSY, e
// o arquivo montado é gravado no lugar e segue montado; o de baixo, que ele cobre, fica como estava.
TEST_F(Gravacao, arquivoMontadoSozinhoDeVerdadeEhGravadoNoLugar)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "montar um arquivo pede root";
    const fs::path guardado = raiz / "guardado.dat";
    gravarBytes(guardado, Antigo);
    gravarBytes(arquivo, "o de baixo");
    const std::string resposta = emOutroProcesso([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount(guardado.c_str(), arquivo.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return "não montou o arquivo";
        if (const auto falha = Arquivos::substituirArquivo(arquivo, novoDe(100), Arquivos::SoDoDono))
            return falha->mensagem();
        struct stat montado {}, original {};
        if (::stat(arquivo.c_str(), &montado) != 0 || ::stat(guardado.c_str(), &original) != 0
            || montado.st_ino != original.st_ino)
            return "o arquivo deixou de ser o montado";
        return lerBytes(arquivo);
    });
    EXPECT_EQ(resposta, novoDe(100));
    EXPECT_EQ(lerBytes(arquivo), "o de baixo");
    EXPECT_EQ(sobras(), (std::vector<std::pair<std::string, std::string>>{{"guardado.dat", novoDe(100)}}));
}

}
