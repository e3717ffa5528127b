// O sino do tema de sons pela libcanberra, no servidor de som da sessão (PulseAudio ou PipeWire).
#pragma once

#include "platform/bipe.h"

struct ca_context;

class SinoDoTema final : public SomDoSino {
public:
    SinoDoTema() = default;
    ~SinoDoTema() override;
    SinoDoTema(const SinoDoTema&) = delete;
    SinoDoTema& operator=(const SinoDoTema&) = delete;

    bool abrir() override;
    bool tocar() override;
    void fechar() override;

private:
    ca_context* contexto_ = nullptr;
};
