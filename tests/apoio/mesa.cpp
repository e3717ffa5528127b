// Montagem da mesa de teste e gravação dos arquivos de exemplo.
#include "mesa.h"

#include "data/windows1252.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

std::string emBytes(const std::string& utf8)
{
    const auto bytes = Arquivos::paraWindows1252(utf8);
    if (!bytes)
        throw std::invalid_argument("fora de Windows-1252: " + utf8);
    return *bytes;
}

}

void gravarPalavras(const std::filesystem::path& arquivo, const std::vector<Palavra>& palavras)
{
    std::string bytes;
    for (const Palavra& p : palavras)
        bytes += Arquivos::codificarRegistro(
            {emBytes(p.palavra), emBytes(p.exibicao), emBytes(p.pista1), emBytes(p.pista2), emBytes(p.pista3)});
    gravarBytes(arquivo, bytes);
}

std::string registroDeNomes(const std::array<std::string, 5>& nomes)
{
    std::string bytes;
    for (const std::string& nome : nomes)
        bytes += (emBytes(nome) + std::string(32, ' ')).substr(0, 32);
    return bytes;
}

Mesa::Mesa(const std::vector<Palavra>& palavras, const std::array<std::string, 5>& nomes)
{
    if (!palavras.empty())
        gravarPalavras(arquivoDePalavras(), palavras);
    gravarBytes(arquivoDeNomes(), registroDeNomes(nomes));
}

void Mesa::abrir()
{
    janela = std::make_unique<Form2>(Ambiente{tempo, aleatorio, bipe, pasta()});
    janela->partida().aoFalharArquivoDeNomes = [this](const QString& m) { falhasDeNomes << m; };
    janela->partida().aoFaltarPalavras = [this](const QString& m) { faltasDePalavras << m; };
    janela->Load();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    if (!QTest::qWaitForWindowActive(janela.get()))
        throw std::runtime_error("a janela do jogo não ficou ativa");
    processar();
}

void Mesa::jogar()
{
    c().Command3->click();
    processar();
}

void Mesa::processar()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Mesa::avancar(double segundos)
{
    tempo.avancar(segundos);
    processar();
}
