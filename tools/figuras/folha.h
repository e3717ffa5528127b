// Folha de contato: todas as figuras lado a lado, ampliadas, cada uma com o nome do seu arquivo.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct FiguraGravada {
    QString arquivo;
    QImage imagem;
    bool ampliar;  // em dobro, para ver os pixels; as de bordas suaves vão no tamanho natural
};

QImage montarFolha(const QList<FiguraGravada>& figuras);
