// A lista de onde o Qt carrega plugins, sem a pasta do programa, desde antes do primeiro.
#include "platform/pluginsdoqt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <optional>
#include <string>

// O QCoreApplication, ao nascer, junta a pasta do programa à lista de antes dele e repete o que se tirou
// dela à mão; um setLibraryPaths sem a pasta não a tira, porque ela ainda não estava lá. Então ela entra
// antes, pelo QT_PLUGIN_PATH, é tirada, e a variável volta a ser a do jogador: ao nascer, o Qt repete a
// retirada, e a pasta fica de fora desde o plugin da tela.
void semPluginsDaPastaDoPrograma(const std::filesystem::path& pastaDoPrograma)
{
    const char* antes = std::getenv("QT_PLUGIN_PATH");
    const std::optional<std::string> doJogador = antes ? std::optional<std::string>(antes) : std::nullopt;
    ::setenv("QT_PLUGIN_PATH", pastaDoPrograma.c_str(), 1);
    const QStringList lista = QCoreApplication::libraryPaths();
    if (doJogador)
        ::setenv("QT_PLUGIN_PATH", doJogador->c_str(), 1);
    else
        ::unsetenv("QT_PLUGIN_PATH");
    QStringList semAPasta = lista;
    semAPasta.removeAll(QDir(QFile::decodeName(pastaDoPrograma.c_str())).canonicalPath());
    QCoreApplication::setLibraryPaths(semAPasta);
}

void tirarPastaDoProgramaDosPlugins()
{
    QStringList lista = QCoreApplication::libraryPaths();
    if (lista.removeAll(QDir(QCoreApplication::applicationDirPath()).canonicalPath()) > 0)
        QCoreApplication::setLibraryPaths(lista);
}
