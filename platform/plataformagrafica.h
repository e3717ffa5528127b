// Por onde o Qt abre as janelas quando a sessão oferece duas plataformas: Wayland e, ao lado, o Xwayland.
#pragma once

#include <functional>
#include <optional>
#include <string>

// A variável de ambiente pelo nome, ou nada quando não existe.
using LeitorDeVariavel = std::function<std::optional<std::string>(const char* nome)>;

// A plataforma do Qt a pedir, ou nada para a escolha do próprio Qt. Numa sessão GNOME com Wayland o
// mutter não desenha moldura para clientes Wayland (a do Qt tem maximizar); no Plasma com Wayland o kwin
// desenha a sua, com maximizar, para a janela maximizada; nenhum dos dois deixa um cliente Wayland ficar
// fora da barra de tarefas. Pelo Xwayland os dois seguem as dicas do X11: "xcb" quando há DISPLAY. Quem
// já escolheu com QT_QPA_PLATFORM fica com a sua escolha.
std::optional<std::string> plataformaGraficaPreferida(const LeitorDeVariavel& variavel);

// Antes do QApplication: põe a preferida em QT_QPA_PLATFORM.
void escolherPlataformaGrafica();
