// Moldura fixa pelas dicas Motif, fora da barra pelo _NET_WM_STATE, e a tela inteira quando não há gerenciador.
#include "platform/areadetrabalhox11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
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
    // Esquerda, direita, cima, baixo, como o EWMH as escreve, em pixels do servidor; em pixels da janela,
    // arredondados para cima, para que a moldura nunca saia da tela numa escala que não os divide.
    std::optional<QMargins> molduraDoGerenciador() const
    {
        const auto r = resposta(xcb_get_property_reply(
            &conexao_, xcb_get_property(&conexao_, 0, nativa_, extensoes_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
            return std::nullopt;
        const auto* lados = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
        const auto logico = [escala = janela_.devicePixelRatioF()](std::uint32_t lado) {
            return static_cast<int>(std::ceil(lado / escala));
        };
        return QMargins(logico(lados[0]), logico(lados[2]), logico(lados[1]), logico(lados[3]));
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
        const DicasMotif dicas{ComFuncoes | ComDecoracoes, FuncaoMover | FuncaoMinimizar | FuncaoFechar,
                               DecoracaoBorda | DecoracaoTitulo | DecoracaoMenu | DecoracaoMinimizar, 0, 0};
        const std::uint32_t tipo = atomo("_MOTIF_WM_HINTS");
        xcb_change_property(&conexao_, XCB_PROP_MODE_REPLACE, nativa, tipo, tipo, 32, sizeof dicas / 4, &dicas);
        new OcupanteDaAreaUtil(janela, conexao_, atomo("_NET_FRAME_EXTENTS"));
        janela.show();
    } else {
        // Sem gerenciador ninguém atende ao "maximizada" nem dá o foco: a janela toma sozinha a tela
        // e o teclado, senão as teclas de acesso não valem e o foco fica com quem estiver sob o mouse.
        fixarEm(janela, janela.screen()->geometry(), janela.minimumSize());
        janela.showMaximized();
        janela.activateWindow();
    }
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
