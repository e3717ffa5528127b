// Monta a folha de contato em prateleiras: as figuras, em dobro sem suavização (as suaves no tamanho
// natural), seguem da esquerda para a direita e descem de linha quando a largura acaba.
#include "folha.h"

#include "fontes.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int Ampliacao = 2;
constexpr int LarguraMaxima = 1600;
constexpr int Espaco = 16;
constexpr int AlturaDoRotulo = 18;
constexpr QRgb Fundo = 0xFFE0E0E0;  // neutro, fora da paleta, para separar as figuras do papel

struct Lugar {
    QPoint canto;  // do rótulo; a figura vem logo abaixo
    QSize tamanho; // da figura já ampliada
};

QList<Lugar> distribuir(const QList<FiguraGravada>& figuras, QSize& total)
{
    QList<Lugar> lugares;
    QPoint cursor(Espaco, Espaco);
    int alturaDaPrateleira = 0;
    total = QSize(0, 0);
    for (const FiguraGravada& figura : figuras) {
        const QSize tamanho = figura.imagem.size() * (figura.ampliar ? Ampliacao : 1);
        const int largura = std::max(tamanho.width(), 8 * int(figura.arquivo.size()));
        if (cursor.x() > Espaco && cursor.x() + largura > LarguraMaxima) {
            cursor = QPoint(Espaco, cursor.y() + alturaDaPrateleira + Espaco);
            alturaDaPrateleira = 0;
        }
        lugares.append({cursor, tamanho});
        alturaDaPrateleira = std::max(alturaDaPrateleira, AlturaDoRotulo + tamanho.height());
        total = total.expandedTo(QSize(cursor.x() + largura + Espaco, cursor.y() + alturaDaPrateleira + Espaco));
        cursor.rx() += largura + Espaco;
    }
    return lugares;
}

}

QImage montarFolha(const QList<FiguraGravada>& figuras)
{
    QSize total;
    const QList<Lugar> lugares = distribuir(figuras, total);
    QImage folha(total, QImage::Format_ARGB32);
    folha.fill(Fundo);
    QPainter pintor(&folha);
    pintor.setFont(carregarFonte(Fontes::Sans, 12));
    pintor.setPen(Qt::black);
    for (qsizetype i = 0; i < figuras.size(); ++i) {
        const Lugar& lugar = lugares[i];
        pintor.drawText(QRect(lugar.canto, QSize(total.width(), AlturaDoRotulo)), Qt::AlignLeft | Qt::AlignTop,
                        figuras[i].arquivo);
        pintor.drawImage(QRect(lugar.canto + QPoint(0, AlturaDoRotulo), lugar.tamanho), figuras[i].imagem);
    }
    return folha;
}
