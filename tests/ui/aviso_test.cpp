// O aviso na janela: no branco de cima do quadro, que nenhum outro controle usa, com a frase inteira à
// vista; uma recusa só muda os pixels dele, e as teclas num botão também têm o seu.
#include "mesa.h"

#include "engine/caixas.h"
#include "engine/estado.h"
#include "engine/partida.h"
#include "platform/caixadefiguras.h"
#include "platform/controlesleves.h"
#include "ui/leiaute.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QRect Aviso = Leiaute::Aviso.retangulo;

QImage foto(Mesa& mesa)
{
    mesa.processar();
    return mesa.janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Onde as duas fotos diferem, em pixels do leiaute.
QRect diferenca(const QImage& antes, const QImage& depois)
{
    QRect onde;
    for (int y = 0; y < antes.height(); ++y)
        for (int x = 0; x < antes.width(); ++x)
            if (antes.pixel(x, y) != depois.pixel(x, y))
                onde |= QRect(x, y, 1, 1);
    return onde;
}

// O que a tabela põe no quadro e no painel, com a marca e as colunas em cada posição que tomam.
std::vector<std::pair<const char*, QRect>> outrosControles()
{
    std::vector<std::pair<const char*, QRect>> r{
        {"faixa", Leiaute::FaixaDeLetras},
        {"palavra", Leiaute::PalavraRevelada.retangulo},
        {"mensagem", Leiaute::Mensagem.retangulo},
        {"resposta", Leiaute::Resposta.retangulo},
        {"painel", Leiaute::Painel.retangulo},
    };
    for (int i = 0; i < Regras::Jogadores; ++i) {
        r.emplace_back("forca", Leiaute::naColuna(Leiaute::Forca, i));
        r.emplace_back("boneco", Leiaute::naColuna(Leiaute::CaixaDoBoneco, i));
        r.emplace_back("nome", Leiaute::naColuna(Leiaute::CaixaDoNome, i));
        r.emplace_back("marca", Leiaute::naColuna(Leiaute::MarcaDaVez, i));
    }
    return r;
}

TEST(AvisoNaJanela, ficaNoBrancoLivreDoQuadroDentroDaMenorTela)
{
    const QRect dentroDoQuadro = Leiaute::QuadroBranco.retangulo.adjusted(1, 1, -1, -1);
    EXPECT_TRUE(dentroDoQuadro.contains(Aviso));
    for (const auto& [nome, retangulo] : outrosControles())
        EXPECT_FALSE(retangulo.intersects(Aviso)) << nome;
    // A janela do jogo cabe inteira na tela de 800 × 600, e o aviso com ela.
    EXPECT_TRUE(QRect(QPoint(0, 0), Leiaute::AreaDoJogo).contains(Aviso));
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(QRect(QPoint(0, 0), Leiaute::AreaDoJogo)));
}

TEST(AvisoNaJanela, montadoOndeATabelaDiz)
{
    Mesa mesa;
    mesa.abrir();
    EXPECT_EQ(mesa.c().aviso->retangulo(), Aviso);
    EXPECT_FALSE(mesa.c().aviso->isVisible());
    EXPECT_TRUE(mesa.c().aviso->font().bold());
}

// As frases mais largas que o aviso mostra, com um nome do tamanho máximo nas letras mais largas:
// cabem na largura e na altura do rótulo, que corta o que passa.
TEST(AvisoNaJanela, fraseMaisLargaCabeInteira)
{
    const std::string largo(TamanhoMaximoDoNome, 'W');
    QStringList frases;
    {
        Mesa mesa(std::vector<Palavra>{{"CASA", "CASA"}}, {largo, "Bia", "", "", ""});
        mesa.naVezDe(0);
        mesa.comErros(0, Regras::EstagioEnforcado - 2);
        mesa.ultimoSegundo();
        mesa.avancar(Regras::milissegundosPorTique(Regras::VelocidadeInicial) / 1000.0);
        frases << mesa.c().aviso->caption();
    }
    {
        Mesa mesa;
        mesa.decidindo(0);
        mesa.p().recusarTecla(u'J');
        frases << mesa.c().aviso->caption();
        mesa.p().teclaNoBotao(U'W');
        frases << mesa.c().aviso->caption();
    }
    Mesa mesa;
    mesa.abrir();
    const QFontMetrics metrica(mesa.c().aviso->font());
    for (const QString& frase : frases) {
        ASSERT_FALSE(frase.isEmpty());
        const QRect texto = metrica.boundingRect(Aviso, Qt::AlignLeft | Qt::AlignTop, frase);
        EXPECT_LE(texto.right(), Aviso.right()) << frase.toStdString();
        EXPECT_LE(texto.bottom(), Aviso.bottom()) << frase.toStdString();
    }
}

// Uma tecla recusada muda só o aviso: nada do que o quadro já mostrava anda, some ou muda de texto.
TEST(AvisoNaJanela, recusaSoMudaOsPixelsDoAviso)
{
    Mesa mesa;
    mesa.naVezDe(0);
    mesa.janela->setFocus();
    const QImage antes = foto(mesa);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_5);
    mesa.processar();
    mesa.janela->setFocus();
    const QImage depois = foto(mesa);
    const QRect mudou = diferenca(antes, depois);
    EXPECT_FALSE(mudou.isEmpty());
    EXPECT_TRUE(Aviso.contains(mudou)) << mudou.x() << ", " << mudou.y() << " " << mudou.width() << " × "
                                        << mudou.height();
    EXPECT_EQ(mesa.c().aviso->caption(), mesa.anunciador.falas.last());
}

// Depois da letra certa o foco está no Digitar: a letra bipa e diz o que fazer, o Espaço ainda aperta.
TEST(AvisoNaJanela, letraNoBotaoBipaEDizOQueFazer)
{
    Mesa mesa;
    mesa.decidindo(0);
    ASSERT_TRUE(mesa.c().botaoDigitar->hasFocus());
    const int bipes = mesa.bipe.toques;
    QTest::keyClick(mesa.c().botaoDigitar, Qt::Key_E);
    mesa.processar();
    EXPECT_EQ(mesa.bipe.toques, bipes + 1);
    EXPECT_TRUE(mesa.c().aviso->isVisible());
    EXPECT_EQ(mesa.c().aviso->caption(),
              "Letra E não vale agora. Digitar a palavra com Alt+D, ou passar a vez com Alt+C.");
    EXPECT_EQ(mesa.anunciador.falas.last(), mesa.c().aviso->caption());
    // A tecla segurada não repete o bipe nem a frase.
    const int falas = static_cast<int>(mesa.anunciador.falas.size());
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e", true);
    QApplication::sendEvent(mesa.c().botaoDigitar, &repetida);
    mesa.processar();
    EXPECT_EQ(mesa.bipe.toques, bipes + 1);
    EXPECT_EQ(mesa.anunciador.falas.size(), falas);
    EXPECT_EQ(mesa.p().estado().fase, Fase::Decisao);
    QTest::keyClick(mesa.c().botaoDigitar, Qt::Key_Space);
    mesa.processar();
    EXPECT_EQ(mesa.p().estado().fase, Fase::Digitacao);
    EXPECT_FALSE(mesa.c().aviso->isVisible());
}

// Com a palavra completa o foco está no Continuar: um algarismo também bipa e diz o que fazer.
TEST(AvisoNaJanela, algarismoNoContinuarDaPalavraGanha)
{
    Mesa mesa(std::vector<Palavra>{{"OOOO", "OVOS"}});
    mesa.naVezDe(0);
    QTest::keyClick(mesa.c().faixaDeLetras, Qt::Key_O);
    mesa.processar();
    ASSERT_TRUE(mesa.c().botaoContinuar->hasFocus());
    const int bipes = mesa.bipe.toques;
    QTest::keyClick(mesa.c().botaoContinuar, Qt::Key_5);
    EXPECT_EQ(mesa.bipe.toques, bipes + 1);
    EXPECT_EQ(mesa.c().aviso->caption(), "Tecla 5 não vale agora. Continuar com Alt+C.");
}

}
