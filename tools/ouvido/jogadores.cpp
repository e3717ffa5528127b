// Como cada jogador da roda decide o que teclar e quando: quem vê pela tela, a jogadora cega pelo que ouviu.
#include "jogadores.h"

#include <algorithm>

namespace Ouvido {

namespace {

// Uma frase só conta como ouvida um pouco depois do fim, para um corte que o Orca registra com atraso.
constexpr double Margem = 0.05;
// Sem nada que a oriente por tanto tempo de silêncio, a jogadora pergunta ao F2.
constexpr double PacienciaNaVez = 3.0;
constexpr double PacienciaForaDaVez = 4.0;
// Sem resposta nenhuma a uma tecla por tanto tempo, ela segue.
constexpr double SemResposta = 2.0;
// Entre uma letra e outra da palavra digitada.
constexpr double Digitacao = 0.15;

bool comeca(const std::string& texto, const std::string& prefixo)
{
    return texto.rfind(prefixo, 0) == 0;
}

std::string minuscula(char letra)
{
    return std::string(1, static_cast<char>(letra - 'A' + 'a'));
}

}

char escolherLetra(bool certa, std::uint32_t cinzas, const std::string& palavra, std::mt19937& sorte)
{
    std::vector<char> livres[2];  // [0] fora da palavra, [1] nela
    for (int n = 0; n < 26; ++n)
        if (!(cinzas & (1U << n))) {
            const char letra = static_cast<char>('A' + n);
            livres[palavra.find(letra) != std::string::npos].push_back(letra);
        }
    const std::vector<char>& escolha = livres[certa].empty() ? livres[!certa] : livres[certa];
    if (escolha.empty())
        return 0;
    return escolha[std::uniform_int_distribution<std::size_t>(0, escolha.size() - 1)(sorte)];
}

std::optional<double> quietaDesde(const std::vector<Ouvida>& ouvidas, double agora)
{
    double quieta = 0;
    for (const Ouvida& ouvida : ouvidas)
        if (ouvida.enviada <= agora)
            quieta = std::max(quieta, ouvida.fim);
    if (quieta > agora)
        return std::nullopt;
    return quieta;
}

JogadorQueVe::JogadorQueVe(int coluna, std::string palavra, std::vector<Lance> plano, unsigned semente)
    : coluna_(coluna), palavra_(std::move(palavra)), plano_(std::move(plano)), sorte_(semente)
{
}

std::optional<Pedido> JogadorQueVe::agir(const Cena& cena)
{
    if (cena.vez != coluna_ || cena.jogar) {
        apertarEm_.reset();
        passarEm_.reset();
        return std::nullopt;
    }
    std::uniform_real_distribution<double> pensar(1.5, 3.0);
    if (cena.vezDesde != vezVista_) {
        vezVista_ = cena.vezDesde;
        const Lance lance = static_cast<std::size_t>(vezes_) < plano_.size() ? plano_[static_cast<std::size_t>(vezes_)]
                                                                               : Lance::Errada;
        ++vezes_;
        certa_ = lance == Lance::CertaEPassar;
        passou_ = false;
        letraEm_ = -1;
        passarEm_.reset();
        apertarEm_.reset();
        if (lance != Lance::Esperar)
            apertarEm_ = cena.vezDesde + pensar(sorte_);
    }
    if (apertarEm_ && cena.agora >= *apertarEm_) {
        apertarEm_.reset();
        const char letra = escolherLetra(certa_, cena.cinzas, palavra_, sorte_);
        if (!letra)
            return std::nullopt;
        certa_ = palavra_.find(letra) != std::string::npos;
        letraEm_ = cena.agora;
        return Pedido{cena.agora, {minuscula(letra)}};
    }
    // A letra certa aparece na palavra: passa a vez, ou continua se a completou.
    if (certa_ && letraEm_ >= 0 && !passou_ && cena.palavraMudouEm > letraEm_) {
        passou_ = true;
        passarEm_ = cena.palavraMudouEm + pensar(sorte_);
    }
    if (passarEm_ && cena.agora >= *passarEm_) {
        passarEm_.reset();
        return Pedido{cena.agora, {"alt+c"}};
    }
    return std::nullopt;
}

JogadoraCega::JogadoraCega(std::string nome, std::string palavra, std::vector<std::vector<Passo>> plano,
                           unsigned semente, int vezesAteParar)
    : nome_(std::move(nome)), palavra_(std::move(palavra)), plano_(std::move(plano)), sorte_(semente),
      vezesAteParar_(vezesAteParar)
{
}

double JogadoraCega::pensar()
{
    return std::uniform_real_distribution<double>(0.4, 0.7)(sorte_);
}

void JogadoraCega::agendar(double base, std::vector<std::string> teclas, Espera espera)
{
    pedido_ = Pedido{base + pensar(), std::move(teclas)};
    espera_ = espera;
}

void JogadoraCega::acabarVez(bool largarPedido)
{
    terminou_ = terminou_ || (vezesAteParar_ > 0 && vezes_ >= vezesAteParar_);
    naVez_ = false;
    passos_.clear();
    passo_ = 0;
    espera_ = Espera::Nada;
    if (largarPedido)
        pedido_.reset();
}

void JogadoraCega::comecarVez(double fim, const Cena& cena, bool peloF2)
{
    ++vezes_;
    naVez_ = true;
    completou_ = false;
    passos_.clear();
    for (const Passo passo : plano_[std::min(static_cast<std::size_t>(vezes_ - 1), plano_.size() - 1)]) {
        passos_.push_back(passo);
        // Digitar a palavra é abrir a caixa, escrever e, depois do acerto, continuar.
        if (passo == Passo::Digitar) {
            passos_.push_back(Passo::Escrever);
            passos_.push_back(Passo::Passar);
        }
    }
    // Quem soube da vez pelo F2 já ouviu a situação.
    if (peloF2 && !passos_.empty() && passos_.front() == Passo::F2)
        passos_.erase(passos_.begin());
    passo_ = 0;
    if (!passos_.empty())
        proximoPasso(fim, cena);
}

// Faz o passo da vez (passo_) a partir da hora em que ouviu o que precisava.
void JogadoraCega::proximoPasso(double fim, const Cena& cena)
{
    if (passo_ >= passos_.size()) {
        acabarVez(false);
        return;
    }
    const Passo passo = passos_[passo_++];
    switch (passo) {
    case Passo::F2:
        agendar(fim, {"F2"}, Espera::Silencio);
        break;
    case Passo::Recusada:
        agendar(fim, {"1"}, Espera::Recusa);
        break;
    case Passo::Certa:
    case Passo::Errada:
        letra_ = escolherLetra(passo == Passo::Certa, cena.cinzas, palavra_, sorte_);
        acertou_ = false;
        agendar(fim, {minuscula(letra_)}, Espera::Letra);
        break;
    case Passo::Passar:
        agendar(fim, {"alt+c"}, Espera::Nada);
        acabarVez(false);
        break;
    case Passo::Digitar:
        agendar(fim, {"alt+d"}, Espera::Entrada);
        break;
    case Passo::Escrever: {
        std::vector<std::string> teclas;
        for (const char letra : palavra_)
            teclas.push_back(minuscula(letra));
        teclas.emplace_back("Return");
        agendar(fim, teclas, Espera::Acerto);
        pedido_->intervalo = Digitacao;
        break;
    }
    }
}

void JogadoraCega::ouvirFrase(const Frase& frase, bool ultimaDaFala, double enviada, const Cena& cena)
{
    const std::string& t = frase.texto;
    if (comeca(t, "Fim de jogo")) {
        terminou_ = true;
        return;
    }
    if (comeca(t, "Vez de ")) {
        precisaSaberAVez_ = false;
        // A primeira fala depois do F2 que começa pela vez é a resposta dele.
        if (f2Em_ >= 0 && respostaDoF2_ < 0 && enviada >= f2Em_ - 0.01)
            respostaDoF2_ = enviada;
        const bool doF2 = enviada == respostaDoF2_;
        if (t == "Vez de " + nome_ + ".") {
            // Um anúncio da vez dela, que não é a resposta do F2, é uma vez nova, mesmo que ela ainda
            // esperasse algo da anterior (o tempo dela pode ter acabado sem que ela ouvisse).
            if (!naVez_ || !doF2)
                comecarVez(frase.fim, cena, doF2);
        } else if (naVez_) {
            acabarVez(true);
        }
        return;
    }
    for (const char* fimDeVez : {", errada", "Tempo esgotado", "foi à forca", "Palavra nova", "Palavra errada",
                                 ", certa", "Você acertou"})
        if (t.find(fimDeVez) != std::string::npos && !precisaSaberAVez_) {
            precisaSaberAVez_ = true;
            f2DeDuvida_ = false;
        }
    if (!naVez_)
        return;
    if (comeca(t, "Tempo esgotado") || comeca(t, "Espere a animação")) {
        acabarVez(true);
        return;
    }
    const std::string letra = std::string("Letra ") + letra_;
    switch (espera_) {
    case Espera::Recusa:
        if (t == "Só letras de A a Z.")
            proximoPasso(frase.fim, cena);
        break;
    case Espera::Letra:
        if (comeca(t, letra + ", errada")) {
            acabarVez(false);
        } else if (comeca(t, letra + " já foi usada")) {
            --passo_;
            proximoPasso(frase.fim, cena);
        } else if (acertou_ || comeca(t, letra + ", certa")) {
            // A resposta da letra certa vai até o fim da fala: a palavra soletrada, ou completa.
            acertou_ = true;
            completou_ = completou_ || comeca(t, "Palavra completa");
            if (!ultimaDaFala)
                break;
            // Com a palavra completa, o que resta é continuar.
            if (completou_) {
                passos_.erase(passos_.begin() + static_cast<std::ptrdiff_t>(passo_), passos_.end());
                passos_.push_back(Passo::Passar);
            }
            proximoPasso(frase.fim, cena);
        }
        break;
    case Espera::Entrada:
        // A caixa da palavra recebeu o foco; se o Alt+D não valeu, uma letra.
        if (comeca(t, "Palavra texto")) {
            proximoPasso(frase.fim, cena);
        } else if (t.find("não vale agora") != std::string::npos) {
            passos_.erase(passos_.begin() + static_cast<std::ptrdiff_t>(passo_), passos_.end());
            passos_.push_back(Passo::Errada);
            proximoPasso(frase.fim, cena);
        }
        break;
    case Espera::Acerto:
        if (comeca(t, "Você acertou") || comeca(t, "Palavra errada"))
            proximoPasso(frase.fim, cena);
        break;
    case Espera::Nada:
    case Espera::Silencio:
        break;
    }
}

std::optional<Pedido> JogadoraCega::agir(const Cena& cena)
{
    const std::optional<double> quieta = quietaDesde(cena.ouvidas, cena.agora);
    // Terminada, ela só tecla o que já tinha decidido.
    if (!terminou_ && !comecou_) {
        // Ouviu a preparação até o fim e começa o jogo; o que ela ouviu antes de a roda começar conta
        // como ouvido então.
        if (primeiraVez_ < 0)
            primeiraVez_ = cena.agora;
        if (quieta && !pedido_) {
            agendar(std::max(*quieta, primeiraVez_), {"alt+j"}, Espera::Nada);
            comecou_ = true;
            ouvidoAte_ = cena.agora;
        }
    } else if (!terminou_) {
        struct Ouvindo {
            Frase frase;
            bool ultima;
            double enviada;
        };
        std::vector<Ouvindo> novas;
        for (const Ouvida& ouvida : cena.ouvidas) {
            if (ouvida.eco)
                continue;
            const std::vector<Frase> dela = frases(ouvida);
            for (std::size_t k = 0; k < dela.size(); ++k)
                if (dela[k].inteira && dela[k].fim > ouvidoAte_ && dela[k].fim <= cena.agora - Margem)
                    novas.push_back({dela[k], k + 1 == dela.size(), ouvida.enviada});
        }
        std::stable_sort(novas.begin(), novas.end(),
                         [](const Ouvindo& a, const Ouvindo& b) { return a.frase.fim < b.frase.fim; });
        for (const Ouvindo& nova : novas) {
            ouvidoAte_ = nova.frase.fim;
            ouvirFrase(nova.frase, nova.ultima, nova.enviada, cena);
            if (terminou_)
                break;
        }
        if (!terminou_ && !pedido_ && quieta) {
            const bool respondeu = std::any_of(cena.ouvidas.begin(), cena.ouvidas.end(), [&](const Ouvida& o) {
                return !o.eco && o.enviada >= esperaDesde_ - 0.01 && o.enviada <= cena.agora;
            });
            if (naVez_ && espera_ == Espera::Silencio && (respondeu || cena.agora - esperaDesde_ >= SemResposta)) {
                proximoPasso(std::max(*quieta, esperaDesde_), cena);
            } else if (naVez_ && espera_ != Espera::Nada && espera_ != Espera::Silencio &&
                       cena.agora - std::max(*quieta, esperaDesde_) >= PacienciaNaVez) {
                // O que ela esperava não veio: pergunta ao F2 e, depois da resposta, segue o plano.
                agendar(cena.agora, {"F2"}, Espera::Silencio);
            } else if (!naVez_ && precisaSaberAVez_ && !f2DeDuvida_ &&
                       cena.agora - std::max(*quieta, esperaDesde_) >= PacienciaForaDaVez) {
                // Uma vez acabou e ela não ouviu de quem é a seguinte.
                f2DeDuvida_ = true;
                agendar(cena.agora, {"F2"}, Espera::Nada);
            }
        }
    }
    if (pedido_ && cena.agora >= pedido_->hora) {
        Pedido pedido = *pedido_;
        pedido_.reset();
        pedido.hora = cena.agora;
        esperaDesde_ = cena.agora;
        if (pedido.teclas == std::vector<std::string>{"F2"}) {
            f2Em_ = cena.agora;
            respostaDoF2_ = -1;
        }
        return pedido;
    }
    return std::nullopt;
}

}
