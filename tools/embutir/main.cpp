// zelvo-embutir SAIDA.cpp FIGURA.png...: escreve as figuras como paleta e índices em C++, para o jogo
// abri-las sem decodificar PNG nem carregar os plugins de formatos de imagem do Qt.
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

// Um literal de texto de C++ com cada byte fora do ASCII visível escapado em octal.
QString literal(const QByteArray& bytes)
{
    QString texto = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes would end or alter the literal, and a question mark could start a
        // trigraph. The octal escape has exactly three digits, the most C++ reads, so a digit that
        // follows stays separate: byte 10 and then "1" become \0121.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?')
            texto += QChar(c);
        else
            texto += QString("\\%1").arg(byte, 3, 8, QChar('0'));
    }
    return texto + "\"";
}

// A figura como índices numa paleta de até 256 cores ARGB; falso se tiver mais cores.
bool indexar(const QImage& figura, QList<QRgb>& paleta, QByteArray& indices)
{
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb cor = figura.pixel(x, y);
            qsizetype indice = paleta.indexOf(cor);
            if (indice < 0) {
                // The limit is tested before the append, so indices stop at 255 and fit in one
                // byte. On the 257th colour both outputs are left partly filled.
                if (paleta.size() == 256)
                    return false;
                indice = paleta.size();
                paleta.append(cor);
            }
            // An index above 127 may turn negative as a char; literal() takes it back through
            // unsigned char, so 200 comes out as \310.
            indices.append(static_cast<char>(indice));
        }
    return true;
}

// Both checks come before the first write, so a rejected figure leaves nothing in the stream. The
// arrays go to saida at once, while the table row waits in entradas because the table must come
// after every array it names.
bool escrever(QTextStream& saida, const QString& arquivo, int numero, QStringList& entradas)
{
    QImageReader leitor(arquivo, "png");
    // Without detection, a file that is not PNG fails here instead of being opened in another
    // format.
    leitor.setAutoDetectImageFormat(false);
    const QImage lida = leitor.read();
    if (lida.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arquivo), qPrintable(leitor.errorString()));
        return false;
    }
    const QImage figura = lida.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> paleta;
    QByteArray indices;
    if (!indexar(figura, paleta, indices)) {
        std::fprintf(stderr, "%s: mais de 256 cores\n", qPrintable(arquivo));
        return false;
    }
    saida << "const QRgb cores" << numero << "[] = {";
    for (const QRgb cor : paleta)
        saida << QString("0x%1u,").arg(cor, 8, 16, QChar('0'));
    saida << "};\nconst char pixels" << numero << "[] =\n";
    // The compiler joins adjacent literals, so 100 pixels become lines of 64 and 36. Index 0 is a
    // zero byte inside the text, so its length comes from width times height, not from a
    // terminator.
    for (qsizetype inicio = 0; inicio < indices.size(); inicio += 64)
        saida << "    " << literal(indices.mid(inicio, 64)) << "\n";
    // Keys and values alternate up to the nullptr, which also keeps the array from being empty
    // when the figure has no texts.
    saida << ";\nconst char* const textos" << numero << "[] = {";
    for (const QString& chave : figura.textKeys())
        saida << literal(chave.toUtf8()) << ", " << literal(figura.text(chave).toUtf8()) << ", ";
    saida << "nullptr};\n\n";
    entradas << QString("    {%1, %2, %3, cores%4, %5, pixels%4, textos%4},\n")
                    .arg(literal(QFileInfo(arquivo).completeBaseName().toUtf8()))
                    .arg(figura.width())
                    .arg(figura.height())
                    .arg(numero)
                    .arg(paleta.size());
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("uso: zelvo-embutir SAIDA.cpp FIGURA.png...\n", stderr);
        return 2;
    }
    // QSaveFile replaces the destination only at commit(), so returning early on a bad figure
    // leaves the previous output as it was.
    QSaveFile arquivo(QString::fromLocal8Bit(argv[1]));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(arquivo.errorString()));
        return 1;
    }
    QTextStream saida(&arquivo);
    saida << "// Gerado pelo zelvo-embutir a partir de assets/: não editar.\n"
             "#include \"ui/figurasembutidas.h\"\n\nnamespace {\n\n";
    QStringList entradas;
    // Numbering starts at 0, so each suffix equals the figure's position in the table.
    for (int i = 2; i < argc; ++i)
        if (!escrever(saida, QString::fromLocal8Bit(argv[i]), i - 2, entradas))
            return 1;
    saida << "}\n\nconst FiguraEmbutida FigurasEmbutidas[] = {\n" << entradas.join("") << "};\n"
          << "const int QuantasFigurasEmbutidas = " << entradas.size() << ";\n";
    // The stream has its own buffer; without the flush, commit() could close the file before the
    // last text reached it.
    saida.flush();
    return arquivo.commit() ? 0 : 1;
}
