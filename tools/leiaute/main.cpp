// O leiaute de ui/leiaute.h como variáveis do shell, para os roteiros de ponta a ponta: um NOME=valor por
// linha; cada retângulo em NOME_X, NOME_Y, NOME_L (largura) e NOME_A (altura), cada cor em r,g,b.
#include "ui/cores.h"
#include "ui/folhadequadros.h"
#include "ui/leiaute.h"

#include <cstdio>

namespace {

// The name goes straight before the equals sign with no spaces around it, because the shell would
// otherwise read the line as a command with arguments.
void numero(const char* nome, int valor)
{
    std::printf("%s=%d\n", nome, valor);
}

// Width and height are printed rather than the right and bottom edges, since a QRect built from
// two corners includes both: corners (73, 6) and (222, 89) give L=150 and A=84. The name is passed
// four times because each %s consumes one argument.
void retangulo(const char* nome, const QRect& r)
{
    std::printf("%s_X=%d\n%s_Y=%d\n%s_L=%d\n%s_A=%d\n", nome, r.x(), nome, r.y(), nome, r.width(), nome, r.height());
}

// Alpha is dropped: 0xFF000080 comes out as 0,0,128.
void cor(const char* nome, QRgb rgb)
{
    std::printf("%s=%d,%d,%d\n", nome, qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}

int main()
{
    // The leading # makes this line a shell comment, so a script that sources the output skips it.
    std::printf("# Gerado pelo zelvo-leiaute a partir de ui/leiaute.h: mude lá, não aqui.\n");
    retangulo("AREA", QRect(QPoint(0, 0), Leiaute::AreaDoJogo));
    numero("COLUNA", Leiaute::EntreColunas);
    retangulo("FORCA", Leiaute::Forca);
    retangulo("BONECO", Leiaute::CaixaDoBoneco);
    retangulo("NOME", Leiaute::CaixaDoNome);
    retangulo("MARCA", Leiaute::MarcaDaVez);
    numero("DESLOCAMENTO_DO_VENCEDOR", Leiaute::DeslocamentoDoVencedor);
    retangulo("FAIXA", Leiaute::FaixaDeLetras);
    // Shares the top left corner of FAIXA but takes its size from FiguraDasLetras.
    retangulo("LETRAS", QRect(Leiaute::FaixaDeLetras.topLeft(), Leiaute::FiguraDasLetras));
    numero("LARGURA_DA_LETRA", Leiaute::LarguraDaLetra);
    retangulo("PALAVRA", Leiaute::PalavraRevelada.retangulo);
    retangulo("MENSAGEM", Leiaute::Mensagem.retangulo);
    retangulo("RESPOSTA", Leiaute::Resposta.retangulo);
    retangulo("PAINEL", Leiaute::Painel.retangulo);
    retangulo("CONTAGEM", Leiaute::NumeroDaContagem.retangulo);
    retangulo("QUADRADO_DA_CONTAGEM", Leiaute::QuadradoDaContagem.retangulo);
    retangulo("ROTULO_DA_PISTA", Leiaute::RotuloDaPista.retangulo);
    // The bound must stay within the size of QuadrosDoPisca and, with one digit in the name,
    // cannot go past 10.
    for (int i = 0; i < 3; ++i) {
        // An array, not a pointer to the literal, so the digit at index 5 can be overwritten; the
        // names run from PISCA0 to PISCA2.
        char nome[] = "PISCA0";
        nome[5] = static_cast<char>('0' + i);
        retangulo(nome, Leiaute::QuadrosDoPisca[i].retangulo);
    }
    retangulo("DIGITAR", Leiaute::BotaoDigitar.retangulo);
    retangulo("CONTINUAR", Leiaute::BotaoContinuar.retangulo);
    retangulo("JOGAR", Leiaute::BotaoJogar.retangulo);
    retangulo("CAIXA_DA_PALAVRA", Leiaute::CaixaDaPalavra);
    retangulo("CAIXA_DA_PISTA", Leiaute::CaixaDaPista);
    retangulo("VELOCIDADE", Leiaute::Velocidade);
    retangulo("OK", Leiaute::BotaoOk.retangulo);
    retangulo("TITULO", Leiaute::Titulo.retangulo);
    retangulo("PONTO_ESCONDIDO", Leiaute::PontoEscondido);
    numero("QUADRO_L", FolhaDeQuadros::LarguraDoQuadro);
    numero("QUADRO_A", FolhaDeQuadros::AlturaDoQuadro);
    // Frames count from zero, so the last one is QuadrosPorEstagio - 1.
    numero("ULTIMO_QUADRO_X", FolhaDeQuadros::quadro(0, FolhaDeQuadros::QuadrosPorEstagio - 1).x());
    numero("ENTRE_ESTAGIOS", FolhaDeQuadros::EntreEstagios);
    numero("GRADE", FolhaDeQuadros::Grade);
    cor("BRANCO", Cores::Branco);
    cor("PRETO", Cores::Preto);
    cor("CINZA_CLARO", Cores::CinzaClaro);
    cor("CINZA_ESCURO", Cores::CinzaEscuro);
    cor("AZUL", Cores::Azul);
    cor("MARINHO", Cores::Marinho);
    cor("VERMELHO", Cores::Vermelho);
    cor("COR_DO_PAINEL", Leiaute::CorDoPainel);
    cor("FUNDO_DA_ABERTURA", Leiaute::FundoDaAbertura);
    return 0;
}
