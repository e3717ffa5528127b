// Folha de contato: todas as figuras lado a lado, ampliadas, cada uma com o nome do seu arquivo.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct FiguraGravada {
    QString arquivo;
    QImage imagem;
};

QImage montarFolha(const QList<FiguraGravada>& figuras);
