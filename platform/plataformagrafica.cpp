// A escolha entre Wayland e Xwayland pelas variáveis da sessão.
#include "platform/plataformagrafica.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>

namespace {

// A variable set to an empty string counts as unset, so an empty QT_QPA_PLATFORM doesn't block the
// choice.
bool preenchida(const std::optional<std::string>& valor) { return valor && !valor->empty(); }

// XDG_CURRENT_DESKTOP é uma lista separada por dois-pontos ("ubuntu:GNOME", "GNOME-Classic:GNOME"); o
// Plasma se diz "KDE".
bool sessaoGnomeOuKde(const std::optional<std::string>& desktops)
{
    if (!desktops)
        return false;
    // Whole entries are compared, ignoring case: "ubuntu:GNOME" matches on its second entry, while
    // "GNOME-Classic" alone doesn't match.
    for (const QByteArray& nome : QByteArray::fromStdString(*desktops).split(':'))
        if (nome.compare("GNOME", Qt::CaseInsensitive) == 0 || nome.compare("KDE", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}

std::optional<std::string> plataformaGraficaPreferida(const LeitorDeVariavel& variavel)
{
    if (preenchida(variavel("QT_QPA_PLATFORM")))
        return std::nullopt;
    // Both displays must be offered: without DISPLAY there is no X server for "xcb" to connect to,
    // and without WAYLAND_DISPLAY Qt keeps its own choice.
    if (sessaoGnomeOuKde(variavel("XDG_CURRENT_DESKTOP")) && preenchida(variavel("WAYLAND_DISPLAY"))
        && preenchida(variavel("DISPLAY")))
        return "xcb";
    return std::nullopt;
}

void escolherPlataformaGrafica()
{
    const auto preferida = plataformaGraficaPreferida([](const char* nome) -> std::optional<std::string> {
        const char* valor = std::getenv(nome);
        return valor ? std::optional<std::string>(valor) : std::nullopt;
    });
    // Reached with a value only when QT_QPA_PLATFORM was unset or empty, so a platform the user
    // chose is never overwritten.
    if (preferida)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*preferida));
}
