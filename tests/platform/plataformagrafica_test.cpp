// A escolha entre Wayland e Xwayland pelas variáveis da sessão.
#include "platform/plataformagrafica.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct Caso {
    std::map<std::string, std::string> variaveis;
    std::optional<std::string> esperada;
};

class PlataformaGrafica : public ::testing::TestWithParam<Caso> {};

TEST_P(PlataformaGrafica, xcbSoNumGnomeOuPlasmaComWaylandEXwaylandSemEscolhaDoUsuario)
{
    const Caso& caso = GetParam();
    const auto variavel = [&](const char* nome) -> std::optional<std::string> {
        const auto achada = caso.variaveis.find(nome);
        return achada == caso.variaveis.end() ? std::nullopt : std::optional<std::string>(achada->second);
    };
    EXPECT_EQ(plataformaGraficaPreferida(variavel), caso.esperada);
}

const std::map<std::string, std::string> Gnome = {
    {"XDG_CURRENT_DESKTOP", "GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};

std::map<std::string, std::string> gnomeCom(const std::string& nome, const std::string& valor)
{
    auto variaveis = Gnome;
    variaveis[nome] = valor;
    return variaveis;
}

std::map<std::string, std::string> gnomeSem(const std::string& nome)
{
    auto variaveis = Gnome;
    variaveis.erase(nome);
    return variaveis;
}

INSTANTIATE_TEST_SUITE_P(
    Sessoes, PlataformaGrafica,
    ::testing::Values(Caso{Gnome, "xcb"}, Caso{gnomeCom("XDG_CURRENT_DESKTOP", "ubuntu:GNOME"), "xcb"},
                      Caso{gnomeCom("XDG_CURRENT_DESKTOP", "GNOME-Classic:gnome"), "xcb"},
                      // O Plasma.
                      Caso{gnomeCom("XDG_CURRENT_DESKTOP", "KDE"), "xcb"},
                      Caso{gnomeCom("XDG_CURRENT_DESKTOP", "KDE-Plasma"), std::nullopt},
                      // Uma sessão que não é do GNOME, ou só parecida no nome.
                      Caso{gnomeCom("XDG_CURRENT_DESKTOP", "sway"), std::nullopt},
                      Caso{gnomeCom("XDG_CURRENT_DESKTOP", "GNOME-Flashback"), std::nullopt},
                      Caso{gnomeSem("XDG_CURRENT_DESKTOP"), std::nullopt},
                      // Sem Xwayland não há para onde ir; sem Wayland a sessão já é X11.
                      Caso{gnomeSem("DISPLAY"), std::nullopt}, Caso{gnomeCom("DISPLAY", ""), std::nullopt},
                      Caso{gnomeSem("WAYLAND_DISPLAY"), std::nullopt},
                      // A escolha de quem abre o jogo vale, mesmo a de Wayland.
                      Caso{gnomeCom("QT_QPA_PLATFORM", "wayland"), std::nullopt},
                      Caso{gnomeCom("QT_QPA_PLATFORM", ""), "xcb"}));

}
