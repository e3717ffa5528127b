// Os atalhos da janela chegam aos filtros da aplicação como KeyPress espontâneo, onde a ponte de
// acessibilidade do Qt os passa ao leitor de tela e os devolve ao controle, e disparam uma vez só;
// com a janela travada, o F2 ainda vale e a tecla de acesso é recusada.
#include "platform/atalhoscomoteclas.h"
#include "platform/botao.h"
#include "platform/travadeentrada.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Como o QSpiApplicationAdaptor do Qt 6.4: toma cada KeyPress espontâneo, que chega primeiro à janela
// do sistema, e o põe de volta na fila dela, como faz depois de o leitor de tela responder. Guarda as
// teclas que não são só um modificador (o Alt sozinho ele também vê, e o Orca diz "alt da esquerda").
class PonteDeMentira : public QObject {
public:
    QList<QKeyCombination> apertadas;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !evento->spontaneous())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Alt)
            apertadas << tecla->keyCombination();
        QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyPress, tecla->key(), tecla->modifiers(),
                                                        tecla->text()));
        return true;
    }
};

struct Caso {
    const char* nome;
    bool ponteDepois;  // a ponte instala o filtro dela depois dos do jogo (o caso de sempre), ou antes
};

class AtalhoComoTecla : public testing::TestWithParam<Caso> {
protected:
    QWidget janela;
    QLineEdit* caixa = new QLineEdit(&janela);
    Botao* jogar = new Botao("&Jogar", &janela);
    QShortcut* f2 = new QShortcut(Qt::Key_F2, &janela);
    TravaDeEntrada* trava = nullptr;
    std::unique_ptr<PonteDeMentira> ponte;
    int situacoes = 0, jogos = 0, recusas = 0;

    void SetUp() override
    {
        jogar->move(0, 30);
        QObject::connect(f2, &QShortcut::activated, &janela, [this] { ++situacoes; });
        QObject::connect(jogar, &QPushButton::clicked, &janela, [this] { ++jogos; });
        ponte = std::make_unique<PonteDeMentira>();
        if (!GetParam().ponteDepois)
            qApp->installEventFilter(ponte.get());
        trava = new TravaDeEntrada(&janela);
        trava->aoRecusar = [this](QChar) { ++recusas; };
        new AtalhosComoTeclas(&janela);
        if (GetParam().ponteDepois)
            qApp->installEventFilter(ponte.get());
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        caixa->setFocus();
    }
    void TearDown() override { qApp->removeEventFilter(ponte.get()); }

    // Pelo caminho de uma tecla de verdade: a janela do sistema, com o atalho tentado antes do KeyPress.
    void teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(janela.windowHandle(), tecla, modificadores);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

TEST_P(AtalhoComoTecla, f2ETeclaDeAcessoChegamApertadasEDisparamUmaVez)
{
    teclar(Qt::Key_F2);
    teclar(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(ponte->apertadas, (QList<QKeyCombination>{Qt::Key_F2, Qt::AltModifier | Qt::Key_J}));
    EXPECT_EQ(situacoes, 1);
    EXPECT_EQ(jogos, 1);
    EXPECT_EQ(recusas, 0);
    EXPECT_TRUE(caixa->text().isEmpty());
}

// Travada a janela (a animação), o F2 ainda responde; a tecla de acesso é recusada, sem clicar.
TEST_P(AtalhoComoTecla, janelaTravada)
{
    trava->setEnabled(false);
    teclar(Qt::Key_F2);
    teclar(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(situacoes, 1);
    EXPECT_EQ(jogos, 0);
    EXPECT_EQ(recusas, 1);
}

// Sem botão habilitado para a letra, Alt+J não é atalho: a trava o recusa, como antes.
TEST_P(AtalhoComoTecla, teclaDeAcessoDeBotaoDesabilitado)
{
    jogar->setEnabled(false);
    teclar(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(jogos, 0);
    EXPECT_EQ(recusas, 1);
    EXPECT_TRUE(caixa->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OrdemDaPonte, AtalhoComoTecla,
                         testing::Values(Caso{"ponteDepois", true}, Caso{"ponteAntes", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

}
