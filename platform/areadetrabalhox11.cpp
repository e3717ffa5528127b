// Moldura fixa pelas dicas Motif, fora da barra pelo _NET_WM_STATE, e a tela inteira quando não há gerenciador.
#include "platform/areadetrabalhox11.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace {

template <class T> using Resposta = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Resposta<T> resposta(T* r)
{
    return Resposta<T>(r, &std::free);
}

// As dicas Motif, como o mwm as definiu e os gerenciadores de hoje ainda as leem.
struct DicasMotif {
    std::uint32_t campos, funcoes, decoracoes;
    std::int32_t modoDeEntrada;
    std::uint32_t estado;
};
constexpr std::uint32_t ComFuncoes = 1u << 0, ComDecoracoes = 1u << 1;
constexpr std::uint32_t FuncaoMover = 1u << 2, FuncaoMinimizar = 1u << 3, FuncaoFechar = 1u << 5;
constexpr std::uint32_t DecoracaoBorda = 1u << 1, DecoracaoTitulo = 1u << 3, DecoracaoMenu = 1u << 4,
                        DecoracaoMinimizar = 1u << 5;

// Tamanho mínimo igual ao máximo: o gerenciador recusa também os pedidos de outros programas (xdotool,
// atalhos de teclado) de mudar o tamanho. Nunca menor que o leiaute, ainda que a tela seja.
void fixarEm(QWidget& janela, const QRect& retangulo)
{
    const QSize tamanho = retangulo.size().expandedTo(janela.minimumSize());
    janela.setFixedSize(tamanho);
    janela.setGeometry(QRect(retangulo.topLeft(), tamanho));
}

// Uma janela sem a função de redimensionar não é maximizada pelo gerenciador (o openbox até desfaz o
// pedido): ela mesma ocupa a área útil, uma vez, quando a moldura já está em volta e tem medida.
class OcupanteDaAreaUtil : public QObject {
public:
    explicit OcupanteDaAreaUtil(QWidget& janela) : QObject(janela.windowHandle()), janela_(janela)
    {
        janela.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::Expose || !janela_.windowHandle()->isExposed())
            return false;
        janela_.windowHandle()->removeEventFilter(this);
        const QRect moldura = janela_.frameGeometry(), cliente = janela_.geometry();
        fixarEm(janela_, janela_.screen()->availableGeometry().adjusted(
                             cliente.left() - moldura.left(), cliente.top() - moldura.top(),
                             cliente.right() - moldura.right(), cliente.bottom() - moldura.bottom()));
        deleteLater();
        return false;
    }

private:
    QWidget& janela_;
};

}

AreaDeTrabalhoX11::AreaDeTrabalhoX11(xcb_connection_t& conexao) : conexao_(conexao) {}

std::uint32_t AreaDeTrabalhoX11::atomo(const char* nome) const
{
    const auto r = resposta(xcb_intern_atom_reply(
        &conexao_, xcb_intern_atom(&conexao_, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : std::uint32_t{XCB_ATOM_NONE};
}

// Um gerenciador que segue o ICCCM é dono da seleção WM_Sn da tela n da janela.
bool AreaDeTrabalhoX11::haGerenciadorDeJanelas(std::uint32_t janela) const
{
    const auto arvore = resposta(xcb_query_tree_reply(&conexao_, xcb_query_tree(&conexao_, janela), nullptr));
    if (!arvore)
        return false;
    int tela = 0;
    for (auto i = xcb_setup_roots_iterator(xcb_get_setup(&conexao_)); i.rem; xcb_screen_next(&i), ++tela)
        if (i.data->root == arvore->root)
            break;
    const std::string selecao = "WM_S" + std::to_string(tela);
    const auto dono = resposta(xcb_get_selection_owner_reply(
        &conexao_, xcb_get_selection_owner(&conexao_, atomo(selecao.c_str())), nullptr));
    return dono && dono->owner != XCB_NONE;
}

// O Qt sempre deixa o redimensionamento nas dicas Motif que escreve; estas, postas depois dele e
// antes do mapeamento, tiram-no junto com o maximizar, e o gerenciador tira a alça e o botão (ou o
// deixa inerte, como o openbox).
void AreaDeTrabalhoX11::mostrarFixaMaximizada(QWidget& janela)
{
    janela.setWindowFlags(MolduraFixa);
    const auto nativa = static_cast<std::uint32_t>(janela.winId());
    if (haGerenciadorDeJanelas(nativa)) {
        const DicasMotif dicas{ComFuncoes | ComDecoracoes, FuncaoMover | FuncaoMinimizar | FuncaoFechar,
                               DecoracaoBorda | DecoracaoTitulo | DecoracaoMenu | DecoracaoMinimizar, 0, 0};
        const std::uint32_t tipo = atomo("_MOTIF_WM_HINTS");
        xcb_change_property(&conexao_, XCB_PROP_MODE_REPLACE, nativa, tipo, tipo, 32, sizeof dicas / 4, &dicas);
        new OcupanteDaAreaUtil(janela);
        janela.show();
    } else {
        // Sem gerenciador ninguém atende ao "maximizada" nem dá o foco: a janela toma sozinha a tela
        // e o teclado, senão as teclas de acesso não valem e o foco fica com quem estiver sob o mouse.
        fixarEm(janela, janela.screen()->geometry());
        janela.showMaximized();
        janela.activateWindow();
    }
}

// Antes do mapeamento o cliente escreve o _NET_WM_STATE ele mesmo; o Qt, ao mostrar, junta o seu.
void AreaDeTrabalhoX11::mostrarSemBordaForaDaBarra(QWidget& janela)
{
    janela.setWindowFlags(SemMoldura);
    const auto nativa = static_cast<std::uint32_t>(janela.winId());
    const std::uint32_t estados[] = {atomo("_NET_WM_STATE_SKIP_TASKBAR"), atomo("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(&conexao_, XCB_PROP_MODE_APPEND, nativa, atomo("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2,
                        estados);
    if (!haGerenciadorDeJanelas(nativa))
        janela.setGeometry(janela.screen()->geometry());
    janela.showMaximized();
    janela.activateWindow();
}
