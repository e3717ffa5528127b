// zelvo-ouvido: o que se ouve e quando, e as metas do leitor de tela, dos registros de uma partida.
//   zelvo-ouvido linha < EVENTOS            a linha do tempo ouvida (ENVIADA INICIO FIM ESTADO TEXTO)
//   zelvo-ouvido metas PASTA                o relatório de uma partida gravada pelo zelvo-roda
//   zelvo-ouvido tabela PASTA...            uma linha de números por partida, com o cabeçalho
//   zelvo-ouvido teclas TECLAS ORCA.LOG     que teclas o Orca recebeu apertadas; falha se F2 ou Alt+letra não
#include "linhadotempo.h"
#include "metas.h"
#include "registrodoorca.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int uso()
{
    std::cerr << "uso: zelvo-ouvido linha < EVENTOS | metas PASTA | tabela PASTA... | teclas TECLAS ORCA.LOG\n";
    return 2;
}

int falha(const std::string& motivo)
{
    std::cerr << "zelvo-ouvido: " << motivo << '\n';
    return 1;
}

int teclas(const char* arquivoDeTeclas, const char* registro)
{
    std::ifstream teclas(arquivoDeTeclas), orca(registro, std::ios::binary);
    if (!teclas || !orca)
        return falha(std::string("não abri ") + arquivoDeTeclas + " ou " + registro);
    std::vector<Ouvido::TeclaDaRoda> apertadas;
    for (std::string linha; std::getline(teclas, linha);) {
        std::istringstream campos(linha);
        Ouvido::TeclaDaRoda t{};
        if (!(campos >> t.hora >> t.jogador >> t.tecla))
            return falha(std::string(arquivoDeTeclas) + ": linha ruim \"" + linha + "\"");
        apertadas.push_back(t);
    }
    Ouvido::RegistroDoOrca leitor;
    std::ostringstream tudo;
    tudo << orca.rdbuf();
    leitor.ler(tudo.str());
    bool todas = true;
    for (const Ouvido::TeclaVista& t : Ouvido::teclasVistas(apertadas, leitor.novas())) {
        std::cout << t.tecla << '\t' << (t.apertada ? "apertada" : "SEM APERTAR") << '\t'
                  << (t.solta ? "solta" : "sem soltar") << '\n';
        todas = todas && t.apertada;
    }
    return todas ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    if (argc < 2)
        return uso();
    const std::string comando = argv[1];
    if (comando == "linha" && argc == 2) {
        std::vector<Ouvido::Evento> eventos;
        std::string motivo;
        if (!Ouvido::lerEventos(std::cin, eventos, motivo))
            return falha(motivo);
        Ouvido::escrever(std::cout, Ouvido::ouvir(eventos));
        return 0;
    }
    if ((comando == "metas" && argc == 3) || (comando == "tabela" && argc >= 3)) {
        if (comando == "tabela")
            Ouvido::cabecalhoDaTabela(std::cout);
        for (int i = 2; i < argc; ++i) {
            Ouvido::Registros registros;
            std::string motivo;
            if (!Ouvido::lerRegistros(argv[i], registros, motivo))
                return falha(motivo);
            const Ouvido::Resultado resultado = Ouvido::medir(registros);
            if (comando == "metas")
                Ouvido::relatar(std::cout, registros, resultado);
            else
                Ouvido::linhaDaTabela(std::cout, registros, resultado);
        }
        return 0;
    }
    if (comando == "teclas" && argc == 4)
        return teclas(argv[2], argv[3]);
    return uso();
}
