// As preferências do Orca em $XDG_DATA_HOME/orca (ou ~/.local/share/orca), lidas sem nunca as gravar.
#include "platform/ritmodoorca.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int VelocidadePadrao = 50;
// O caminho do Orca ao espeak-ng: ele manda ao speech-dispatcher 2·velocidade − 98, e o módulo do
// espeak-ng o leva à escala dele com os mínimo, normal e máximo do Debian (80, 170 e 449 ppm).
constexpr int MinimaDoModulo = 80;
constexpr int NormalDoModulo = 170;
constexpr int MaximaDoModulo = 449;
// Preferências maiores que isto não são do Orca.
constexpr qint64 MaiorArquivo = 1 << 20;

int palavrasPorMinuto(int velocidade)
{
    const int doDispatcher = 2 * std::clamp(velocidade, 0, 99) - 98;
    if (doDispatcher < 0)
        return NormalDoModulo + (NormalDoModulo - MinimaDoModulo) * doDispatcher / 100;
    return NormalDoModulo + (MaximaDoModulo - NormalDoModulo) * doDispatcher / 100;
}

}

double ritmoDaVelocidadeDoOrca(int velocidade)
{
    return static_cast<double>(palavrasPorMinuto(velocidade)) / palavrasPorMinuto(VelocidadePadrao);
}

int velocidadeDasPreferencias(const QByteArray& preferencias)
{
    const QJsonObject raiz = QJsonDocument::fromJson(preferencias).object();
    const QJsonArray ativo = raiz.value("general").toObject().value("activeProfile").toArray();
    const QString perfil = ativo.size() == 2 && ativo.at(1).isString() ? ativo.at(1).toString() : "default";
    const QJsonValue velocidade = raiz.value("profiles")
                                      .toObject()
                                      .value(perfil)
                                      .toObject()
                                      .value("voices")
                                      .toObject()
                                      .value("default")
                                      .toObject()
                                      .value("rate");
    return velocidade.isDouble() ? static_cast<int>(velocidade.toDouble()) : VelocidadePadrao;
}

RitmoDoOrca::RitmoDoOrca()
    : caminho_(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orca/user-settings.conf")
{
}

double RitmoDoOrca::ritmo()
{
    const QFileInfo arquivo(caminho_);
    const QDateTime mudouEm = arquivo.exists() ? arquivo.lastModified() : QDateTime();
    if (mudouEm == lidoEm_)
        return ritmo_;
    lidoEm_ = mudouEm;
    QFile preferencias(caminho_);
    if (!mudouEm.isValid() || arquivo.size() > MaiorArquivo || !preferencias.open(QIODevice::ReadOnly))
        ritmo_ = 1;
    else
        ritmo_ = ritmoDaVelocidadeDoOrca(velocidadeDasPreferencias(preferencias.readAll()));
    return ritmo_;
}
