// Tudo o que tenta entrar numa caixa de texto, por qualquer caminho, passa pela regra da caixa.
#include "mesa.h"

#include "platform/caixadefiguras.h"
#include "platform/caixadetexto.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Rota = std::function<void(CaixaDeTexto*, const QString&)>;

// Delivers the whole text in a single commit, as an input method does, without any key event.
void metodoDeEntrada(CaixaDeTexto* caixa, const QString& texto)
{
    QInputMethodEvent confirmado;
    confirmado.setCommitString(texto);
    QApplication::sendEvent(caixa, &confirmado);
}

// Sem método de entrada a tecla morta não digita nada; com ele, o caractere composto vem confirmado.
void teclaMorta(CaixaDeTexto* caixa, const QString& texto)
{
    QKeyEvent morta(QEvent::KeyPress, Qt::Key_Dead_Tilde, Qt::NoModifier, QString());
    QApplication::sendEvent(caixa, &morta);
    // This is only the preedit text, with nothing committed. The dead key cases expect a single
    // beep in total, so neither the key nor the preedit may beep; the one beep belongs to the
    // commit that follows.
    QInputMethodEvent composicao("~", {});
    QApplication::sendEvent(caixa, &composicao);
    metodoDeEntrada(caixa, texto);
}

// Goes through the real clipboard and the box's own key handling, so the paste takes the path a
// player would use.
void colar(CaixaDeTexto* caixa, const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(caixa, Qt::Key_Insert, Qt::ShiftModifier);
}

void arrastar(CaixaDeTexto* caixa, const QString& texto)
{
    // Both events only point to this object, so it must outlive the two sends. sendEvent returns
    // after delivery, which makes a local variable enough.
    QMimeData dados;
    dados.setText(texto);
    const QPoint ponto = caixa->rect().center();
    QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caixa, &entrada);
    QDropEvent soltura(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caixa, &soltura);
}

void digitarCada(CaixaDeTexto* caixa, const QString& texto)
{
    // Walks UTF-16 units and sends each as the text of an event with key code 0. A character such
    // as 😀 takes two units and would be split here, which is why emoji sends it whole in one
    // event.
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caixa, &tecla);
    }
}

void inserir(CaixaDeTexto* caixa, const QString& texto)
{
    // Insertion by code involves no key, clipboard or drag, yet it must obey the same rule and
    // beep when refused.
    caixa->insert(texto);
}

// The text parameter is there only to fit Rota, so the cases that use this route leave their texto
// empty.
void emoji(CaixaDeTexto* caixa, const QString&)
{
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("😀"));
    QApplication::sendEvent(caixa, &tecla);
}

// esperado is the entire content of the box after the attempt, not just the inserted part, and
// bipes is the exact total since the Mesa was created.
struct Caso {
    const char* nome;
    Rota rota;
    bool naCaixaDaPalavra;  // senão, na caixa do nome "Ana"
    QString texto;
    QString esperado;
    int bipes;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

// Routes differ in how they treat a partly valid text. With "CA" in a box for four letters,
// committing "sax" lets S and A in and beeps once for the x, giving "CASA". Pasting "SAS" is
// refused as a whole with one beep, leaving "CA". Case differs too: a committed "s" becomes S,
// while a pasted "sa" is refused.
const Caso casos[] = {
    {"metodoDeEntradaMinusculaViraMaiuscula", metodoDeEntrada, true, "s", "CAS", 0},
    {"metodoDeEntradaAcentoBipa", metodoDeEntrada, true, "ã", "CA", 1},
    {"metodoDeEntradaEmojiBipa", metodoDeEntrada, true, "😀", "CA", 1},
    {"metodoDeEntradaAlemDoTamanhoBipa", metodoDeEntrada, true, "sax", "CASA", 1},
    {"teclaMortaComposicaoBipa", teclaMorta, true, "ã", "CA", 1},
    {"colagemEmMaiusculas", colar, true, "SA", "CASA", 0},
    {"colagemEmMinusculasBipa", colar, true, "sa", "CA", 1},
    {"colagemComAcentoBipa", colar, true, "SÃ", "CA", 1},
    {"colagemAlemDoTamanhoBipa", colar, true, "SAS", "CA", 1},
    {"colagemComQuebraDeLinhaBipa", colar, true, "S\nA", "CA", 1},
    {"arrastoEmMaiusculas", arrastar, true, "S", "CAS", 0},
    {"arrastoComEmojiBipa", arrastar, true, "S😀", "CA", 1},
    {"teclaDeEmojiBipa", emoji, true, "", "CA", 1},
    {"nomeMetodoDeEntradaComAcento", metodoDeEntrada, false, "ã", "Anaã", 0},
    {"nomeMetodoDeEntradaForaDoArquivoBipa", metodoDeEntrada, false, "ŵ", "Ana", 1},
    {"nomeTeclaMortaForaDoArquivoBipa", teclaMorta, false, "ŵ", "Ana", 1},
    {"nomeColagemForaDoArquivoBipa", colar, false, "Zé ŵ", "Ana", 1},
    {"nomeColagemComTabulacaoBipa", colar, false, "Zé\tBia", "Ana", 1},
    // Os controles que cabem em Windows-1252 viram brancos na leitura do arquivo de nomes: nem entram.
    {"nomeColagemComControleBipa", colar, false, "Zé\x1f", "Ana", 1},
    {"nomeColagemComDelBipa", colar, false, "Zé\x7f", "Ana", 1},
    {"nomeColagemComByteSemCaractereBipa", colar, false, QString::fromUtf8("Zé\u009d"), "Ana", 1},
    {"nomeArrastoComEmojiBipa", arrastar, false, "😀", "Ana", 1},
    {"nomeTeclaDeEmojiBipa", emoji, false, "", "Ana", 1},
    {"nomeColagemComAcento", colar, false, " Zé", "Ana Zé", 0},
    {"nomeTeclasComAcento", digitarCada, false, "Zé", "AnaZé", 0},
    {"nomeInsercaoForaDoArquivoBipa", inserir, false, "ŵ", "Ana", 1},
};

class Entrada : public testing::TestWithParam<Caso> {};

TEST_P(Entrada, soEntraOQueARegraDaCaixaAceitaEORecusadoBipaSemMudarNada)
{
    const Caso& caso = GetParam();
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.abrir();
    CaixaDeTexto* caixa = mesa.c().caixasDeNome[0];
    // The word box is reached by playing: the letter A is right for CASA, which brings up the
    // decision, and Digitar opens the typing. Typing "ca" then leaves room for exactly two more
    // letters, which the size cases count on.
    if (caso.naCaixaDaPalavra) {
        mesa.primeiroJogador(0);
        mesa.jogar();
        QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_A);
        mesa.c().botaoDigitar->click();
        mesa.processar();
        caixa = mesa.c().caixaDaPalavra;
        digitarCada(caixa, "ca");
        ASSERT_EQ(caixa->text(), "CA");
    }
    caixa->setFocus();
    // Puts the cursor at the end with nothing selected. Otherwise the text could land at the start
    // or replace a selection, and results such as "Anaã" would not hold.
    caixa->end(false);
    caso.rota(caixa, caso.texto);
    EXPECT_EQ(caixa->text(), caso.esperado);
    // Compared with the total and not with a difference, so the setup above must not beep either.
    EXPECT_EQ(mesa.bipe.toques, caso.bipes);
}

INSTANTIATE_TEST_SUITE_P(Caminhos, Entrada, testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// As teclas chegam à partida em maiúscula, e a colagem também passa pela regra.
TEST(EntradaDaPalavra, caixaAceitaSoLetrasEmMaiusculasAteOTamanhoDaPalavra)
{
    Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {"Ana", "Bia", "", "", ""});
    mesa.digitando(0);
    CaixaDeTexto* caixa = mesa.c().caixaDaPalavra;
    // C and A go in while the 1 and the space beep, making two. The é sent next brings the count
    // to three.
    QTest::keyClicks(caixa, "c1a ");
    QKeyEvent agudo(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(caixa, &agudo);
    EXPECT_EQ(caixa->text(), "CA");
    EXPECT_EQ(mesa.bipe.toques, 3);
    // Os vizinhos de A a Z na tabela ASCII, dos dois lados.
    const QString vizinhos = "@[\\]^_`{";
    // None of the eight neighbours may enter, so the count goes from 3 to 11. They catch a range
    // check that is off by one at either end, such as one that lets in @ before A or { after z.
    QTest::keyClicks(caixa, vizinhos);
    EXPECT_EQ(caixa->text(), "CA");
    EXPECT_EQ(mesa.bipe.toques, 3 + vizinhos.size());
    // S and A fill the four places, so only the x beeps, taking the count to 12.
    QTest::keyClicks(caixa, "sax");
    EXPECT_EQ(caixa->text(), "CASA");
    EXPECT_EQ(mesa.bipe.toques, 4 + vizinhos.size());
    QTest::keyClick(caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa->text(), "CAS");
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);  // colar também é recusado
    EXPECT_EQ(caixa->text(), "CAS");
}

// Um nome lido com controles mostra brancos no lugar deles; editado, o que se vê é o que se grava,
// e o que o arquivo não guarda continua recusado.
TEST(EntradaDoNome, nomeLidoComControlesMostraOQueSeraGravado)
{
    Mesa mesa;
    std::string bytes = registroDeNomes({"", "Bia", "", "", ""});
    // The first player's name starts at byte 0 of the record. Bytes 0x01 and 0x81 both read as
    // blanks; the first stays visible between the letters and the last one, at the end of the
    // name, is dropped, so the box shows "A n". The file must be written before abrir, which loads
    // it.
    bytes.replace(0, 4, std::string("A\x01n\x81", 4));
    gravarBytes(mesa.arquivoDeNomes(), bytes);
    mesa.abrir();
    CaixaDeTexto* caixa = mesa.c().caixasDeNome[0];
    EXPECT_EQ(caixa->text(), "A n");
    caixa->setFocus();
    caixa->end(false);
    // None of these three characters exists in Windows-1252, so the insertion leaves the text
    // alone and the "a" typed next lands right after the n.
    caixa->insert("Ł中Ω");
    QTest::keyClicks(caixa, "a");
    EXPECT_EQ(caixa->text(), "A na");
    mesa.jogar();
    // Starting the game has saved the names by now. Comparing the whole record shows that the
    // control bytes are gone from the first name and that the other names kept their bytes.
    EXPECT_EQ(lerBytes(mesa.arquivoDeNomes()), registroDeNomes({"A na", "Bia", "", "", ""}));
}

}
