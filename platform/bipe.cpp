// O bipe do X é mudo no Wayland e na maioria das sessões X simples: o que se ouve em todo desktop é o sino
// do tema de sons pelo servidor de som (PulseAudio ou PipeWire), pela libcanberra.
#include "platform/bipe.h"

#include <QApplication>
#include <canberra.h>

BipeDoSistema::BipeDoSistema() = default;

// Aberto no primeiro bipe, e só uma vez: a partida do jogo não espera a conexão ao servidor de som, e sem
// servidor a abertura falha em poucos milissegundos e daí em diante cada bipe vai direto ao do X.
void BipeDoSistema::abrirContexto()
{
    tentouAbrir_ = true;
    ca_context* contexto = nullptr;
    if (ca_context_create(&contexto) != CA_SUCCESS)
        return;
    contexto_.reset(contexto);
    ca_context_change_props(contexto, CA_PROP_APPLICATION_NAME, "Zelvo", CA_PROP_APPLICATION_ID,
                            "io.github.zelvo.Zelvo", CA_PROP_APPLICATION_ICON_NAME, "zelvo", nullptr);
    if (ca_context_open(contexto) != CA_SUCCESS)
        contexto_.reset();
}

BipeDoSistema::~BipeDoSistema() = default;

void BipeDoSistema::FecharContexto::operator()(ca_context* contexto) const
{
    ca_context_destroy(contexto);
}

void BipeDoSistema::tocar()
{
    if (!tentouAbrir_)
        abrirContexto();
    // O ca_context_play só entrega o som ao servidor e volta: o jogo não espera o sino acabar.
    // "bell-window-system" é o sino que os desktops tocam no lugar do bipe do X; o tema freedesktop,
    // que não o tem, cai no "bell". Em cache no servidor, os bipes seguintes não reenviam o arquivo.
    if (contexto_ && ca_context_play(contexto_.get(), 0, CA_PROP_EVENT_ID, "bell-window-system",
                                     CA_PROP_EVENT_DESCRIPTION, "Tecla recusada", CA_PROP_CANBERRA_CACHE_CONTROL,
                                     "volatile", nullptr) == CA_SUCCESS)
        return;
    QApplication::beep();
}
