// As linhas do registro do Orca 43 que dizem o que se fala e que teclas ele viu.
#include "registrodoorca.h"

#include <cctype>
#include <cstdlib>

namespace Ouvido {

namespace {

// Fala, Corte and Eco are matched against what follows " - " on a timed line. Apertada, Solta and
// FimDaTecla are matched at the very start of a line, because those lines carry no time of their
// own.
constexpr std::string_view Fala = "SPEECH OUTPUT: '";
constexpr std::string_view Corte = "DEFAULT: Interrupting presentation";
constexpr std::string_view Eco = "DEFAULT: Presenting keyboard event";
constexpr std::string_view Apertada = "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '";
constexpr std::string_view Solta = "vvvvv PROCESS ATSPI_KEY_RELEASED_EVENT: '";
constexpr std::string_view FimDaTecla = "^^^^^ PROCESS ATSPI_KEY_";
constexpr std::string_view Taxa = "'rate': ";

// substr clamps its length, so a text shorter than the prefix just compares unequal.
bool comeca(std::string_view texto, std::string_view prefixo)
{
    return texto.substr(0, prefixo.size()) == prefixo;
}

}

// The size check guarantees that texto[8] exists when the fraction is tested. "05:27:22.252340"
// gives 5 * 3600 + 27 * 60 + 22 + 0.25234 = 19642.25234; without a dot after the seconds the
// fraction stays 0.
double horaDoOrca(std::string_view texto)
{
    // HH:MM:SS.ffffff
    if (texto.size() < 9 || texto[2] != ':' || texto[5] != ':')
        return -1;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(texto[i])))
            return -1;
    const auto dois = [&](std::size_t i) { return (texto[i] - '0') * 10 + (texto[i + 1] - '0'); };
    double fracao = 0;
    if (texto[8] == '.') {
        double peso = 0.1;
        for (std::size_t i = 9; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i, peso /= 10)
            fracao += (texto[i] - '0') * peso;
    }
    return dois(0) * 3600 + dois(3) * 60 + dois(6) + fracao;
}

void RegistroDoOrca::ler(std::string_view pedaco)
{
    resto_.append(pedaco);
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = resto_.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        std::string_view texto(resto_.data() + inicio, fim - inicio);
        if (!texto.empty() && texto.back() == '\r')
            texto.remove_suffix(1);
        linha(texto);
    }
    // Erased once, after the loop, because the views passed to linha() point into resto_. What
    // remains is the unfinished last line, which the next piece completes.
    resto_.erase(0, inicio);
}

std::vector<LinhaDoOrca> RegistroDoOrca::novas()
{
    std::vector<LinhaDoOrca> saida;
    // The swap also empties novas_, so no line is handed out twice.
    saida.swap(novas_);
    return saida;
}

void RegistroDoOrca::linha(std::string_view texto)
{
    const bool apertada = comeca(texto, Apertada);
    // If a second key line comes before any timed line, the waiting key goes out with ultimaHora_,
    // the provisional time it was given when created.
    if (apertada || comeca(texto, Solta)) {
        // A hora vem na linha seguinte que tiver uma; até lá, a tecla espera fora das novas.
        if (teclaSemHora_)
            novas_.push_back(std::move(*teclaSemHora_));
        std::string_view nome = texto.substr(apertada ? Apertada.size() : Solta.size());
        nome = nome.substr(0, nome.find('\''));
        teclaSemHora_ = LinhaDoOrca{LinhaDoOrca::Tipo::Tecla, ultimaHora_, std::string(nome), 50, false, apertada};
        ecoNaTecla_ = false;
        return;
    }
    if (comeca(texto, FimDaTecla)) {
        ecoNaTecla_ = false;
        return;
    }
    // Lines with no time, such as continuation lines, stop here and leave ultimaHora_ untouched.
    const double hora = horaDoOrca(texto);
    if (hora < 0)
        return;
    ultimaHora_ = hora;
    if (teclaSemHora_) {
        teclaSemHora_->hora = hora;
        novas_.push_back(std::move(*teclaSemHora_));
        teclaSemHora_.reset();
    }
    const std::size_t separador = texto.find(" - ");
    if (separador == std::string_view::npos)
        return;
    const std::string_view corpo = texto.substr(separador + 3);
    if (comeca(corpo, Corte)) {
        novas_.push_back({LinhaDoOrca::Tipo::Corte, hora, {}, 50, false, false});
    } else if (comeca(corpo, Eco)) {
        // Speech read from here until the next key line or end-of-key line is marked as echo.
        ecoNaTecla_ = true;
    } else if (comeca(corpo, Fala)) {
        // 'TEXTO'{'established': False, 'rate': 80} ou 'TEXTO ' {...}: o texto vai até a última aspa.
        std::string_view resto = corpo.substr(Fala.size());
        // The last brace is searched, so a brace inside the spoken text does not cut it short.
        const std::size_t chave = resto.rfind('{');
        std::string_view voz = chave == std::string_view::npos ? std::string_view() : resto.substr(chave);
        resto = resto.substr(0, chave);
        while (!resto.empty() && resto.back() == ' ')
            resto.remove_suffix(1);
        if (!resto.empty() && resto.back() == '\'')
            resto.remove_suffix(1);
        LinhaDoOrca fala{LinhaDoOrca::Tipo::Fala, hora, std::string(resto), 50, ecoNaTecla_, false};
        // atoi stops at the first character that is not a digit, so "80}" gives 80. With no rate
        // in the voice data, the 50 set above stays.
        if (const std::size_t taxa = voz.find(Taxa); taxa != std::string_view::npos)
            fala.taxa = std::atoi(std::string(voz.substr(taxa + Taxa.size())).c_str());
        novas_.push_back(std::move(fala));
    }
}

}
