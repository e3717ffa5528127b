// O programa começa pela janela de abertura; não há outro procedimento de partida.
#include "data/lugardosarquivos.h"
#include "platform/aleatorio.h"
#include "platform/anunciador.h"
#include "platform/bipe.h"
#include "platform/pastadoprograma.h"
#include "platform/temporeal.h"
#include "ui/aparencia.h"
#include "ui/form1.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs("Zelvo: não há tela disponível (DISPLAY vazio); abra o jogo numa sessão gráfica.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    aplicarAparencia(app);

    TempoReal tempo;
    Aleatorio aleatorio;
    Bipe bipe;
    const Arquivos::LugarDosArquivos arquivos =
        Arquivos::lugarDosArquivos(pastaDoPrograma(argv[0]), Arquivos::sondasDoSistema());
    Arquivos::criarPastaQueFalta(arquivos.nomes.parent_path());
    Anunciador anunciador;
    const Ambiente ambiente{tempo, aleatorio, bipe, anunciador, arquivos.nomes, arquivos.palavras};

    Form1 abertura(ambiente);
    abertura.Load();
    // Sem moldura, nenhum gerenciador de janelas a maximiza: ela mesma toma a tela.
    abertura.setGeometry(abertura.screen()->geometry());
    abertura.showMaximized();
    return app.exec();
}
