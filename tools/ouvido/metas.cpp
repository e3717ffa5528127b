// Das teclas, da tela e do que se ouviu numa partida, cada meta do leitor de tela, item por item.
#include "metas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

namespace Ouvido {

namespace {

// A tela e o aviso do jogo saem no mesmo giro do laço de eventos: o que muda até aqui depois de uma
// fala ser mandada ainda é o que ela diz.
constexpr double MesmoInstante = 0.3;
constexpr double PrazoDaVez = 2.5;
constexpr double PrazoDaResposta = 1.0;
constexpr double Nunca = std::numeric_limits<double>::infinity();

bool comeca(const std::string& texto, const std::string& prefixo)
{
    return texto.rfind(prefixo, 0) == 0;
}

bool eLetra(const std::string& tecla)
{
    return tecla.size() == 1 && tecla[0] >= 'a' && tecla[0] <= 'z';
}

// Letra da faixa, Alt+C ou Alt+D: o que faz a vez andar.
bool eLance(const std::string& tecla)
{
    return eLetra(tecla) || tecla == "alt+c" || tecla == "alt+d";
}

// A tecla principal, como o barramento de acessibilidade a dá ao Orca: "F2", "j" de "alt+j", "Return".
std::string teclaPrincipal(const std::string& tecla)
{
    const std::size_t mais = tecla.rfind('+');
    return mais == std::string::npos ? tecla : tecla.substr(mais + 1);
}

struct Intervalo {
    int coluna;
    double de;
    double ate;
    bool fechada = false;  // a vez acabou antes de o registro acabar
};

class Leitura {
public:
    explicit Leitura(const Registros& r) : r_(r), ouvidas_(ouvir(r.eventos))
    {
        for (const Evento& e : r.eventos)
            fimDoRegistro_ = std::max(fimDoRegistro_, e.hora + e.duracao);
        for (const EventoDaTela& e : r.tela)
            fimDoRegistro_ = std::max(fimDoRegistro_, e.hora);
        for (const TeclaDaRoda& t : r.teclas)
            if (t.jogador == r.roda.cega && t.tecla == "alt+j" && comecoDoJogo_ == Nunca)
                comecoDoJogo_ = t.hora;
        montarVezes();
        acharEsgotados();
    }

    Resultado medir()
    {
        Resultado saida;
        medirRespostas(saida);
        medirVezes(saida);
        medirFalsas(saida);
        medirNoticias(saida);
        medirFalas(saida);
        saida.teclasVistas = teclasVistas(r_.teclas, r_.teclasDoOrca);
        return saida;
    }

private:
    // As vezes, da tela: de quando a marca chega a uma coluna até ela sair ou o Jogar voltar.
    void montarVezes()
    {
        std::optional<Intervalo> aberta;
        for (const EventoDaTela& e : r_.tela) {
            if (e.hora < comecoDoJogo_)
                continue;
            const bool fecha = e.tipo == "vez" || (e.tipo == "jogar" && e.valor == 1);
            if (fecha && aberta) {
                aberta->ate = e.hora;
                aberta->fechada = true;
                vezes_.push_back(*aberta);
                aberta.reset();
            }
            if (e.tipo == "vez" && e.valor >= 0)
                aberta = Intervalo{e.valor, e.hora, Nunca, false};
        }
        if (aberta) {
            aberta->ate = fimDoRegistro_;
            vezes_.push_back(*aberta);
        }
    }

    // Passado o 0, sem tecla de ninguém, a vez acaba sozinha: a marca anda ou o boneco ganha um erro.
    void acharEsgotados()
    {
        for (std::size_t i = 0; i < r_.tela.size(); ++i) {
            const EventoDaTela& e = r_.tela[i];
            if (e.hora < comecoDoJogo_ || e.tipo != "contagem" || e.valor != 0)
                continue;
            for (std::size_t j = i + 1; j < r_.tela.size(); ++j) {
                const EventoDaTela& depois = r_.tela[j];
                if (depois.tipo != "vez" && depois.tipo != "figura" && depois.tipo != "jogar")
                    continue;
                const bool teclaram = std::any_of(r_.teclas.begin(), r_.teclas.end(), [&](const TeclaDaRoda& t) {
                    return t.hora > e.hora && t.hora < depois.hora;
                });
                if (!teclaram)
                    esgotados_.push_back(depois.hora);
                break;
            }
        }
    }

    int marcaEm(double hora) const
    {
        int coluna = -1;
        for (const EventoDaTela& e : r_.tela)
            if (e.tipo == "vez" && e.hora <= hora)
                coluna = e.valor;
        return coluna;
    }

    // A primeira frase com o texto ouvida até o fim, de uma fala mandada entre de e ate.
    struct Achada {
        double fim;
        double enviada;
    };
    std::optional<Achada> ouvidaEntre(const std::string& trecho, double de, double ate, bool exata) const
    {
        std::optional<Achada> achada;
        for (const Ouvida& o : ouvidas_) {
            if (o.eco || o.enviada < de || o.enviada > ate)
                continue;
            for (const Frase& f : frases(o))
                if ((exata ? f.texto == trecho : f.texto.find(trecho) != std::string::npos) && f.inteira &&
                    (!achada || f.fim < achada->fim))
                    achada = Achada{f.fim, o.enviada};
        }
        return achada;
    }

    bool enviadaEntre(const std::string& trecho, double de, double ate) const
    {
        return std::any_of(ouvidas_.begin(), ouvidas_.end(), [&](const Ouvida& o) {
            return !o.eco && o.enviada >= de && o.enviada <= ate && o.texto.find(trecho) != std::string::npos;
        });
    }

    std::string vezDe(int coluna) const { return "Vez de " + r_.roda.nomes[static_cast<std::size_t>(coluna)] + "."; }

    VezOuvida ouvirVez(const Intervalo& v) const
    {
        VezOuvida vez{v.coluna, v.de, v.ate, v.fechada, {}, {}, {}, false, false, false};
        if (const auto achada = ouvidaEntre(vezDe(v.coluna), v.de - MesmoInstante, v.ate, true);
            achada && achada->fim <= v.ate) {
            vez.ouvida = achada->fim;
            vez.recebida = achada->enviada;
        }
        for (const EventoDaTela& e : r_.tela)
            if (e.tipo == "contagem" && e.valor == 5 && e.hora >= v.de && e.hora < v.ate) {
                vez.cinco = e.hora;
                break;
            }
        vez.esgotou = std::any_of(esgotados_.begin(), esgotados_.end(),
                                  [&](double hora) { return hora > v.de && hora <= v.ate + 0.05; });
        for (const TeclaDaRoda& t : r_.teclas)
            if (t.jogador == v.coluna && t.hora >= v.de && t.hora < v.ate) {
                vez.jogou = vez.jogou || eLance(t.tecla);
                vez.f2 = vez.f2 || t.tecla == "F2";
            }
        return vez;
    }

    void medirRespostas(Resultado& saida) const
    {
        const int cega = r_.roda.cega;
        std::vector<const TeclaDaRoda*> dela;
        for (const TeclaDaRoda& t : r_.teclas)
            if (t.jogador == cega)
                dela.push_back(&t);
        bool escrevendo = false;  // as letras logo depois do Alt+D vão para a caixa e não têm resposta do jogo
        for (std::size_t k = 0; k < dela.size(); ++k) {
            const TeclaDaRoda& t = *dela[k];
            if (escrevendo && eLetra(t.tecla))
                continue;
            escrevendo = t.tecla == "alt+d";
            double seguinte = Nunca;
            if (k + 1 < dela.size())
                seguinte = dela[k + 1]->hora;
            Resposta resposta{t.hora, t.tecla, {}, {}, 0, {}};
            for (const Ouvida& o : ouvidas_)
                if (!o.eco && o.enviada >= t.hora - 0.01 && o.enviada < seguinte && o.estado != Estado::Calada) {
                    resposta.atraso = o.inicio - t.hora;
                    resposta.desdeORecebimento = o.inicio - o.enviada;
                    resposta.texto = o.texto;
                    break;
                }
            const double ate = resposta.atraso ? t.hora + *resposta.atraso : seguinte;
            for (const Ouvida& o : ouvidas_)
                if (o.eco && o.estado != Estado::Calada)
                    resposta.eco += std::max(0.0, std::min(o.fim, ate) - std::max(o.inicio, t.hora));
            saida.respostas.push_back(resposta);
        }
    }

    void medirVezes(Resultado& saida)
    {
        for (std::size_t i = 0; i < vezes_.size(); ++i) {
            const VezOuvida vez = ouvirVez(vezes_[i]);
            if (i == 0)
                saida.inicio = vez;
            if (vez.coluna == r_.roda.cega) {
                saida.vezes.push_back(vez);
            } else {
                ++saida.outrasVezes;
                saida.outrasOuvidas += vez.ouvida.has_value();
            }
        }
        for (const TeclaDaRoda& t : r_.teclas)
            if (t.jogador == r_.roda.cega && eLance(t.tecla) && t.hora > comecoDoJogo_ &&
                marcaEm(t.hora) != r_.roda.cega)
                ++saida.foraDaVez;
    }

    // Uma mudança da tela entre o envio (passado o mesmo instante) e a hora em que se começa a ouvir.
    bool mudouEntre(const std::string& tipo, double de, double ate) const
    {
        return std::any_of(r_.tela.begin(), r_.tela.end(), [&](const EventoDaTela& e) {
            return e.tipo == tipo && e.hora > de + MesmoInstante && e.hora <= ate;
        });
    }

    void medirFalsas(Resultado& saida) const
    {
        for (const Ouvida& o : ouvidas_) {
            if (o.eco)
                continue;
            for (const Frase& f : frases(o)) {
                if (!f.ouvida || f.inicio >= o.fim)
                    continue;
                const bool contagem = comeca(f.texto, "Tempo, ") && f.texto.size() == 9;
                const bool vez = comeca(f.texto, "Vez de ");
                if (!contagem && !vez)
                    continue;
                const bool outraVez = mudouEntre("vez", o.enviada, f.inicio);
                if (outraVez || (contagem && mudouEntre("contagem", o.enviada, f.inicio)))
                    saida.falsas.push_back({f.inicio, f.texto, outraVez && contagem});
            }
        }
    }

    // O começo da vez seguinte da jogadora (a que começa com a notícia também conta): quando ela ouviu de
    // quem é a vez, ou o fim da vez.
    double prazoDepois(double hora) const
    {
        for (const Intervalo& v : vezes_)
            if (v.coluna == r_.roda.cega && v.de > hora - 0.05) {
                const VezOuvida vez = ouvirVez(v);
                return vez.ouvida ? *vez.ouvida : v.ate;
            }
        return fimDoRegistro_;
    }

    void medirNoticias(Resultado& saida) const
    {
        std::vector<Noticia> noticias;
        const auto noticia = [&](const std::string& tipo, double hora, const std::string& trecho) {
            noticias.push_back({tipo, hora, trecho, prazoDepois(hora), false, {}});
        };
        double fimDoJogo = Nunca;
        for (const EventoDaTela& e : r_.tela)
            if (e.tipo == "jogar" && e.valor == 1 && e.hora > comecoDoJogo_) {
                fimDoJogo = e.hora;
                break;
            }
        std::optional<double> vencedor;
        for (const EventoDaTela& e : r_.tela) {
            if (e.hora < comecoDoJogo_)
                continue;
            if (e.tipo == "enforcado")
                noticia("forca", e.hora, r_.roda.nomes[static_cast<std::size_t>(e.valor)] + " foi à forca");
            if (e.tipo == "pista" && e.valor == 1)
                noticia("pista", e.hora, "Pista, ");
            if (e.tipo == "mensagem" && e.valor == 1 && e.hora <= fimDoJogo)
                vencedor = e.hora;
        }
        for (const double esgotado : esgotados_)
            noticia("tempo", esgotado, "Tempo esgotado");
        if (vencedor && fimDoJogo < Nunca)
            noticia("vencedor", *vencedor, "Você Venceu");
        for (Noticia& n : noticias) {
            const double de = n.tela - 1.5;
            n.enviada = enviadaEntre(n.trecho, de, n.prazo);
            if (const auto achada = ouvidaEntre(n.trecho, de, n.prazo, false); achada && achada->fim <= n.prazo + 0.01)
                n.ouvida = achada->fim;
        }
        std::sort(noticias.begin(), noticias.end(), [](const Noticia& a, const Noticia& b) { return a.tela < b.tela; });
        saida.noticias = noticias;
    }

    void medirFalas(Resultado& saida) const
    {
        for (const Ouvida& o : ouvidas_) {
            if (o.eco || o.enviada < comecoDoJogo_)
                continue;
            if (comeca(o.texto, "Tecle uma letra de A a Z")) {
                ++saida.faixaEnviada;
                saida.faixaOuvida += o.estado != Estado::Calada;
            }
            if (o.fins.back() > saida.maiorFala) {
                saida.maiorFala = o.fins.back();
                saida.textoDaMaiorFala = o.texto;
            }
        }
    }

    const Registros& r_;
    std::vector<Ouvida> ouvidas_;
    std::vector<Intervalo> vezes_;
    std::vector<double> esgotados_;  // quando cada vez acabou sozinha
    double fimDoRegistro_ = 0;
    double comecoDoJogo_ = Nunca;
};

std::string segundos(std::optional<double> valor)
{
    if (!valor)
        return "-";
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", *valor);
    return texto;
}

struct Conta {
    int n = 0;
    int bons = 0;
    double soma = 0;
    double pior = 0;
    void somar(double valor, bool bom)
    {
        ++n;
        bons += bom;
        soma += valor;
        pior = std::max(pior, valor);
    }
    std::optional<double> media() const { return n ? std::optional<double>(soma / n) : std::nullopt; }
};

std::string deTantos(int bons, int n)
{
    return std::to_string(bons) + "/" + std::to_string(n);
}

bool ehAlt(const std::string& tecla)
{
    return comeca(tecla, "alt+");
}

}

std::vector<TeclaVista> teclasVistas(const std::vector<TeclaDaRoda>& teclas, const std::vector<LinhaDoOrca>& doOrca)
{
    std::vector<TeclaVista> vistas;
    std::vector<bool> usada(doOrca.size(), false);
    for (const TeclaDaRoda& t : teclas) {
        if (t.tecla != "F2" && t.tecla != "Return" && !comeca(t.tecla, "alt+") && !eLetra(t.tecla))
            continue;
        TeclaVista vista{t.hora, t.jogador, t.tecla};
        const std::string principal = teclaPrincipal(t.tecla);
        for (const bool apertada : {true, false})
            for (std::size_t i = 0; i < doOrca.size(); ++i) {
                const LinhaDoOrca& l = doOrca[i];
                if (usada[i] || l.tipo != LinhaDoOrca::Tipo::Tecla || l.apertada != apertada || l.texto != principal ||
                    l.hora < t.hora - 0.05 || l.hora > t.hora + 1.5)
                    continue;
                usada[i] = true;
                (apertada ? vista.apertada : vista.solta) = true;
                break;
            }
        vistas.push_back(vista);
    }
    return vistas;
}

Resultado medir(const Registros& registros)
{
    return Leitura(registros).medir();
}

void relatar(std::ostream& saida, const Registros& r, const Resultado& m)
{
    saida << "# " << r.roda.nomes.size() << " jogadores, velocidade " << r.roda.velocidade << ", fala do Orca em "
          << r.roda.taxa << "\n\n## Respostas às teclas dela (da tecla até começar a ser ouvida)\n";
    for (const Resposta& x : m.respostas)
        saida << segundos(x.hora) << '\t' << x.tecla << '\t' << segundos(x.atraso) << " s\t(recebida +"
              << segundos(x.desdeORecebimento) << " s, eco " << segundos(x.eco) << " s)\t" << x.texto << '\n';
    saida << "\n## As vezes dela (da marca até \"Vez de\" ouvida inteira)\n";
    const auto vez = [&](const VezOuvida& v) {
        saida << segundos(v.tela) << "\tcoluna " << v.coluna << '\t'
              << (v.ouvida ? segundos(*v.ouvida - v.tela) : std::string("não ouvida")) << " s\t(recebida +"
              << segundos(v.ouvida && v.recebida ? std::optional<double>(*v.ouvida - *v.recebida) : std::nullopt)
              << " s)\tcinco " << (v.cinco ? segundos(*v.cinco - v.tela) : std::string("-"))
              << (!v.perdida() ? "" : v.f2 ? "\tPERDIDA, com o F2" : "\tPERDIDA")
              << (v.fechada ? "" : "\taberta no fim do registro") << '\n';
    };
    if (m.inicio) {
        saida << "início:\t";
        vez(*m.inicio);
    }
    for (const VezOuvida& v : m.vezes)
        vez(v);
    saida << "outras vezes ouvidas: " << deTantos(m.outrasOuvidas, m.outrasVezes) << "; lances dela fora da vez: "
          << m.foraDaVez << "\n\n## Falas falsas\n";
    for (const Falsa& f : m.falsas)
        saida << segundos(f.hora) << '\t' << f.texto << (f.naVezSeguinte ? "\tna vez seguinte" : "") << '\n';
    saida << "\n## Notícias (até o começo da vez seguinte dela)\n";
    for (const Noticia& n : m.noticias)
        saida << segundos(n.tela) << '\t' << n.tipo << '\t' << n.trecho << '\t'
              << (n.ouvida ? "ouvida em " + segundos(*n.ouvida - n.tela) + " s"
                           : n.enviada ? std::string("PERDIDA (mandada, não ouvida)")
                                       : std::string("PERDIDA (nunca mandada)"))
              << '\n';
    saida << "\n## Falas\nfaixa de letras descrita: ouvida " << deTantos(m.faixaOuvida, m.faixaEnviada)
          << " vezes mandada\nmaior fala: " << segundos(m.maiorFala) << " s, " << m.textoDaMaiorFala
          << "\n\n## Teclas que o Orca recebeu (apertada, solta)\n";
    for (const TeclaVista& t : m.teclasVistas)
        if (!eLetra(t.tecla))
            saida << segundos(t.hora) << '\t' << r.roda.nomes[static_cast<std::size_t>(t.jogador)] << '\t' << t.tecla
                  << '\t' << (t.apertada ? "apertada" : "SEM APERTAR") << '\t' << (t.solta ? "solta" : "sem soltar")
                  << '\n';
}

void cabecalhoDaTabela(std::ostream& saida)
{
    saida << "jogadores\tvelocidade\ttaxa\trespostas<=1s\tpior resposta\tF2<=1s\tAlt<=1s\teco do Alt\t"
             "vez<=2,5s\tmedia vez\tpior vez\tmedia recebida\tpior recebida\tantes do 5\tinicio\tperdidas\t"
             "falsas\tfalsas na seguinte\tnoticias a tempo\tnoticias perdidas\toutras vezes\tfaixa\tmaior fala\t"
             "F2 apertada\tAlt apertada\tletra apertada\n";
}

void linhaDaTabela(std::ostream& saida, const Registros& r, const Resultado& m)
{
    Conta respostas, f2, alt, eco;
    int semResposta = 0;
    for (const Resposta& x : m.respostas) {
        if (!x.atraso) {
            ++semResposta;
            continue;
        }
        const bool bom = *x.atraso <= PrazoDaResposta;
        respostas.somar(*x.atraso, bom);
        if (x.tecla == "F2")
            f2.somar(*x.atraso, bom);
        if (ehAlt(x.tecla)) {
            alt.somar(*x.atraso, bom);
            eco.somar(x.eco, true);
        }
    }
    Conta vez, recebida;
    int antesDoCinco = 0, perdidas = 0;
    for (const VezOuvida& v : m.vezes) {
        const double tarde = v.ouvida ? *v.ouvida - v.tela : Nunca;
        vez.somar(v.ouvida ? tarde : 0, tarde <= PrazoDaVez);
        if (v.ouvida && v.recebida)
            recebida.somar(*v.ouvida - *v.recebida, true);
        antesDoCinco += v.ouvida && (!v.cinco || *v.ouvida < *v.cinco);
        perdidas += v.perdida();
    }
    // As notícias perdidas, quantas de cada tipo, na ordem em que o tipo aparece: "tempo 3, pista 4".
    int aTempo = 0;
    std::vector<std::pair<std::string, int>> perdidasPorTipo;
    for (const Noticia& n : m.noticias) {
        aTempo += n.ouvida.has_value();
        if (n.ouvida)
            continue;
        auto tipo = std::find_if(perdidasPorTipo.begin(), perdidasPorTipo.end(),
                                 [&](const auto& contado) { return contado.first == n.tipo; });
        if (tipo == perdidasPorTipo.end())
            perdidasPorTipo.emplace_back(n.tipo, 1);
        else
            ++tipo->second;
    }
    std::string perdidasNoticias;
    for (const auto& [tipo, quantas] : perdidasPorTipo)
        perdidasNoticias += (perdidasNoticias.empty() ? "" : ", ") + tipo + " " + std::to_string(quantas);
    int naSeguinte = 0;
    for (const Falsa& f : m.falsas)
        naSeguinte += f.naVezSeguinte;
    Conta f2Visto, altVisto, letraVista;
    for (const TeclaVista& t : m.teclasVistas)
        if (t.tecla != "Return")
            (t.tecla == "F2" ? f2Visto : ehAlt(t.tecla) ? altVisto : letraVista).somar(0, t.apertada);
    const std::string semAs = semResposta ? " (" + std::to_string(semResposta) + " sem)" : "";
    saida << r.roda.nomes.size() << '\t' << r.roda.velocidade << '\t' << r.roda.taxa << '\t'
          << deTantos(respostas.bons, respostas.n) << semAs << '\t' << segundos(respostas.pior) << '\t'
          << deTantos(f2.bons, f2.n) << '\t' << deTantos(alt.bons, alt.n) << '\t' << segundos(eco.media()) << '\t'
          << deTantos(vez.bons, vez.n) << '\t' << segundos(vez.media()) << '\t' << segundos(vez.pior) << '\t'
          << segundos(recebida.media()) << '\t' << segundos(recebida.pior) << '\t'
          << (r.roda.velocidade == 0 ? deTantos(antesDoCinco, vez.n) : std::string("-")) << '\t'
          << (m.inicio && m.inicio->ouvida ? segundos(*m.inicio->ouvida - m.inicio->tela) : std::string("-")) << '\t'
          << perdidas << '\t' << m.falsas.size() << '\t' << naSeguinte << '\t'
          << deTantos(aTempo, static_cast<int>(m.noticias.size())) << '\t'
          << (perdidasNoticias.empty() ? "-" : perdidasNoticias) << '\t'
          << deTantos(m.outrasOuvidas, m.outrasVezes) << '\t' << deTantos(m.faixaOuvida, m.faixaEnviada) << '\t'
          << segundos(m.maiorFala) << '\t' << deTantos(f2Visto.bons, f2Visto.n) << '\t'
          << deTantos(altVisto.bons, altVisto.n) << '\t' << deTantos(letraVista.bons, letraVista.n) << '\n';
}

namespace {

bool lerTeclas(std::istream& entrada, std::vector<TeclaDaRoda>& teclas)
{
    std::string linha;
    while (std::getline(entrada, linha)) {
        std::istringstream campos(linha);
        TeclaDaRoda t{};
        if (!(campos >> t.hora >> t.jogador >> t.tecla))
            return false;
        teclas.push_back(t);
    }
    return true;
}

bool lerTeclasDoOrca(std::istream& entrada, std::vector<LinhaDoOrca>& teclas)
{
    std::string linha, tipo;
    while (std::getline(entrada, linha)) {
        std::istringstream campos(linha);
        LinhaDoOrca t{LinhaDoOrca::Tipo::Tecla, 0, {}, 50, false, false};
        if (!(campos >> t.hora >> tipo >> t.texto))
            return false;
        t.apertada = tipo == "apertada";
        teclas.push_back(t);
    }
    return true;
}

bool lerRoda(std::istream& entrada, Roda& roda)
{
    std::string linha, chave;
    while (std::getline(entrada, linha)) {
        std::istringstream campos(linha);
        std::getline(campos, chave, '\t');
        if (chave == "nomes") {
            for (std::string nome; std::getline(campos, nome, '\t');)
                roda.nomes.push_back(nome);
            continue;
        }
        int valor = 0;
        if (!(campos >> valor))
            return false;
        if (chave == "cega")
            roda.cega = valor;
        else if (chave == "velocidade")
            roda.velocidade = valor;
        else if (chave == "taxa")
            roda.taxa = valor;
    }
    return !roda.nomes.empty() && roda.cega >= 0 && static_cast<std::size_t>(roda.cega) < roda.nomes.size();
}

}

bool lerRegistros(const std::string& pasta, Registros& r, std::string& motivo)
{
    const auto abrir = [&](const char* nome, std::ifstream& arquivo) {
        arquivo.open(pasta + "/" + nome);
        if (!arquivo)
            motivo = "não abri " + pasta + "/" + nome;
        return static_cast<bool>(arquivo);
    };
    std::ifstream roda, teclas, tela, eventos, doOrca;
    if (!abrir("roda", roda) || !abrir("teclas", teclas) || !abrir("tela", tela) || !abrir("eventos", eventos) ||
        !abrir("teclas-do-orca", doOrca))
        return false;
    if (!lerRoda(roda, r.roda)) {
        motivo = pasta + "/roda: esperava nomes, cega, velocidade e taxa";
        return false;
    }
    if (!lerTeclas(teclas, r.teclas) || !lerTeclasDoOrca(doOrca, r.teclasDoOrca)) {
        motivo = pasta + ": linha ruim em teclas ou teclas-do-orca";
        return false;
    }
    return lerEventosDaTela(tela, r.tela, motivo) && lerEventos(eventos, r.eventos, motivo);
}

}
