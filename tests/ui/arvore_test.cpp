// A janela do jogo vista pelo leitor de tela: os controles pintados no quadro também têm nome e papel.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QAccessible>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct NaArvore {
    QAccessible::Role papel;
    QString nome, descricao;
    bool visivel;
    bool operator==(const NaArvore&) const = default;
};

void PrintTo(const NaArvore& no, std::ostream* saida)
{
    *saida << no.papel << " \"" << no.nome.toStdString() << "\" (" << no.descricao.toStdString() << ")"
           << (no.visivel ? "" : " escondido");
}

// O filho do quadro com a descrição ou o nome dado, se houver.
std::optional<NaArvore> procurar(QWidget* janela, const QString& chave)
{
    QAccessibleInterface* quadro = QAccessible::queryAccessibleInterface(janela);
    for (int i = 0; i < quadro->childCount(); ++i) {
        QAccessibleInterface* filho = quadro->child(i);
        const NaArvore no{filho->role(), filho->text(QAccessible::Name), filho->text(QAccessible::Description),
                          !filho->state().invisible};
        if (no.nome == chave || no.descricao == chave) {
            EXPECT_EQ(quadro->indexOfChild(filho), i);
            EXPECT_EQ(filho->parent(), quadro);
            return no;
        }
    }
    return std::nullopt;
}

// O texto de um filho do quadro pela interface de texto; nada se o filho não existe ou não a tem.
std::optional<QString> textoDe(QWidget* janela, const QString& descricao)
{
    QAccessibleInterface* quadro = QAccessible::queryAccessibleInterface(janela);
    for (int i = 0; i < quadro->childCount(); ++i) {
        QAccessibleInterface* filho = quadro->child(i);
        if (filho->text(QAccessible::Description) == descricao && filho->textInterface())
            return filho->textInterface()->text(0, filho->textInterface()->characterCount());
    }
    return std::nullopt;
}

// Rótulos dão o texto como nome e dizem para que servem; cada forca diz o estágio do seu jogador.
TEST(Arvore, palavraTempoMensagemEForcasComNomePapelEEstado)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.abrir();
    Form2* janela = mesa.janela.get();
    EXPECT_EQ(procurar(janela, "Palavra até agora"),
              (NaArvore{QAccessible::StaticText, "", "Palavra até agora", false}));
    EXPECT_EQ(procurar(janela, "Forca do jogador 3"),
              (NaArvore{QAccessible::Graphic, "Forca do jogador 3", "Sem jogador.", true}));

    mesa.primeiroJogador(0);
    mesa.jogar();
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A);
    EXPECT_EQ(procurar(janela, "Palavra até agora"),
              (NaArvore{QAccessible::StaticText, "-A-A", "Palavra até agora", true}));
    EXPECT_EQ(procurar(janela, "Tempo"),
              (NaArvore{QAccessible::StaticText, QString::number(Regras::ContagemDaVez), "Tempo", true}));
    EXPECT_EQ(textoDe(janela, "Palavra até agora"), "-A-A");
    mesa.comErros(1, 2);
    EXPECT_EQ(procurar(janela, "Forca do jogador 2"),
              (NaArvore{QAccessible::Graphic, "Forca do jogador 2", "Bia, 2 erros de 7.", true}));
    EXPECT_EQ(procurar(janela, "Mensagem")->visivel, false);
    EXPECT_FALSE(procurar(janela, "Tempo:").has_value());  // legendas fixas ficam de fora
    ASSERT_TRUE(procurar(janela, "Ana, 0 erros de 7.").has_value());
    EXPECT_EQ(textoDe(janela, "Ana, 0 erros de 7."), std::nullopt);  // figura não é texto
}

// Cada controle que recebe o foco se apresenta pelo nome, contando os jogadores de 1 a 5 como na tela.
TEST(Arvore, controlesComFocoTemONomeQueOLeitorDiz)
{
    Mesa mesa;
    mesa.abrir();
    const Controles& c = mesa.c();
    std::vector<std::pair<const QWidget*, QString>> nomes;
    for (int i = 0; i < 5; ++i) {
        nomes.emplace_back(c.caixasDeNome[i], QString("Nome do jogador %1").arg(i + 1));
        nomes.emplace_back(c.caixasDoBoneco[i], QString("Boneco do jogador %1").arg(i + 1));
    }
    nomes.insert(nomes.end(), {{c.caixaDaPalavra, "Palavra"}, {c.caixaDaPista, "Pista"}, {c.velocidade, "Velocidade"},
                               {c.faixaDeLetras, "Faixa de letras"}});
    for (const auto& [controle, nome] : nomes) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(controle));
        ASSERT_NE(interface, nullptr) << nome.toStdString();
        EXPECT_EQ(interface->text(QAccessible::Name), nome);
    }
}

// O texto como um leitor de tela o junta: os trechos de atributos, de 0 até o fim, dizem até onde ler.
QString lidoPorTrechos(QAccessibleTextInterface& texto)
{
    int fimLido = 0;
    for (int posicao = 0; posicao < texto.characterCount();) {
        int inicio = -1, fim = -1;
        texto.attributes(posicao, &inicio, &fim);
        fimLido = std::max(fimLido, fim);
        posicao = std::max(fim, posicao + 1);
    }
    return texto.text(0, fimLido);
}

// Cada caixa com o foco se lê inteira, com o cursor no fim ou no começo (sem o foco, o cursor vai ao começo).
TEST(Arvore, caixasDeTextoSeLeemInteiras)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bruno", "", "", ""});
    mesa.abrir();
    mesa.c().caixaDaPista->setText("Tem portas, janelas e telhado");
    for (CaixaDeTexto* caixa : {mesa.c().caixasDeNome[0], mesa.c().caixasDeNome[1], mesa.c().caixaDaPista}) {
        const QString inteiro = caixa->text();
        caixa->setEnabled(true);
        caixa->setFocus();
        ASSERT_TRUE(caixa->hasFocus());
        for (const int cursor : {int(inteiro.size()), 0}) {
            caixa->setCursorPosition(cursor);
            QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(caixa);
            ASSERT_NE(acessivel, nullptr);
            EXPECT_EQ(acessivel->role(), QAccessible::EditableText);
            EXPECT_EQ(acessivel->text(QAccessible::Value), inteiro);
            QAccessibleTextInterface* texto = acessivel->textInterface();
            ASSERT_NE(texto, nullptr);
            EXPECT_EQ(lidoPorTrechos(*texto), inteiro) << "cursor em " << cursor;
            int inicio = -1, fim = -1;
            EXPECT_EQ(texto->textAtOffset(-2, QAccessible::LineBoundary, &inicio, &fim), inteiro);
            EXPECT_EQ(texto->cursorPosition(), cursor);
        }
    }
}

}
