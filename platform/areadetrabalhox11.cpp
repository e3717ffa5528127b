// Moldura fixa pelas dicas Motif, fora da barra pelo _NET_WM_STATE, e a tela inteira quando não há gerenciador.
#include "platform/areadetrabalhox11.h"

#include <QEvent>
#include <algorithm>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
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
        porDicasDaMolduraFixa(nativa);
        porNaAreaUtilPrevista(janela);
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

void AreaDeTrabalhoX11::porDicasDaMolduraFixa(std::uint32_t janela) const
{
    const DicasMotif dicas{ComFuncoes | ComDecoracoes, FuncaoMover | FuncaoMinimizar | FuncaoFechar,
                           DecoracaoBorda | DecoracaoTitulo | DecoracaoMenu | DecoracaoMinimizar, 0, 0};
    const std::uint32_t tipo = atomo("_MOTIF_WM_HINTS");
    xcb_change_property(&conexao_, XCB_PROP_MODE_REPLACE, janela, tipo, tipo, 32, sizeof dicas / 4, &dicas);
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

bool AreaDeTrabalhoX11::gerenciadorSuporta(std::uint32_t raiz, const char* nome) const
{
    const auto lista = resposta(xcb_get_property_reply(
        &conexao_, xcb_get_property(&conexao_, 0, raiz, atomo("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!lista || lista->format != 32)
        return false;
    const auto* atomos = static_cast<const std::uint32_t*>(xcb_get_property_value(lista.get()));
    const auto* fim = atomos + xcb_get_property_value_length(lista.get()) / 4;
    return std::find(atomos, fim, atomo(nome)) != fim;
}

// Mapeada já no tamanho e no lugar finais, a janela não aparece um instante no lugar do leiaute antes de
// o ocupante a pôr na área útil; com a moldura prevista certa, o ocupante não a move mais.
void AreaDeTrabalhoX11::porNaAreaUtilPrevista(QWidget& janela)
{
    const QMargins moldura = molduraPrevista();
    const qreal escala = janela.devicePixelRatioF();
    const auto emPixelsDoLeiaute = [escala](int lado) { return static_cast<int>(std::ceil(lado / escala)); };
    fixarEm(janela, janela.screen()->availableGeometry().marginsRemoved(
                        QMargins(emPixelsDoLeiaute(moldura.left()), emPixelsDoLeiaute(moldura.top()),
                                 emPixelsDoLeiaute(moldura.right()), emPixelsDoLeiaute(moldura.bottom()))));
}

// O gerenciador calcula a moldura de uma janela que ainda não mapeou quando ela a pede
// (_NET_REQUEST_FRAME_EXTENTS): uma sonda com as dicas da janela fixa, nunca mostrada, recebe a
// _NET_FRAME_EXTENTS. Ele responde em milissegundos; um que anuncia e não responde custa 0,2 s.
QMargins AreaDeTrabalhoX11::molduraPrevista()
{
    if (!molduraPrevista_)
        molduraPrevista_ = perguntarAMoldura();
    return *molduraPrevista_;
}

QMargins AreaDeTrabalhoX11::perguntarAMoldura() const
{
    char* maquina = nullptr;
    int numeroDoDisplay = 0, numeroDaTela = 0;
    if (xcb_parse_display(nullptr, &maquina, &numeroDoDisplay, &numeroDaTela))
        std::free(maquina);
    auto tela = xcb_setup_roots_iterator(xcb_get_setup(&conexao_));
    for (int i = 0; i < numeroDaTela && tela.rem > 1; ++i)
        xcb_screen_next(&tela);
    const std::uint32_t raiz = tela.data->root;
    if (!haGerenciadorDeJanelas(raiz))
        return {};
    if (!gerenciadorSuporta(raiz, "_NET_REQUEST_FRAME_EXTENTS"))
        return MolduraProvavel;

    const std::uint32_t sonda = xcb_generate_id(&conexao_);
    xcb_create_window(&conexao_, XCB_COPY_FROM_PARENT, sonda, raiz, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    porDicasDaMolduraFixa(sonda);
    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = sonda;
    pedido.type = atomo("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(&conexao_, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&pedido));

    QMargins moldura = MolduraProvavel;
    const std::uint32_t extensoes = atomo("_NET_FRAME_EXTENTS");
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        const auto valor = resposta(xcb_get_property_reply(
            &conexao_, xcb_get_property(&conexao_, 0, sonda, extensoes, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (valor && valor->format == 32 && xcb_get_property_value_length(valor.get()) == 16) {
            // Esquerda, direita, em cima, embaixo.
            const auto* lados = static_cast<const std::uint32_t*>(xcb_get_property_value(valor.get()));
            moldura = QMargins(static_cast<int>(lados[0]), static_cast<int>(lados[2]), static_cast<int>(lados[1]),
                               static_cast<int>(lados[3]));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    xcb_destroy_window(&conexao_, sonda);
    xcb_flush(&conexao_);
    return moldura;
}
