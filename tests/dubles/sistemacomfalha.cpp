// Só a biblioteca padrão e POSIX: serve também aos fuzzers, que não ligam o Qt.
#include "sistemacomfalha.h"

#include <algorithm>

using Arquivos::Operacao;

// Um switch, e não uma tabela pela posição: o compilador avisa quando a lista de operações muda.
void Arquivos::PrintTo(Operacao operacao, std::ostream* saida)
{
    // Each case returns, so the line after the switch is reached only by a value that has no case,
    // and it prints that value's number.
    switch (operacao) {
    case Operacao::Abrir: *saida << "Abrir"; return;
    case Operacao::AbrirPasta: *saida << "AbrirPasta"; return;
    case Operacao::Criar: *saida << "Criar"; return;
    case Operacao::CriarPasta: *saida << "CriarPasta"; return;
    case Operacao::Consultar: *saida << "Consultar"; return;
    case Operacao::Preparar: *saida << "Preparar"; return;
    case Operacao::Ler: *saida << "Ler"; return;
    case Operacao::Escrever: *saida << "Escrever"; return;
    case Operacao::Truncar: *saida << "Truncar"; return;
    case Operacao::Descarregar: *saida << "Descarregar"; return;
    case Operacao::CopiarAtributos: *saida << "CopiarAtributos"; return;
    case Operacao::ManterDono: *saida << "ManterDono"; return;
    case Operacao::Fechar: *saida << "Fechar"; return;
    case Operacao::Renomear: *saida << "Renomear"; return;
    case Operacao::Remover: *saida << "Remover"; return;
    case Operacao::Listar: *saida << "Listar"; return;
    case Operacao::SeguirLink: *saida << "SeguirLink"; return;
    }
    *saida << "operação " << static_cast<int>(operacao);
}

// Counting starts again from call 1, and descriptors opened before this point are no longer
// recognised as created files or as directories. An empty list arms nothing, so each call goes to
// the real system while still being recorded. descarregarDeVerdade is a setting of the test and
// keeps its value.
void SistemaComFalha::falhar(const std::vector<Defeito>& defeitos)
{
    chamadas_.clear();
    armados_.clear();
    for (const Defeito& defeito : defeitos)
        armados_.push_back({defeito});
    falhas_.clear();
    falhouNumCriado_ = false;
    falhouNumaPasta_ = false;
    pastasDescarregadas_ = 0;
    criados_.clear();
    escritos_.clear();
    pastas_.clear();
}

std::optional<Operacao> SistemaComFalha::falhou() const
{
    // falhas_ grows in call order, so its front is the earliest failure, even when a persistent
    // defect has added more since.
    if (falhas_.empty())
        return std::nullopt;
    return falhas_.front().operacao;
}

// Cada defeito conta as chamadas que lhe dizem respeito, mesmo as que outro já fez falhar.
const Defeito* SistemaComFalha::passo(Operacao operacao)
{
    // Recorded before any defect is looked at, so calls that are made to fail are listed too.
    chamadas_.push_back(operacao);
    const Defeito* pegou = nullptr;
    for (Armado& armado : armados_) {
        const Defeito& d = armado.defeito;
        // A defect with n of 0 never fires, which lets a run with falharNa(0, erro) just record
        // the calls. Without an operation set, each call counts towards n.
        if (d.n <= 0 || (d.operacao && *d.operacao != operacao))
            continue;
        ++armado.contadas;
        // The first defect in list order wins, but the loop goes on so the later ones keep
        // counting. With n = 2, a plain defect catches only the second matching call; a persistent
        // one catches the second, third, fourth and so on.
        if (!pegou && (armado.contadas == d.n || (d.persistente && armado.contadas > d.n)))
            pegou = &d;
    }
    if (pegou)
        falhas_.push_back({operacao, pegou->erro});
    // Points into armados_, so it is valid only until falhar rebuilds that list.
    return pegou;
}

// On an armed failure the real call is never made, so nothing changes on disk and the output
// parameters keep whatever the caller had in them.
template <class Chamada>
int SistemaComFalha::atraves(Operacao operacao, Chamada&& chamada)
{
    if (const Defeito* defeito = passo(operacao))
        return defeito->erro;
    return chamada();
}

int SistemaComFalha::abrir(int pasta, const std::string& nome, int opcoes, int& descritor)
{
    return atraves(Operacao::Abrir, [&] { return real_.abrir(pasta, nome, opcoes, descritor); });
}

int SistemaComFalha::abrirPasta(int pasta, const std::string& nome, int opcoes, int& descritor)
{
    const int erro = atraves(Operacao::AbrirPasta, [&] { return real_.abrirPasta(pasta, nome, opcoes, descritor); });
    // The descriptor is filled in only by a successful real call. descarregar later uses this list
    // to tell directories from files.
    if (!erro)
        pastas_.push_back(descritor);
    return erro;
}

int SistemaComFalha::criar(int pasta, const std::string& nome, mode_t modo, int& descritor)
{
    const int erro = atraves(Operacao::Criar, [&] { return real_.criar(pasta, nome, modo, descritor); });
    if (!erro)
        criados_.push_back(descritor);
    return erro;
}

int SistemaComFalha::criarPasta(int pasta, const std::string& nome, mode_t modo)
{
    return atraves(Operacao::CriarPasta, [&] { return real_.criarPasta(pasta, nome, modo); });
}

int SistemaComFalha::consultar(int descritor, struct stat& estado)
{
    return atraves(Operacao::Consultar, [&] { return real_.consultar(descritor, estado); });
}

int SistemaComFalha::consultarNome(int pasta, const std::string& nome, bool seguirLinks, struct stat& estado)
{
    // Counted under the same operation as consultar, so a defect on Consultar numbers both kinds
    // of call in one sequence.
    return atraves(Operacao::Consultar, [&] { return real_.consultarNome(pasta, nome, seguirLinks, estado); });
}

int SistemaComFalha::preparar(int descritor)
{
    return atraves(Operacao::Preparar, [&] { return real_.preparar(descritor); });
}

int SistemaComFalha::ler(int descritor, char* destino, std::size_t tamanho, off_t posicao, std::size_t& lidos)
{
    return atraves(Operacao::Ler, [&] { return real_.ler(descritor, destino, tamanho, posicao, lidos); });
}

int SistemaComFalha::escrever(int descritor, const char* origem, std::size_t tamanho, off_t posicao,
                              std::size_t& escritos)
{
    // Does not go through atraves because a failing write may still have to put some bytes on
    // disk.
    const Defeito* defeito = passo(Operacao::Escrever);
    // An attempt is enough to mark the file as written, even if this write fails. Repeated writes
    // add the descriptor again, which is harmless because fechar erases every copy.
    if (std::find(criados_.begin(), criados_.end(), descritor) != criados_.end())
        escritos_.push_back(descritor);
    if (!defeito)
        return real_.escrever(descritor, origem, tamanho, posicao, escritos);
    escritos = 0;
    // With 5 bytes, 2 reach the file and escritos reports them beside the error. A single byte has
    // no half to write, so nothing is written.
    if (defeito->pelaMetade && tamanho > 1)
        real_.escrever(descritor, origem, tamanho / 2, posicao, escritos);
    return defeito->erro;
}

int SistemaComFalha::truncar(int descritor, off_t tamanho)
{
    return atraves(Operacao::Truncar, [&] { return real_.truncar(descritor, tamanho); });
}

int SistemaComFalha::descarregar(int descritor)
{
    const Defeito* defeito = passo(Operacao::Descarregar);
    const bool pasta = std::find(pastas_.begin(), pastas_.end(), descritor) != pastas_.end();
    falhouNumaPasta_ = falhouNumaPasta_ || (defeito && pasta);
    if (defeito)
        return defeito->erro;
    // Adds 1 for a directory and 0 for a file. It counts the request, whether or not the next line
    // goes to the disk.
    pastasDescarregadas_ += pasta;
    return descarregarDeVerdade ? real_.descarregar(descritor) : 0;
}

int SistemaComFalha::copiarAtributos(int de, int para)
{
    return atraves(Operacao::CopiarAtributos, [&] { return real_.copiarAtributos(de, para); });
}

int SistemaComFalha::mudarDono(int descritor, uid_t dono, gid_t grupo)
{
    return atraves(Operacao::ManterDono, [&] { return real_.mudarDono(descritor, dono, grupo); });
}

// Um close que falha já fechou o descritor: o real fecha sempre, e a falha é só devolvida.
int SistemaComFalha::fechar(int descritor)
{
    const Defeito* defeito = passo(Operacao::Fechar);
    const int erro = defeito ? defeito->erro : 0;
    // Must be checked before the erasures below, which forget that this descriptor was written.
    if (erro && std::find(escritos_.begin(), escritos_.end(), descritor) != escritos_.end())
        falhouNumCriado_ = true;
    const int real = real_.fechar(descritor);
    // O número fechado volta a ser dado pelo sistema, talvez a um arquivo comum.
    std::erase(pastas_, descritor);
    std::erase(criados_, descritor);
    std::erase(escritos_, descritor);
    // The armed error takes precedence; otherwise the result of the real close is returned.
    return erro ? erro : real;
}

int SistemaComFalha::renomear(int pasta, const std::string& de, const std::string& para)
{
    return atraves(Operacao::Renomear, [&] { return real_.renomear(pasta, de, para); });
}

int SistemaComFalha::remover(int pasta, const std::string& nome)
{
    return atraves(Operacao::Remover, [&] { return real_.remover(pasta, nome); });
}

int SistemaComFalha::listar(int pasta, std::vector<std::string>& nomes)
{
    return atraves(Operacao::Listar, [&] { return real_.listar(pasta, nomes); });
}

int SistemaComFalha::seguirLink(int pasta, const std::string& nome, std::string& destino)
{
    return atraves(Operacao::SeguirLink, [&] { return real_.seguirLink(pasta, nome, destino); });
}
