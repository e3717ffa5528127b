// O anunciador de verdade: o aviso que o leitor de tela fala cada vez que ele aparece.
#include "platform/anunciador.h"

#include "platform/botao.h"
#include "tempovirtual.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Grava o nome acessível do objeto a cada vez que ele aparece, e cada foco que chega a outro.
class Aparicoes : public QObject {
public:
    QStringList nomes;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            nomes << static_cast<QWidget*>(alvo)->accessibleName();
        if (evento->type() == QEvent::FocusIn)
            nomes << "foco em " + alvo->objectName();
        return false;
    }
};

// Uma janela com duas caixas, o foco na primeira e o aviso do anunciador observado.
struct JanelaComAviso {
    QWidget janela;
    QLineEdit caixa{&janela};
    QLineEdit outra{&janela};
    TempoVirtual tempo;
    Anunciador anunciador;
    Aparicoes aparicoes;

    JanelaComAviso()
    {
        outra.setObjectName("outra");
        anunciador.morarEm(&janela, tempo);
        janela.show();
        QApplication::setActiveWindow(&janela);
        caixa.setFocus();
        for (QWidget* filho : janela.findChildren<QWidget*>())
            if (filho != &caixa && filho != &outra)
                filho->installEventFilter(&aparicoes);
        outra.installEventFilter(&aparicoes);
    }
};

// As frases de um evento saem numa fala só, quando ele termina; cada fala, mesmo repetida, é o aviso
// que aparece de novo com o texto já trocado, na vez dela, sem tirar o foco de onde estava nem ocupar tela.
TEST(Anunciador, cadaFalaEOAvisoQueApareceDeNovoComOTexto)
{
    QWidget janela;
    QLineEdit caixa(&janela);
    TempoVirtual tempo;
    Anunciador anunciador;
    anunciador.morarEm(&janela, tempo);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    caixa.setFocus();
    QWidget* aviso = nullptr;
    for (QWidget* filho : janela.findChildren<QWidget*>())
        if (filho != &caixa)
            aviso = filho;
    ASSERT_NE(aviso, nullptr);
    Aparicoes aparicoes;
    aviso->installEventFilter(&aparicoes);

    anunciador.anunciar("Letra A, certa.");
    anunciador.anunciar("Vez de Bia.");
    EXPECT_TRUE(aparicoes.nomes.isEmpty());
    QCoreApplication::sendPostedEvents();
    anunciador.anunciar("Vez de Bia.");
    anunciador.anunciar(QString());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(aparicoes.nomes.size(), 1);
    tempo.avancar(FilaDeFala::duracao("Letra A, certa. Vez de Bia."));

    EXPECT_EQ(aparicoes.nomes, (QStringList{"Letra A, certa. Vez de Bia.", "Vez de Bia."}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(aviso)->role(), QAccessible::Notification);
    EXPECT_EQ(QApplication::focusWidget(), &caixa);
    EXPECT_TRUE(aviso->size().isEmpty());
    EXPECT_EQ(aviso->focusPolicy(), Qt::NoFocus);
}

// O que o jogo disse no evento sai antes de o foco mudar: o Orca diz o controle focado ao recebê-lo.
TEST(Anunciador, oQueFoiDitoSaiAntesDoFocoNovo)
{
    JanelaComAviso j;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela));
    j.anunciador.anunciar("Vez de Bia.", Assunto::Vez);
    j.outra.setFocus();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(j.aparicoes.nomes, (QStringList{"Vez de Bia.", "foco em outra"}));
}

// A janela do jogo que volta a ficar ativa: a caixa recebe o foco sem que outro controle do jogo o perca,
// e o que foi dito sai antes do foco também assim.
TEST(Anunciador, oQueFoiDitoSaiAntesDoFocoDaJanelaQueVoltaAFicarAtiva)
{
    JanelaComAviso j;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela));
    QWidget outraJanela;
    outraJanela.show();
    QApplication::setActiveWindow(&outraJanela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outraJanela));
    j.caixa.setObjectName("caixa");
    j.caixa.installEventFilter(&j.aparicoes);
    j.aparicoes.nomes.clear();
    j.anunciador.anunciar("Vez de Bia.", Assunto::Vez);
    QApplication::setActiveWindow(&j.janela);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(j.aparicoes.nomes, (QStringList{"Vez de Bia.", "foco em caixa"}));
}

// Uma tecla cala o Orca: o que esperava a vez some, e a resposta da tecla sai na hora.
TEST(Anunciador, teclaCalaOQueEsperavaEARespostaSaiNaHora)
{
    JanelaComAviso j;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela));
    j.anunciador.anunciar("Letra Z, errada.");
    QCoreApplication::sendPostedEvents();
    j.anunciador.anunciar("Pista, Lar.");
    QCoreApplication::sendPostedEvents();
    QTest::keyClick(&j.caixa, Qt::Key_A);
    j.anunciador.anunciar("Letra A já foi usada.");
    QCoreApplication::sendPostedEvents();
    j.tempo.avancar(30);
    EXPECT_EQ(j.aparicoes.nomes, (QStringList{"Letra Z, errada.", "Letra A já foi usada."}));
}

// As teclas de acesso (Alt+J, Alt+C, Alt+D) chegam ao jogo como atalho, sem o KeyPress: também elas calam
// o Orca, e o que esperava a vez some como numa tecla comum. O Alt já vem segurado, como entre dois
// atalhos seguidos, e o aperto dele não conta.
class AtalhoDoJogo : public ::testing::TestWithParam<const char*> {};

TEST_P(AtalhoDoJogo, calaOQueEsperavaEARespostaSaiNaHora)
{
    JanelaComAviso j;
    const QString legenda = GetParam();
    Botao botao(legenda, &j.janela);
    botao.show();
    int cliques = 0;
    QObject::connect(&botao, &QPushButton::clicked, [&] {
        ++cliques;
        j.anunciador.anunciar("Vez de Bia.", Assunto::Vez);
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela));
    QTest::keyPress(&j.caixa, Qt::Key_Alt);
    j.anunciador.anunciar("Letra Z, errada.");
    QCoreApplication::sendPostedEvents();
    j.anunciador.anunciar("Pista, Lar.");
    QCoreApplication::sendPostedEvents();
    // Como o sistema entrega a tecla: o atalho primeiro, e o KeyPress só se nenhum atalho a tomou.
    const QChar letra = legenda.at(legenda.indexOf('&') + 1);
    QTest::simulateEvent(&j.caixa, true, Qt::Key_A + (letra.unicode() - u'A'), Qt::AltModifier, letra.toLower(),
                         false);
    QCoreApplication::sendPostedEvents();
    j.tempo.avancar(30);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(j.aparicoes.nomes, (QStringList{"Letra Z, errada.", "Vez de Bia."}))
        << j.aparicoes.nomes.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Anunciador, AtalhoDoJogo, ::testing::Values("&Jogar", "&Continuar", "&Digitar a Palavra"),
                         [](const auto& info) { return QString(info.param).remove('&').section(' ', 0, 0).toStdString(); });


}
