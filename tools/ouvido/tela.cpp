// A janela do jogo lida dos pixels, nas posições do leiaute, e as mudanças de uma foto para a outra.
#include "tela.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

namespace Ouvido {

namespace {

constexpr int DistanciaEntreColunas = 112;
constexpr std::uint32_t Preto = 0x000000;
constexpr std::uint32_t CinzaClaro = 0xC0C0C0;
constexpr std::uint32_t Azul = 0x0000FF;
constexpr std::uint32_t Marinho = 0x000080;
// Menos pixels que isto da cor é sujeira de borda, não texto.
constexpr int PoucaTinta = 30;
// Uma caixa de boneco que ficou parada tanto tempo e muda começa um desenho novo; os quadros de um
// desenho vêm de 0,6 em 0,6 s.
constexpr double QuietaAntesDoDesenho = 1.0;
// Um algarismo novo tão perto da marca mudar de coluna é o 9 da vez nova.
constexpr double ComecoDaVez = 0.3;

// In pixels of the game's client area, with the origin at its top left corner.
struct Regiao {
    int x, y, largura, altura;
};

// FNV-1a de 64 bits, sobre os pixels que o filtro deixa passar (ou todos).
template <typename Filtro>
std::uint64_t assinatura(const Quadro& tela, Regiao r, Filtro filtro, int& contados)
{
    // Hashes the colour and the position relative to the region, so the same pixels in another
    // arrangement give another signature, while equal drawings in two columns give the same one.
    // contados returns how many pixels passed the filter.
    std::uint64_t h = 1469598103934665603ULL;
    contados = 0;
    for (int y = r.y; y < r.y + r.altura; ++y)
        for (int x = r.x; x < r.x + r.largura; ++x) {
            const std::uint32_t p = tela.em(x, y);
            if (!filtro(p))
                continue;
            ++contados;
            for (const std::uint32_t v : {p, static_cast<std::uint32_t>(x - r.x), static_cast<std::uint32_t>(y - r.y)}) {
                h ^= v;
                h *= 1099511628211ULL;
            }
        }
    return h;
}

std::uint64_t tudo(const Quadro& tela, Regiao r)
{
    int contados = 0;
    return assinatura(tela, r, [](std::uint32_t) { return true; }, contados);
}

// Só o que tem da cor, e 0 se quase nada tem.
std::uint64_t daCor(const Quadro& tela, Regiao r, std::uint32_t cor)
{
    // The 0 stands for "nothing written there"; observar() relies on it to tell text disappearing
    // from text changing.
    int contados = 0;
    const std::uint64_t h = assinatura(tela, r, [cor](std::uint32_t p) { return p == cor; }, contados);
    return contados < PoucaTinta ? 0 : h;
}

bool escuro(std::uint32_t p)
{
    // Sum of the three channels, from 0 to 765: navy 0x000080 gives 128 and is dark, light grey
    // 0xC0C0C0 gives 576 and is not.
    return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 300;
}

}

Quadro Quadro::recorte(int x, int y, int l, int a) const
{
    Quadro saida{l, a, {}};
    saida.pixels.reserve(static_cast<std::size_t>(l) * static_cast<std::size_t>(a));
    for (int j = y; j < y + a; ++j)
        for (int i = x; i < x + l; ++i)
            saida.pixels.push_back(em(i, j));
    return saida;
}

Retrato retratar(double hora, const Quadro& tela, const FigurasDaTela& figuras)
{
    Retrato r{hora};
    // Each column repeats the same layout 112 pixels further right: for i = 2 the marker is looked
    // for at x = 60 + 224 = 284. The first match wins, and with none marcador stays negative.
    for (int i = 0; i < Colunas; ++i) {
        const int deslocamento = DistanciaEntreColunas * i;
        if (r.marcador < 0 && tela.recorte(60 + deslocamento, 97, 96, 79) == figuras.marcador)
            r.marcador = i;
        r.bonecos[static_cast<std::size_t>(i)] = tudo(tela, {57 + deslocamento, 207, 48, 120});
        // A mask and not an index, because more than one column may show the figure at once.
        if (tela.recorte(32 + deslocamento, 193, 112, 143) == figuras.enforcado)
            r.enforcados |= 1U << i;
    }
    r.contagem = daCor(tela, {302, 375, 41, 49}, Marinho);
    // Cada letra da faixa numa célula de 16 × 19 a partir de (128, 16): cinza quando não sobrou preto.
    for (int n = 0; n < 26; ++n) {
        // The cell of C (n = 2) begins at x = 160. A cell with neither black nor light grey does
        // not count as grey.
        bool preto = false, cinza = false;
        for (int y = 16; y < 35; ++y)
            for (int x = 128 + 16 * n; x < 144 + 16 * n; ++x) {
                preto = preto || tela.em(x, y) == Preto;
                cinza = cinza || tela.em(x, y) == CinzaClaro;
            }
        if (cinza && !preto)
            r.cinzas |= 1U << n;
    }
    r.palavra = tudo(tela, {248, 64, 289, 25});
    r.mensagem = daCor(tela, {144, 48, 481, 17}, Azul);
    // O texto da pista, por dentro da borda da caixa.
    int tinta = 0;
    // Any dark pixel counts, whatever its colour, and half the usual ink is enough: from 15 pixels
    // on the region is taken to hold text.
    const std::uint64_t pista = assinatura(tela, {435, 427, 187, 13}, escuro, tinta);
    r.pista = tinta < PoucaTinta / 2 ? 0 : pista;
    // The corner pixel serves as background; a single different pixel in the area means the button
    // is drawn, and the search stops there.
    const std::uint32_t fundo = tela.em(437, 392);
    for (int y = 392; y < 417 && !r.jogar; ++y)
        for (int x = 437; x < 497 && !r.jogar; ++x)
            r.jogar = tela.em(x, y) != fundo;
    return r;
}

// Digits are not recognised by shape but learned by their order. An unknown signature at the start
// of a turn is 9, the next unknown one 8, and so on down to 0; once learned, a signature gives its
// number directly, even if a photo skipped some digit in between.
int Tela::lerContagem(const Retrato& retrato, bool vezNova)
{
    if (const auto visto = algarismos_.find(retrato.contagem); visto != algarismos_.end())
        return contagem_ = visto->second;
    if (vezNova)
        contagem_ = 9;
    else if (contagem_ >= 1)
        --contagem_;
    else
        return contagem_ = -1;
    algarismos_[retrato.contagem] = contagem_;
    return contagem_;
}

std::vector<EventoDaTela> Tela::observar(const Retrato& r)
{
    std::vector<EventoDaTela> eventos;
    const double t = r.hora;
    const auto letras = [](std::uint32_t mascara) {
        std::string s;
        for (int n = 0; n < 26; ++n)
            if (mascara & (1U << n))
                s += static_cast<char>('A' + n);
        return s;
    };
    // The first photo has nothing to compare with, so it reports the starting state: marker,
    // button and, if there are any, grey letters. The very old times in bonecoMudouEm_ make the
    // first change in each box count as a new drawing.
    if (primeiro_) {
        primeiro_ = false;
        anterior_ = r;
        anterior_.hora = -1e9;
        eventos.push_back({t, "vez", r.marcador, {}});
        eventos.push_back({t, "jogar", r.jogar ? 1 : 0, {}});
        bonecoMudouEm_.fill(-1e9);
        if (r.cinzas)
            eventos.push_back({t, "cinza", 0, letras(r.cinzas)});
        return eventos;
    }
    // Must come before the countdown, which uses vezMudouEm_: when marker and digit change in the
    // same photo, the difference is 0 and the digit is read as the 9 of the new turn.
    if (r.marcador != anterior_.marcador) {
        eventos.push_back({t, "vez", r.marcador, {}});
        vezMudouEm_ = t;
    }
    // A countdown that vanishes gives -1 without going through lerContagem(), so the last number
    // known is kept.
    if (r.contagem != anterior_.contagem)
        eventos.push_back({t, "contagem", r.contagem ? lerContagem(r, t - vezMudouEm_ <= ComecoDaVez) : -1, {}});
    if (r.cinzas != anterior_.cinzas)
        eventos.push_back({t, "cinza", 0, letras(r.cinzas)});
    if (r.palavra != anterior_.palavra)
        eventos.push_back({t, "palavra", 0, {}});
    for (std::size_t i = 0; i < r.bonecos.size(); ++i) {
        if (r.bonecos[i] == anterior_.bonecos[i])
            continue;
        // Changes at 10.0, 10.6 and 11.2 give one "figura", at 10.0, since each later frame comes
        // 0.6 s after the one before. Another at 12.5, after 1.3 s of stillness, gives a second.
        // The time is updated on every change, not just on those reported.
        if (t - bonecoMudouEm_[i] >= QuietaAntesDoDesenho)
            eventos.push_back({t, "figura", static_cast<int>(i), {}});
        bonecoMudouEm_[i] = t;
    }
    // Just the bits that were off in the previous photo: a figure that stays is not repeated, and
    // one that disappears gives no event.
    for (int i = 0; i < Colunas; ++i)
        if ((r.enforcados & ~anterior_.enforcados) & (1U << i))
            eventos.push_back({t, "enforcado", i, {}});
    if (r.mensagem != anterior_.mensagem)
        eventos.push_back({t, "mensagem", r.mensagem ? 1 : 0, {}});
    if (r.pista != anterior_.pista)
        eventos.push_back({t, "pista", r.pista ? 1 : 0, {}});
    if (r.jogar != anterior_.jogar)
        eventos.push_back({t, "jogar", r.jogar ? 1 : 0, {}});
    anterior_ = r;
    return eventos;
}

// Stops at the first line whose time or value is not a number, a blank line included; the events
// read before it stay in the list. The letters are whatever follows the third tab, and may be
// empty.
bool lerEventosDaTela(std::istream& entrada, std::vector<EventoDaTela>& eventos, std::string& motivo)
{
    std::string linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        std::istringstream campos(linha);
        std::string hora, valor;
        EventoDaTela evento{};
        std::getline(campos, hora, '\t');
        std::getline(campos, evento.tipo, '\t');
        std::getline(campos, valor, '\t');
        std::getline(campos, evento.letras);
        try {
            evento.hora = std::stod(hora);
            evento.valor = std::stoi(valor);
        } catch (const std::exception&) {
            motivo = "linha " + std::to_string(numero) + " da tela: número ruim em \"" + linha + "\"";
            return false;
        }
        eventos.push_back(evento);
    }
    return true;
}

void escreverEventoDaTela(std::ostream& saida, const EventoDaTela& evento)
{
    // Six decimals, the same microsecond precision as the times in Orca's log.
    char hora[32];
    std::snprintf(hora, sizeof hora, "%.6f", evento.hora);
    saida << hora << '\t' << evento.tipo << '\t' << evento.valor << '\t' << evento.letras << '\n';
}

}
