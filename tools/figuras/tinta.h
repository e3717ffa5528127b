// Tinta: máscara de um desenho de uma cor só (pixel opaco é tinta), tirada de textos e contornos.
#pragma once

#include "fontes.h"

#include <QImage>
#include <QPainterPath>

inline bool temTinta(const QImage& tinta, int x, int y)
{
    return tinta.valid(x, y) && qAlpha(tinta.pixel(x, y)) >= 128;
}

// A menor parte da imagem que contém toda a tinta.
QImage recortarTinta(const QImage& tinta);

// O contorno esticado até encher exatamente a caixa, preenchido sem suavização.
QImage tintaDoCaminho(const QPainterPath& caminho, QSize caixa);

// O texto na fonte dada, recortado à tinta.
QImage tintaDoTexto(const QFont& fonte, const QString& texto);

// O maior corpo da fonte cuja tinta não passa da altura dada.
QImage textoNaAltura(const Fonte& fonte, const QString& texto, int altura);

// Como textoNaAltura, com as letras alargadas ou estreitadas até a largura da caixa.
QImage textoNaCaixa(const Fonte& fonte, const QString& texto, QSize caixa);
