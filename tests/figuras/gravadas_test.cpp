// As figuras gravadas em assets/ e a folha de contato em docs/ são, pixel a pixel, as que o gerador desenha hoje.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString hex(QRgb cor)
{
    // Eight digits padded with zeros keep the alpha visible: opaque black comes out as #ff000000.
    return QString("#%1").arg(cor, 8, 16, QChar('0'));
}

// Vazio se as duas figuras têm os mesmos pixels; senão, quantos mudaram e onde está o primeiro.
QString diferenca(const QString& gravada, const QString& desenhada)
{
    // Both go to the same format, so only pixel values count and not how each PNG stores them.
    const QImage antes = QImage(gravada).convertToFormat(QImage::Format_ARGB32);
    const QImage agora = QImage(desenhada).convertToFormat(QImage::Format_ARGB32);
    if (antes.isNull())
        return "não há figura gravada legível em " + gravada;
    // Equal sizes are required before the loop, which uses one set of coordinates for both images.
    // A drawn figure that cannot be read has size 0 × 0 and is reported here.
    if (antes.size() != agora.size())
        return QString("gravada com %1 × %2, desenhada com %3 × %4")
            .arg(antes.width()).arg(antes.height()).arg(agora.width()).arg(agora.height());
    int diferentes = 0;
    QPoint primeiro;
    // The increment runs only on a mismatch, thanks to the short circuit. Mismatches at (5, 2) and
    // (1, 3) give a count of 2 and (5, 2) as the first, since rows are read from top to bottom.
    for (int y = 0; y < antes.height(); ++y)
        for (int x = 0; x < antes.width(); ++x)
            if (antes.pixel(x, y) != agora.pixel(x, y) && diferentes++ == 0)
                primeiro = QPoint(x, y);
    if (diferentes == 0)
        return {};
    return QString("pixels diferentes: %1; o primeiro em (%2, %3), era %4 e agora é %5")
        .arg(diferentes).arg(primeiro.x()).arg(primeiro.y())
        .arg(hex(antes.pixel(primeiro)), hex(agora.pixel(primeiro)));
}

QStringList figurasEm(const QString& pasta)
{
    // Returns bare names without the folder, so lists from two folders can be compared. Subfolders
    // are not searched.
    return QDir(pasta).entryList({"*.png"}, QDir::Files, QDir::Name);
}

}

// Quem muda um desenho no gerador redesenha as figuras ("cmake --build build --target figuras") e as grava junto.
TEST(FigurasGravadas, SaoAsQueOGeradorDesenhaHoje)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString documentos = pasta.filePath("docs");
    QProcess gerador;
    // Starts from the inherited environment because setProcessEnvironment replaces all of it.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");  // o gerador desenha sem tela
    gerador.setProcessEnvironment(ambiente);
    gerador.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gerador.start(GERADOR_DE_FIGURAS, {pasta.path(), documentos});
    // The limit is two minutes, in milliseconds. A program that could not start also gives false,
    // and errorString tells which it was.
    ASSERT_TRUE(gerador.waitForFinished(120'000)) << qPrintable(gerador.errorString());
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(gerador.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gerador.exitCode(), 0);

    const QStringList desenhadas = figurasEm(pasta.path());
    ASSERT_FALSE(desenhadas.isEmpty());
    // Finds recorded figures that were not drawn; the next loop finds the reverse, since diferenca
    // reports a missing recorded file. ADD_FAILURE does not stop the test, so one run lists every
    // difference.
    for (const QString& gravada : figurasEm(PASTA_FIGURAS))
        if (!desenhadas.contains(gravada))
            ADD_FAILURE() << "assets/" << qPrintable(gravada) << ": o gerador não a desenha mais";
    for (const QString& arquivo : desenhadas) {
        const QString mudou = diferenca(QString(PASTA_FIGURAS) + "/" + arquivo, pasta.filePath(arquivo));
        if (!mudou.isEmpty())
            ADD_FAILURE() << "assets/" << qPrintable(arquivo) << ": " << qPrintable(mudou);
    }
    QFile svgGravado(QString(PASTA_FIGURAS) + "/icone.svg");
    QFile svgDesenhado(pasta.filePath("icone.svg"));
    ASSERT_TRUE(svgGravado.open(QIODevice::ReadOnly)) << "assets/icone.svg não se abre";
    ASSERT_TRUE(svgDesenhado.open(QIODevice::ReadOnly)) << "o gerador não desenhou icone.svg";
    // EXPECT_TRUE on the comparison keeps both SVG contents out of the failure message.
    EXPECT_TRUE(svgGravado.readAll() == svgDesenhado.readAll()) << "assets/icone.svg não é o que o gerador desenha";
    const QString folha = diferenca(QString(PASTA_DOCUMENTOS) + "/figuras.png", documentos + "/figuras.png");
    if (!folha.isEmpty())
        ADD_FAILURE() << "docs/figuras.png: " << qPrintable(folha);
}
