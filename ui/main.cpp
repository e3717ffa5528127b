// O programa começa pela janela de abertura; não há outro procedimento de partida.
#include "platform/aleatorio.h"
#include "platform/anunciador.h"
#include "platform/areadetrabalho.h"
#include "platform/bipe.h"
#include "platform/caixademensagem.h"
#include "platform/escala.h"
#include "platform/fimporsinal.h"
#include "platform/pastadoprograma.h"
#include "platform/plataformagrafica.h"
#include "platform/pluginsdoqt.h"
#include "platform/temporeal.h"
#include "platform/umbipeportecla.h"
#include "ui/aparencia.h"
#include "ui/comeco.h"
#include "ui/figuras.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/titulo.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs("Zelvo: não há tela disponível (DISPLAY vazio); abra o jogo numa sessão gráfica.\n", stderr);
        return 1;
    }
    escolherPlataformaGrafica();
    const auto programa = caminhoDoPrograma();
    if (programa)
        semPluginsDaPastaDoPrograma(programa->parent_path());
    QApplication app(argc, argv);
    tirarPastaDoProgramaDosPlugins();
    // No Wayland é o nome da entrada do menu que dá à janela o ícone e o grupo na barra.
    QGuiApplication::setDesktopFileName("zelvo");
    aplicarAparencia(app);
    QApplication::setWindowIcon(Figuras::icone());
    // Antes da primeira janela, mesmo a de um aviso: todas na escala inteira da tela.
    const auto areaDeTrabalho = areaDeTrabalhoDoSistema();
    escalarParaATela(Form2::Leiaute, areaDeTrabalho->molduraPrevista());

    TempoReal tempo;
    Aleatorio aleatorio;
    BipeDoSistema sino(tempo);
    UmBipePorTecla bipe(sino);
    if (!programa) {
        mostrarMensagem(nullptr, Gravidade::Erro, TituloDasJanelas,
                        "Não foi possível achar a pasta do programa: não há /proc, e o sistema não deu o "
                        "caminho completo com que o jogo foi aberto. Abra-o pelo caminho completo "
                        "(por exemplo, /usr/games/zelvo).");
        return 1;
    }
    const auto arquivos = conferirOComeco(*programa);
    if (!arquivos)
        return 1;
    Anunciador anunciador;
    const Ambiente ambiente{tempo,           aleatorio,          bipe, *areaDeTrabalho, anunciador, arquivos->nomes,
                            arquivos->palavras, arquivos->palavrasInstaladas};

    Form1 abertura(ambiente);
    abertura.Load();
    areaDeTrabalho->mostrarSemBordaForaDaBarra(abertura);
    // O sistema pede o fim (saída da sessão, kill): é como fechar a janela, sem gravar nada.
    const FimPorSinal fim([] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    return app.exec();
}
