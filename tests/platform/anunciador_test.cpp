// O anunciador de verdade: o aviso que o leitor de tela fala cada vez que ele aparece.
#include "platform/anunciador.h"

#include "tempovirtual.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Grava o nome acessível do objeto a cada vez que ele aparece.
class Aparicoes : public QObject {
public:
    QStringList nomes;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            nomes << static_cast<QWidget*>(alvo)->accessibleName();
        return false;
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

}
