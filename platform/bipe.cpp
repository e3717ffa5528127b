// Cada bipe vai a uma linha só do sino, que fala com o servidor de som; a linha da interface só entrega o
// pedido e, se o servidor não responde a tempo, toca o bipe do X. Um servidor parado (SIGSTOP) prendia a
// linha da interface 30 s a cada tecla recusada.
#include "platform/bipe.h"

#include "platform/fontedetempo.h"
#include "platform/sinodotema.h"

#include <QApplication>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// O fim do programa espera a linha do sino livre fechar a conexão só isto.
constexpr std::chrono::milliseconds EsperaPeloFim{100};

}

struct BipeDoSistema::Linha {
    std::mutex trava;
    std::condition_variable mudou;
    std::unique_ptr<SomDoSino> som;
    std::function<void()> bipeDoX;
    // Na linha da interface; nulo quando o bipe sai de cena, e então nada mais lhe é entregue.
    QObject* receptor = nullptr;
    // Um sino entregue à linha e ainda sem resposta do servidor; um de cada vez, sem fila.
    bool pedido = false;
    // A espera pelo servidor acabou e o bipe do X já tocou no lugar dele.
    bool atrasado = false;
    bool parar = false;
    bool terminou = false;
    std::thread linha;

    void rodar();
};

// A conexão abre no primeiro sino e serve aos seguintes; um sino recusado a fecha, e o seguinte abre outra,
// de modo que um servidor reiniciado volta a tocar.
void BipeDoSistema::Linha::rodar()
{
    bool aberto = false;
    std::unique_lock<std::mutex> travada(trava);
    for (;;) {
        mudou.wait(travada, [this] { return pedido || parar; });
        if (parar)
            break;
        travada.unlock();
        if (!aberto)
            aberto = som->abrir();
        const bool tocou = aberto && som->tocar();
        if (aberto && !tocou) {
            som->fechar();
            aberto = false;
        }
        travada.lock();
        pedido = false;
        if (!tocou && !atrasado && receptor)
            QMetaObject::invokeMethod(receptor, [bipe = bipeDoX] { bipe(); }, Qt::QueuedConnection);
        mudou.notify_all();
    }
    travada.unlock();
    if (aberto)
        som->fechar();
    travada.lock();
    terminou = true;
    mudou.notify_all();
}

BipeDoSistema::BipeDoSistema(FonteDeTempo& tempo)
    : BipeDoSistema(tempo, std::make_unique<SinoDoTema>(), [] { QApplication::beep(); })
{
}

BipeDoSistema::BipeDoSistema(FonteDeTempo& tempo, std::unique_ptr<SomDoSino> som, std::function<void()> bipeDoX)
    : linha_(std::make_shared<Linha>()), receptor_(std::make_unique<QObject>()),
      esperaPeloServidor_(tempo.novoTemporizador())
{
    linha_->som = std::move(som);
    linha_->bipeDoX = std::move(bipeDoX);
    linha_->receptor = receptor_.get();
    // A linha guarda o seu estado consigo: se fica presa no servidor depois do fim, nada some debaixo dela.
    linha_->linha = std::thread([linha = linha_] { linha->rodar(); });
    esperaPeloServidor_->setInterval(static_cast<int>(EsperaPeloServidor.count()));
    esperaPeloServidor_->aoTique = [this] {
        esperaPeloServidor_->setEnabled(false);
        std::unique_lock<std::mutex> travada(linha_->trava);
        if (!linha_->pedido || linha_->atrasado)
            return;
        linha_->atrasado = true;
        travada.unlock();
        linha_->bipeDoX();
    };
}

BipeDoSistema::~BipeDoSistema()
{
    bool terminou = false;
    {
        std::unique_lock<std::mutex> travada(linha_->trava);
        linha_->receptor = nullptr;
        linha_->parar = true;
        linha_->mudou.notify_all();
        // Presa num sino, a linha não tem por que ser esperada; livre, só fecha a conexão.
        terminou = !linha_->pedido
                   && linha_->mudou.wait_for(travada, EsperaPeloFim, [this] { return linha_->terminou; });
    }
    if (terminou)
        linha_->linha.join();
    else
        linha_->linha.detach();
}

// Com um sino ainda sem resposta, este cai; se o servidor já passou da espera, vai o bipe do X na hora.
void BipeDoSistema::tocar()
{
    std::unique_lock<std::mutex> travada(linha_->trava);
    if (linha_->pedido) {
        const bool atrasado = linha_->atrasado;
        travada.unlock();
        if (atrasado)
            linha_->bipeDoX();
        return;
    }
    linha_->pedido = true;
    linha_->atrasado = false;
    linha_->mudou.notify_all();
    travada.unlock();
    esperaPeloServidor_->setEnabled(true);
}

bool BipeDoSistema::esperarLivre(std::chrono::milliseconds prazo)
{
    std::unique_lock<std::mutex> travada(linha_->trava);
    return linha_->mudou.wait_for(travada, prazo, [this] { return !linha_->pedido; });
}
