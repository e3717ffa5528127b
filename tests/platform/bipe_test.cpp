// O bipe nunca espera o servidor de som: um servidor preso, ausente ou que recusa o sino dá o bipe do X, e
// quem toca segue na hora. O servidor de mentira roda na linha do sino, de verdade; o tempo da espera é virtual.
#include "platform/bipe.h"
#include "tempovirtual.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Prazo generoso para o que outra linha faz; nenhum teste conta com ele para passar.
constexpr auto Prazo = 10s;

// O que o servidor de mentira viu; dura mais que o bipe, pois uma linha presa fica para trás dele.
struct Servidor {
    std::mutex trava;
    std::condition_variable mudou;
    int aberturas = 0, toques = 0, fechamentos = 0;
    bool noAr = true, aceita = true, prende = false, tocando = false;

    template <class Condicao> bool esperar(Condicao condicao)
    {
        std::unique_lock<std::mutex> travada(trava);
        return mudou.wait_for(travada, Prazo, condicao);
    }
    void soltar()
    {
        const std::lock_guard<std::mutex> travada(trava);
        prende = false;
        mudou.notify_all();
    }
};

class SomDeMentira : public SomDoSino {
public:
    explicit SomDeMentira(std::shared_ptr<Servidor> servidor) : s_(std::move(servidor)) {}
    bool abrir() override
    {
        const std::lock_guard<std::mutex> travada(s_->trava);
        ++s_->aberturas;
        s_->mudou.notify_all();
        return s_->noAr;
    }
    bool tocar() override
    {
        std::unique_lock<std::mutex> travada(s_->trava);
        ++s_->toques;
        s_->tocando = true;
        s_->mudou.notify_all();
        s_->mudou.wait(travada, [this] { return !s_->prende; });
        s_->tocando = false;
        s_->mudou.notify_all();
        return s_->aceita;
    }
    void fechar() override
    {
        const std::lock_guard<std::mutex> travada(s_->trava);
        ++s_->fechamentos;
        s_->mudou.notify_all();
    }

private:
    std::shared_ptr<Servidor> s_;
};

class BipeDoSistemaTest : public ::testing::Test {
protected:
    std::unique_ptr<BipeDoSistema> novoBipe()
    {
        return std::make_unique<BipeDoSistema>(tempo, std::make_unique<SomDeMentira>(servidor), [this] { ++bipesDoX; });
    }
    // O bipe do X que a linha do sino pede chega pelo laço de eventos.
    void esperarBipesDoX(int quantos)
    {
        QTimer limite;
        limite.start(Prazo);
        while (bipesDoX < quantos && limite.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    TempoVirtual tempo;
    std::shared_ptr<Servidor> servidor = std::make_shared<Servidor>();
    int bipesDoX = 0;
};

TEST_F(BipeDoSistemaTest, umServidorPresoNaoPrendeQuemTocaEOBipeDoXVemDepoisDaEspera)
{
    auto bipe = novoBipe();
    servidor->prende = true;
    bipe->tocar();
    ASSERT_TRUE(servidor->esperar([this] { return servidor->tocando; }));
    // Aqui, com o servidor preso no sino, quem tocou já voltou.
    tempo.avancar(0.149);
    EXPECT_EQ(bipesDoX, 0);
    tempo.avancar(0.001);
    EXPECT_EQ(bipesDoX, 1);
    // Com o servidor ainda preso, cada tecla recusada dá o bipe do X na hora, e nenhum sino fica na fila.
    bipe->tocar();
    bipe->tocar();
    EXPECT_EQ(bipesDoX, 3);
    servidor->soltar();
    ASSERT_TRUE(bipe->esperarLivre(Prazo));
    EXPECT_EQ(servidor->toques, 1);
    // Solto, o servidor volta a tocar o sino, sem bipe do X.
    bipe->tocar();
    ASSERT_TRUE(servidor->esperar([this] { return servidor->toques == 2; }));
    ASSERT_TRUE(bipe->esperarLivre(Prazo));
    tempo.avancar(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(bipesDoX, 3);
}

TEST_F(BipeDoSistemaTest, umSinoAindaSemRespostaFazCairOSeguinteSemBipeDoX)
{
    auto bipe = novoBipe();
    servidor->prende = true;
    bipe->tocar();
    ASSERT_TRUE(servidor->esperar([this] { return servidor->tocando; }));
    bipe->tocar();
    servidor->soltar();
    ASSERT_TRUE(bipe->esperarLivre(Prazo));
    tempo.avancar(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(servidor->toques, 1);
    EXPECT_EQ(bipesDoX, 0);
}

TEST_F(BipeDoSistemaTest, aConexaoComOServidorAbreUmaVezSoEFechaNoFim)
{
    auto bipe = novoBipe();
    for (int i = 0; i < 3; ++i) {
        bipe->tocar();
        ASSERT_TRUE(servidor->esperar([this, i] { return servidor->toques == i + 1; }));
        ASSERT_TRUE(bipe->esperarLivre(Prazo));
    }
    tempo.avancar(1);
    bipe.reset();
    EXPECT_EQ(servidor->aberturas, 1);
    EXPECT_EQ(servidor->fechamentos, 1);
    EXPECT_EQ(bipesDoX, 0);
}

// Um servidor ausente, ou que recusa o sino: o bipe do X vem na hora, sem esperar o prazo, e o sino seguinte
// abre outra conexão, e acha o servidor que voltou.
struct Falha {
    const char* nome;
    bool Servidor::*emFalta;
    int toquesNaFalha;
};

class ServidorQueFalha : public BipeDoSistemaTest, public ::testing::WithParamInterface<Falha> {};

TEST_P(ServidorQueFalha, daOBipeDoXNaHoraEOSinoSeguinteAbreOutraConexao)
{
    const Falha& falha = GetParam();
    auto bipe = novoBipe();
    (*servidor).*falha.emFalta = false;
    bipe->tocar();
    esperarBipesDoX(1);
    EXPECT_EQ(bipesDoX, 1);
    EXPECT_EQ(servidor->toques, falha.toquesNaFalha);
    {
        const std::lock_guard<std::mutex> travada(servidor->trava);
        (*servidor).*falha.emFalta = true;
    }
    bipe->tocar();
    ASSERT_TRUE(servidor->esperar([&] { return servidor->toques == falha.toquesNaFalha + 1; }));
    ASSERT_TRUE(bipe->esperarLivre(Prazo));
    tempo.avancar(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(bipesDoX, 1);
    EXPECT_EQ(servidor->aberturas, 2);
}

INSTANTIATE_TEST_SUITE_P(AusenteOuRecusando, ServidorQueFalha,
                         ::testing::Values(Falha{"semServidor", &Servidor::noAr, 0},
                                           Falha{"sinoRecusado", &Servidor::aceita, 1}),
                         [](const ::testing::TestParamInfo<Falha>& caso) { return std::string(caso.param.nome); });

TEST_F(BipeDoSistemaTest, oFimDoProgramaNaoEsperaUmServidorPreso)
{
    auto bipe = novoBipe();
    servidor->prende = true;
    bipe->tocar();
    ASSERT_TRUE(servidor->esperar([this] { return servidor->tocando; }));
    // Se o fim esperasse o servidor, só o vigia o soltaria, e o teste veria isso.
    std::mutex trava;
    std::condition_variable fim;
    bool destruido = false, soltoPeloVigia = false;
    std::thread vigia([&] {
        std::unique_lock<std::mutex> travada(trava);
        if (!fim.wait_for(travada, Prazo, [&] { return destruido; })) {
            soltoPeloVigia = true;
            servidor->soltar();
        }
    });
    bipe.reset();
    {
        const std::lock_guard<std::mutex> travada(trava);
        destruido = true;
    }
    fim.notify_all();
    vigia.join();
    EXPECT_FALSE(soltoPeloVigia);
    // A linha que ficou para trás termina quando o servidor responde, e fecha a conexão.
    servidor->soltar();
    EXPECT_TRUE(servidor->esperar([this] { return servidor->fechamentos == 1; }));
}

}
