// A linha do tempo do que se ouve, tirada das horas em que o Orca mandou cada fala à voz.
#include "linhadotempo.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

namespace Ouvido {

// Each offset points just past the punctuation, so the following space opens the next sentence:
// "Oi. Tchau!" gives 3 and 10. The list is never empty; an empty text gives a single 0.
std::vector<std::size_t> finsDasFrases(std::string_view texto)
{
    std::vector<std::size_t> fins;
    // Writing i + 1 < size() avoids the unsigned wraparound of size() - 1 on an empty text.
    // Requiring a space after the mark keeps "3.0" in one piece.
    for (std::size_t i = 0; i + 1 < texto.size(); ++i)
        if ((texto[i] == '.' || texto[i] == '!' || texto[i] == '?') && texto[i + 1] == ' ')
            fins.push_back(i + 1);
    // The end of the text closes the last sentence, with or without punctuation.
    if (fins.empty() || fins.back() < texto.size())
        fins.push_back(texto.size());
    return fins;
}

std::vector<Frase> frases(const Ouvida& ouvida)
{
    static constexpr std::string_view Aviso = "notificação ";
    std::vector<Frase> saida;
    const std::vector<std::size_t> fins = finsDasFrases(ouvida.texto);
    // Um registro sem os fins de cada frase só sabe o fim da fala inteira: é uma frase só.
    const bool porFrase = ouvida.fins.size() == fins.size();
    std::size_t de = 0;
    double inicio = ouvida.inicio;
    for (std::size_t k = 0; k < fins.size(); ++k) {
        // Without times per sentence, only the last pass runs; de is still 0 then, so the piece
        // covers the whole text.
        if (!porFrase && k + 1 < fins.size())
            continue;
        std::string_view texto(ouvida.texto.data() + de, fins[k] - de);
        // Leading spaces go first, so that the notice prefix below, and callers that test how a
        // sentence begins, match at position 0.
        while (!texto.empty() && texto.front() == ' ')
            texto.remove_prefix(1);
        if (texto.substr(0, Aviso.size()) == Aviso)
            texto.remove_prefix(Aviso.size());
        // The recorded ends count from the start of the speech, not from the previous sentence.
        // ouvir fills in at least one, which back() relies on.
        const double fim = ouvida.inicio + (porFrase ? ouvida.fins[k] : ouvida.fins.back());
        const bool ouvidaAlgo = ouvida.estado != Estado::Calada && inicio < ouvida.fim;
        // A speech from 10 with ends 1.2 and 3.0, cut at 12, has its first sentence whole (ends at
        // 11.2) and its second only partly heard (11.2 to 13). The tiny tolerance absorbs rounding
        // in the sums.
        const bool inteira = ouvida.estado == Estado::Inteira || (ouvidaAlgo && fim <= ouvida.fim + 1e-9);
        saida.push_back({std::string(texto), inicio, fim, ouvidaAlgo, inteira});
        de = fins[k];
        inicio = fim;
    }
    return saida;
}

std::optional<double> Ouvida::ouvidaAteOFim(std::string_view trecho) const
{
    // The first sentence containing the excerpt decides: if it was not heard whole, later matches
    // are not tried.
    for (const Frase& frase : frases(*this))
        if (frase.texto.find(trecho) != std::string::npos)
            return frase.inteira ? std::optional<double>(frase.fim) : std::nullopt;
    return std::nullopt;
}

// Events must come in time order. Speeches queue: one sent at 0 lasting 2 s and one sent at 1
// lasting 3 s play at 0–2 and 2–5. A cut at 3 leaves the first whole and ends the second at 3.
std::vector<Ouvida> ouvir(const std::vector<Evento>& eventos)
{
    std::vector<Ouvida> ouvidas;
    double livre = 0;  // quando a voz acaba o que já tem
    for (const Evento& evento : eventos) {
        if (!evento.corte) {
            const double inicio = std::max(evento.hora, livre);
            ouvidas.push_back({evento.hora, inicio, inicio + evento.duracao, Estado::Inteira, evento.texto,
                               evento.fins.empty() ? std::vector<double>{evento.duracao} : evento.fins, evento.eco});
            livre = inicio + evento.duracao;
            continue;
        }
        for (Ouvida& ouvida : ouvidas) {
            // Speeches already finished, or ended by an earlier cut, keep their state and times.
            if (ouvida.fim <= evento.hora)
                continue;
            ouvida.estado = ouvida.inicio < evento.hora ? Estado::Cortada : Estado::Calada;
            // A speech that had not begun is pulled back to the cut, leaving it with zero length
            // instead of a negative one.
            ouvida.inicio = std::min(ouvida.inicio, evento.hora);
            ouvida.fim = evento.hora;
        }
        // The queue is emptied, so the next speech starts when it is sent rather than after the
        // dropped ones.
        livre = std::min(livre, evento.hora);
    }
    return ouvidas;
}

namespace {

// Appends to fins and returns false on an empty field; std::stod throws on text that is no number,
// which lerEventos catches.
bool lerFins(const std::string& campo, std::vector<double>& fins)
{
    std::istringstream partes(campo);
    std::string parte;
    while (std::getline(partes, parte, ','))
        fins.push_back(std::stod(parte));
    return !fins.empty();
}

}

// Reads tab-separated lines: hour and type, then for speech the duration, the comma-separated ends
// and the text. On failure it stops, leaving the events already read in eventos.
bool lerEventos(std::istream& entrada, std::vector<Evento>& eventos, std::string& motivo)
{
    std::string linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        std::istringstream campos(linha);
        std::string hora, tipo, duracao, fins;
        std::getline(campos, hora, '\t');
        std::getline(campos, tipo, '\t');
        Evento evento{};
        try {
            evento.hora = std::stod(hora);
            if (tipo == "fala" || tipo == "eco") {
                evento.eco = tipo == "eco";
                std::getline(campos, duracao, '\t');
                std::getline(campos, fins, '\t');
                evento.duracao = std::stod(duracao);
                // Throwing here sends an empty list of ends through the same message as an
                // unreadable number.
                if (!lerFins(fins, evento.fins))
                    throw std::invalid_argument(fins);
                // No tab delimiter here: the text takes the rest of the line, tabs included.
                std::getline(campos, evento.texto);
            } else if (tipo == "corte") {
                evento.corte = true;
            } else {
                motivo = "linha " + std::to_string(numero) + ": tipo \"" + tipo + "\" não é fala, eco nem corte";
                return false;
            }
        } catch (const std::exception&) {
            motivo = "linha " + std::to_string(numero) + ": número ruim em \"" + linha + "\"";
            return false;
        }
        // Equal hours are accepted; ouvir depends on this order.
        if (!eventos.empty() && evento.hora < eventos.back().hora) {
            motivo = "linha " + std::to_string(numero) + ": hora antes da linha anterior";
            return false;
        }
        eventos.push_back(evento);
    }
    return true;
}

// Writes the layout lerEventos reads back, one event per line, so the text must hold no line
// break.
void escreverEvento(std::ostream& saida, const Evento& evento)
{
    char numero[32];
    std::snprintf(numero, sizeof numero, "%.6f", evento.hora);
    saida << numero;
    if (evento.corte) {
        saida << "\tcorte\n";
        return;
    }
    std::snprintf(numero, sizeof numero, "%.3f", evento.duracao);
    saida << (evento.eco ? "\teco\t" : "\tfala\t") << numero << '\t';
    for (std::size_t i = 0; i < evento.fins.size(); ++i) {
        std::snprintf(numero, sizeof numero, "%.3f", evento.fins[i]);
        saida << (i ? "," : "") << numero;
    }
    saida << '\t' << evento.texto << '\n';
}

void escrever(std::ostream& saida, const std::vector<Ouvida>& ouvidas)
{
    // Indexed by the numeric value of Estado, so the names must follow the order of its
    // enumerators.
    static const char* const nomes[] = {"inteira", "cortada", "calada"};
    char numeros[64];
    for (const Ouvida& ouvida : ouvidas) {
        std::snprintf(numeros, sizeof numeros, "%.3f\t%.3f\t%.3f", ouvida.enviada, ouvida.inicio, ouvida.fim);
        saida << numeros << '\t' << nomes[static_cast<int>(ouvida.estado)] << '\t' << ouvida.texto << '\n';
    }
}

}
