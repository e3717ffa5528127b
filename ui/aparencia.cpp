// O leiaute em pixels pede uma fonte de controle pequena e de métricas conhecidas.
#include "ui/aparencia.h"

#include "ui/leiaute.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Os quadros do pisca foram desenhados sobre o cinza claro do painel: com ele de fundo, a janela, os
// botões e as caixas desabilitadas não deixam um quadrado à volta das figuras. O branco das caixas
// habilitadas fica; o texto desabilitado escurece para o cinza escuro, senão some no cinza claro.
// É a paleta das duas janelas, para o OK da abertura ser um botão igual aos do jogo.
QPalette paletaDeDialogo(QPalette paleta)
{
    const QColor dialogo = QColor::fromRgb(Leiaute::CorDoPainel);
    const QColor desabilitado = QColor::fromRgb(Leiaute::CorDoTextoDesabilitado);
    paleta.setColor(QPalette::Window, dialogo);
    paleta.setColor(QPalette::Button, dialogo);
    paleta.setColor(QPalette::Disabled, QPalette::Base, dialogo);
    for (const auto papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        paleta.setColor(QPalette::Disabled, papel, desabilitado);
    return paleta;
}

}

void aplicarAparencia(QApplication& app)
{
    app.setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(paletaDeDialogo(QApplication::style()->standardPalette()));
    QFont fonte(Leiaute::FamiliaDosControles);
    fonte.setPixelSize(Leiaute::PixelsDaFonteDosControles);
    app.setFont(fonte);
}
