// O som de alerta de uma tecla recusada; os testes contam os toques num dublê.
#pragma once

#include <memory>

class Bipe {
public:
    virtual ~Bipe() = default;
    virtual void tocar() = 0;
};

struct ca_context;

// O sino do tema de sons, tocado pelo servidor de som da área de trabalho; sem ele, o bipe do X.
class BipeDoSistema : public Bipe {
public:
    BipeDoSistema();
    ~BipeDoSistema() override;
    BipeDoSistema(const BipeDoSistema&) = delete;
    BipeDoSistema& operator=(const BipeDoSistema&) = delete;
    void tocar() override;

private:
    void abrirContexto();

    struct FecharContexto {
        void operator()(ca_context* contexto) const;
    };
    std::unique_ptr<ca_context, FecharContexto> contexto_;
    bool tentouAbrir_ = false;
};
