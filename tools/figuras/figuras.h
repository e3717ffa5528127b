// Cada figura do jogo tem aqui a função que a desenha.
#pragma once

#include <QByteArray>
#include <QImage>

QImage desenharIcone();         // 32 × 32
QImage desenharIconeGrande(int lado);  // lado × lado, a cena do ícone para o tema de ícones
QByteArray desenharIconeSvg();         // a mesma cena, em SVG, para o tema de ícones
QImage desenharTitulo();        // 320 × 200
QImage desenharCartao();        // 200 × 128
QImage desenharCredito();       // 256 × 96
QImage desenharBonecos();       // 197 × 874, folha de quadros da animação
QImage desenharLetras();        // 416 × 19
QImage desenharMao();           // 32 × 32, cursor com ponto ativo no texto "PontoAtivo"
QImage desenharUrubu();         // 96 × 96, o marcador
QImage desenharForca();         // 112 × 160
QImage desenharEnforcado();     // 112 × 160
QImage desenharEscrita(int modelo, int tamanho);  // modelo 1 ou 2, 32 ou 16
QImage desenharPisca(int quadro);                 // quadro 0, 1 ou 2; 44 × 44
