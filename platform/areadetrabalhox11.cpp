// Moldura fixa pelas dicas Motif, fora da barra pelo _NET_WM_STATE, e a tela inteira quando não há gerenciador.
#include "platform/areadetrabalhox11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <xcb/xcb.h>

namespace {

template <class T> using Resposta = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Resposta<T> resposta(T* r)
{
    return Resposta<T>(r, &std::free);
}

// A _NET_FRAME_EXTENTS da janela: esquerda, direita, em cima, embaixo, como o EWMH as escreve, em pixels
// do servidor; nada enquanto o gerenciador não a escreveu.
std::optional<QMargins> extensoesDaMoldura(xcb_connection_t& conexao, std::uint32_t janela, std::uint32_t extensoes)
{
    const auto r = resposta(
        xcb_get_property_reply(&conexao, xcb_get_property(&conexao, 0, janela, extensoes, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return std::nullopt;
    const auto* lados = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return QMargins(static_cast<int>(lados[0]), static_cast<int>(lados[2]), static_cast<int>(lados[1]),
                    static_cast<int>(lados[3]));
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
// atalhos de teclado) de mudar o tamanho. Nunca menor que o leiaute (o mínimo), ainda que a tela seja.
void fixarEm(QWidget& janela, const QRect& retangulo, QSize minimo)
{
    const QSize tamanho = retangulo.size().expandedTo(minimo);
    janela.setFixedSize(tamanho);
    janela.setGeometry(QRect(retangulo.topLeft(), tamanho));
}

// Uma janela sem a função de redimensionar não é maximizada pelo gerenciador (o openbox até desfaz o
// pedido): ela mesma ocupa a área útil com a moldura em volta. A medida da moldura é a que o gerenciador
// escreve em _NET_FRAME_EXTENTS, lida a cada mudança: o kwin a escreve depois do primeiro Expose, quando
// o Qt ainda a tem por zero, e a janela ficava com o título acima da tela. Sem a propriedade (um
// gerenciador que não a escreve), vale a que o Qt mediu no primeiro Expose.
class OcupanteDaAreaUtil : public QObject, public QAbstractNativeEventFilter {
public:
    OcupanteDaAreaUtil(QWidget& janela, xcb_connection_t& conexao, std::uint32_t extensoes)
        : QObject(janela.windowHandle()), janela_(janela), conexao_(conexao), extensoes_(extensoes),
          nativa_(static_cast<std::uint32_t>(janela.winId())), minimoDoLeiaute_(janela.minimumSize())
    {
        janela.windowHandle()->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        // Um painel que aparece ou some muda a área útil.
        connect(janela.screen(), &QScreen::availableGeometryChanged, this, [this] { ocupar(); });
    }
    ~OcupanteDaAreaUtil() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    OcupanteDaAreaUtil(const OcupanteDaAreaUtil&) = delete;
    OcupanteDaAreaUtil& operator=(const OcupanteDaAreaUtil&) = delete;

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
        if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* mudanca = reinterpret_cast<const xcb_property_notify_event_t*>(evento);
            if (mudanca->window == nativa_ && mudanca->atom == extensoes_)
                // Depois do evento: o Qt ainda vai tratá-lo.
                QMetaObject::invokeMethod(this, [this] { ocupar(); }, Qt::QueuedConnection);
        }
        return false;
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && janela_.windowHandle()->isExposed() && !exposta_) {
            exposta_ = true;
            ocupar();
        }
        return false;
    }

private:
    // Em pixels da janela, arredondados para cima, para que a moldura nunca saia da tela numa escala que
    // não os divide.
    std::optional<QMargins> molduraDoGerenciador() const
    {
        const auto lados = extensoesDaMoldura(conexao_, nativa_, extensoes_);
        if (!lados)
            return std::nullopt;
        const auto logico = [escala = janela_.devicePixelRatioF()](int lado) {
            return static_cast<int>(std::ceil(lado / escala));
        };
        return QMargins(logico(lados->left()), logico(lados->top()), logico(lados->right()), logico(lados->bottom()));
    }

    void ocupar()
    {
        auto moldura = molduraDoGerenciador();
        if (!moldura) {
            if (!exposta_)
                return;
            const QRect fora = janela_.frameGeometry(), dentro = janela_.geometry();
            moldura = QMargins(dentro.left() - fora.left(), dentro.top() - fora.top(), fora.right() - dentro.right(),
                               fora.bottom() - dentro.bottom());
        }
        const QRect alvo = janela_.screen()->availableGeometry() - *moldura;
        if (janela_.geometry() != alvo || janela_.minimumSize() != janela_.maximumSize())
            fixarEm(janela_, alvo, minimoDoLeiaute_);
    }

    QWidget& janela_;
    xcb_connection_t& conexao_;
    const std::uint32_t extensoes_, nativa_;
    const QSize minimoDoLeiaute_;
    bool exposta_ = false;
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
        // O ocupante guarda o mínimo do leiaute antes de a janela ser fixada no tamanho previsto.
        new OcupanteDaAreaUtil(janela, conexao_, atomo("_NET_FRAME_EXTENTS"));
        porNaAreaUtilPrevista(janela);
        janela.show();
    } else {
        // Sem gerenciador ninguém atende ao "maximizada" nem dá o foco: a janela toma sozinha a tela
        // e o teclado, senão as teclas de acesso não valem e o foco fica com quem estiver sob o mouse.
        fixarEm(janela, janela.screen()->geometry(), janela.minimumSize());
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

// Antes do mapeamento o cliente escreve o _NET_WM_STATE ele mesmo; o Qt, ao mostrar, junta o seu. Em tela
// cheia, e não maximizada: maximizada, o openbox a deixava acima da barra do tint2, e a barra à vista.
void AreaDeTrabalhoX11::mostrarSemBordaForaDaBarra(QWidget& janela)
{
    janela.setWindowFlags(SemMoldura);
    const auto nativa = static_cast<std::uint32_t>(janela.winId());
    const std::uint32_t estados[] = {atomo("_NET_WM_STATE_SKIP_TASKBAR"), atomo("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(&conexao_, XCB_PROP_MODE_APPEND, nativa, atomo("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2,
                        estados);
    if (!haGerenciadorDeJanelas(nativa))
        janela.setGeometry(janela.screen()->geometry());
    janela.showFullScreen();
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
    fixarEm(janela,
            janela.screen()->availableGeometry().marginsRemoved(
                QMargins(emPixelsDoLeiaute(moldura.left()), emPixelsDoLeiaute(moldura.top()),
                         emPixelsDoLeiaute(moldura.right()), emPixelsDoLeiaute(moldura.bottom()))),
            janela.minimumSize());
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
        if (const auto lados = extensoesDaMoldura(conexao_, sonda, extensoes)) {
            moldura = *lados;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    xcb_destroy_window(&conexao_, sonda);
    xcb_flush(&conexao_);
    return moldura;
}
