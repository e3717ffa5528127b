// Gera todas as figuras do jogo em PNG na pasta dada e confere tamanho e cores.
#include "figuras.h"
#include "folha.h"
#include "paleta.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

namespace {

// Draws the catalogue entry by entry, checks each result and writes it as a PNG. An image passes
// from desenhar to an ARGB32 copy, then through conferir and paraGravar to disk, and is kept in
// memory for the contact sheet. A failure is counted and the loop moves on, so one run reports the
// problems of the whole catalogue. The SVG icon is written after the loop without passing through
// conferir, and the sheet is built only when nothing failed.
struct Figura {
    QString arquivo;
    int largura;
    int altura;
    std::function<QImage()> desenhar;
    // Os ícones grandes do menu têm bordas suaves, fora das 16 cores; o jogo não os mostra.
    bool suave = false;
};

QList<Figura> catalogo()
{
    // Lambdas bind the arguments so that each entry can be called with none. The size beside them
    // is what conferir expects, so both must change together: desenharEscrita(2, 16) has to return
    // 16 × 16.
    return {
        {"icone.png", 32, 32, desenharIcone},
        {"icone-32.png", 32, 32, [] { return desenharIconeGrande(32); }, true},
        {"icone-48.png", 48, 48, [] { return desenharIconeGrande(48); }, true},
        {"icone-64.png", 64, 64, [] { return desenharIconeGrande(64); }, true},
        {"icone-128.png", 128, 128, [] { return desenharIconeGrande(128); }, true},
        {"icone-256.png", 256, 256, [] { return desenharIconeGrande(256); }, true},
        {"titulo.png", 320, 200, desenharTitulo},
        {"cartao.png", 200, 128, desenharCartao},
        {"credito.png", 256, 96, desenharCredito},
        {"bonecos.png", 197, 874, desenharBonecos},
        {"letras.png", 416, 19, desenharLetras},
        {"mao.png", 32, 32, desenharMao},
        {"urubu.png", 96, 96, desenharUrubu},
        {"forca.png", 112, 160, desenharForca},
        {"enforcado.png", 112, 160, desenharEnforcado},
        {"escrita1.png", 32, 32, [] { return desenharEscrita(1, 32); }},
        {"escrita1-16.png", 16, 16, [] { return desenharEscrita(1, 16); }},
        {"escrita2.png", 32, 32, [] { return desenharEscrita(2, 32); }},
        {"escrita2-16.png", 16, 16, [] { return desenharEscrita(2, 16); }},
        {"pisca0.png", 44, 44, [] { return desenharPisca(0); }},
        {"pisca1.png", 44, 44, [] { return desenharPisca(1); }},
        {"pisca2.png", 44, 44, [] { return desenharPisca(2); }},
    };
}

// Uma figura fora do tamanho ou da paleta para a geração, em vez de ir para o jogo.
QString conferir(const Figura& figura, const QImage& imagem)
{
    if (imagem.width() != figura.largura || imagem.height() != figura.altura)
        return QString("tamanho %1 × %2, esperado %3 × %4")
            .arg(imagem.width()).arg(imagem.height()).arg(figura.largura).arg(figura.altura);
    if (figura.suave)
        return {};
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (!Paleta::pertence(imagem.pixel(x, y)))
                return QString("cor #%1 fora da paleta em (%2, %3)")
                    .arg(imagem.pixel(x, y), 8, 16, QChar('0')).arg(x).arg(y);
    // An empty string means the figure passed; main treats other text as the failure message.
    return {};
}

// Figuras opacas vão com paleta de 16 cores: arquivo menor, decodificado mais depressa na partida.
QImage paraGravar(const Figura& figura, const QImage& imagem)
{
    if (figura.suave)
        return imagem.convertToFormat(QImage::Format_RGB32);
    // Main hands over ARGB32, so hasAlphaChannel alone cannot tell whether a pixel is really
    // transparent. The trip through RGB32 forces alpha to 255: 0x00000000 comes back as
    // 0xff000000, the comparison fails and the image keeps its alpha.
    if (imagem.hasAlphaChannel() && !imagem.convertToFormat(QImage::Format_RGB32).convertToFormat(
                                         QImage::Format_ARGB32) .operator==(imagem))
        return imagem;
    const QList<QRgb> tabela(std::begin(Paleta::Todas), std::end(Paleta::Todas));
    // The dither flags keep Qt from scattering pixels to approximate a colour.
    return imagem.convertToFormat(QImage::Format_Indexed8, tabela, Qt::ThresholdDither | Qt::AvoidDither);
}

}

int main(int argc, char** argv)
{
    // Must come before the argc test, because Qt removes its own options, such as -platform, from
    // argc and argv. Drawing text with QFont also needs this object.
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
                     "uso: %s PASTA [DOCUMENTOS]\n  desenha todas as figuras do jogo em PASTA"
                     " e, se dada, a folha de contato figuras.png em DOCUMENTOS\n",
                     argv[0]);
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    QList<FiguraGravada> gravadas;
    int falhas = 0;
    for (const Figura& figura : catalogo()) {
        const QImage imagem = figura.desenhar().convertToFormat(QImage::Format_ARGB32);
        const QString problema = conferir(figura, imagem);
        if (!problema.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(figura.arquivo), qPrintable(problema));
            ++falhas;
            continue;
        }
        // PASTA must already exist, since save does not create folders.
        if (!paraGravar(figura, imagem).save(pasta.filePath(figura.arquivo), "PNG")) {
            std::fprintf(stderr, "%s: não foi possível gravar\n", qPrintable(figura.arquivo));
            ++falhas;
            continue;
        }
        gravadas.append({figura.arquivo, imagem, !figura.suave});
    }
    QFile svg(pasta.filePath("icone.svg"));
    // The write may only reach QFile's buffer; flush brings out errors such as a full disk while
    // they can still be counted.
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(desenharIconeSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "icone.svg: não foi possível gravar\n");
        ++falhas;
    }
    if (argc == 3 && falhas == 0) {
        const QDir documentos(QString::fromLocal8Bit(argv[2]));
        // Unlike PASTA, this folder is created when absent.
        if (!documentos.mkpath(".") || !montarFolha(gravadas).save(documentos.filePath("figuras.png"), "PNG")) {
            std::fprintf(stderr, "figuras.png: não foi possível gravar\n");
            ++falhas;
        }
    }
    return falhas == 0 ? 0 : 1;
}
