// O aviso do começo numa tela de 800 × 600: cada caminho inteiro numa linha, por mais longo que seja.
#include "ui/comeco.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Arquivos::Trecho;

TEST(AvisoDeComeco, cadaCaminhoFicaInteiroNumaLinha)
{
    // On a wider screen the paths could fit without proving anything about the narrow one, so the
    // test stops here.
    ASSERT_LE(QApplication::primaryScreen()->availableGeometry().width(), 800);
    const std::string longo = "/tmp/zelvo-e2e-outros_usuarios.Ab12Cd/casa/.local/share/zelvo/Nomes.dat";
    Arquivos::AvisoDeComeco aviso;
    aviso.paragrafos = {
        {Trecho{"Outro usuário deste computador pode trocar o próprio programa do jogo: a pasta "},
         Trecho{"/tmp/zelvo-e2e-outros_usuarios.Ab12Cd/compartilhada", true},
         Trecho{" pode ser mudada por outros usuários."}},
        {Trecho{"Os nomes dos jogadores ficam em "}, Trecho{longo, true}, Trecho{" e não ao lado do programa."}},
    };
    bool olhou = false;
    // Scheduled before the call because mostrarAvisoDeComeco blocks while the box is open. The
    // timer fires inside the box's own event loop.
    QTimer::singleShot(0, qApp, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        olhou = true;
        // This is the object name QMessageBox gives to its text label.
        const auto* rotulo = caixa->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(rotulo, nullptr);
        // QLabel does not expose its line layout, so the same HTML is laid out again with the
        // label's font and width.
        QTextDocument documento;
        documento.setDefaultFont(rotulo->font());
        documento.setHtml(rotulo->text());
        documento.setTextWidth(rotulo->contentsRect().width());
        documento.size();  // faz o leiaute das linhas
        int caminhos = 0;
        for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
            // Only a block that begins with a slash is taken as a path, so each path must start
            // its own block.
            if (!bloco.text().startsWith('/'))
                continue;
            ++caminhos;
            EXPECT_EQ(bloco.layout()->lineCount(), 1) << bloco.text().toStdString();
            // A path with no break point can stay on one line and still overflow, hence the width
            // check besides the line count.
            EXPECT_LE(bloco.layout()->lineAt(0).naturalTextWidth(), rotulo->contentsRect().width())
                << "o caminho passa da caixa: " << bloco.text().toStdString();
        }
        // Without this count, a loop that matched no block would pass.
        EXPECT_EQ(caminhos, 2);
        // Closes the box so that the blocked call can return.
        caixa->accept();
    });
    mostrarAvisoDeComeco(aviso);
    EXPECT_TRUE(olhou);
}

}
