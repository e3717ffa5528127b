// X11: as dicas ao gerenciador de janelas (Motif e EWMH) postas na janela nativa antes de mapeá-la.
#pragma once

#include "platform/areadetrabalho.h"

#include <cstdint>
#include <optional>

struct xcb_connection_t;

class AreaDeTrabalhoX11 : public AreaDeTrabalho {
public:
    // A conexão é a do próprio Qt, para que as dicas cheguem ao servidor na ordem dos pedidos dele.
    explicit AreaDeTrabalhoX11(xcb_connection_t& conexao);

    void mostrarFixaMaximizada(QWidget& janela) override;
    void mostrarSemBordaForaDaBarra(QWidget& janela) override;
    QMargins molduraPrevista() override;

private:
    std::uint32_t atomo(const char* nome) const;
    bool haGerenciadorDeJanelas(std::uint32_t janela) const;
    void porDicasDaMolduraFixa(std::uint32_t janela) const;
    bool gerenciadorSuporta(std::uint32_t raiz, const char* nome) const;
    QMargins perguntarAMoldura() const;
    void porNaAreaUtilPrevista(QWidget& janela);

    xcb_connection_t& conexao_;
    // Perguntada uma vez: para a escala, no início, e para pôr a janela do jogo no lugar.
    std::optional<QMargins> molduraPrevista_;
};
