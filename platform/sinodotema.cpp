// O bipe do X é mudo no Wayland e na maioria das sessões X simples: o que se ouve em todo desktop é o sino
// do tema de sons pelo servidor de som, pela libcanberra. Cada chamada pode esperar o servidor (até os 30 s
// do PulseAudio, se ele está parado): só a linha do sino as faz.
#include "platform/sinodotema.h"

#include <canberra.h>

SinoDoTema::~SinoDoTema()
{
    fechar();
}

bool SinoDoTema::abrir()
{
    fechar();
    if (ca_context_create(&contexto_) != CA_SUCCESS) {
        contexto_ = nullptr;
        return false;
    }
    ca_context_change_props(contexto_, CA_PROP_APPLICATION_NAME, "Zelvo", CA_PROP_APPLICATION_ID,
                            "io.github.zelvo.Zelvo", CA_PROP_APPLICATION_ICON_NAME, "zelvo", nullptr);
    if (ca_context_open(contexto_) == CA_SUCCESS)
        return true;
    fechar();
    return false;
}

// "bell-window-system" é o sino que os desktops tocam no lugar do bipe do X; o tema freedesktop, que não o
// tem, cai no "bell". Em cache no servidor, os bipes seguintes não reenviam o arquivo. O ca_context_play
// não espera o sino acabar.
bool SinoDoTema::tocar()
{
    return contexto_
           && ca_context_play(contexto_, 0, CA_PROP_EVENT_ID, "bell-window-system", CA_PROP_EVENT_DESCRIPTION,
                              "Tecla recusada", CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr)
                  == CA_SUCCESS;
}

void SinoDoTema::fechar()
{
    if (contexto_)
        ca_context_destroy(contexto_);
    contexto_ = nullptr;
}
