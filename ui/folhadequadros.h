// A grade da folha de quadros do boneco: o gerador desenha nela, a animação copia dela, os testes a conferem.
#pragma once

#include <QRect>

namespace FolhaDeQuadros {

// Uma linha de quadros por estágio do boneco (0 a 8), quatro quadros em cada; o último é o que fica.
constexpr int Estagios = 9;
constexpr int QuadrosPorEstagio = 4;
constexpr int LarguraDoQuadro = 48;
constexpr int AlturaDoQuadro = 96;
constexpr int Grade = 1;  // a linha preta que cerca e separa os quadros, para a cópia nunca levar um pedaço dela

// Quanto o Passo da animação anda de um quadro ao seguinte: 0, 49, 98 e 147.
constexpr int EntreQuadros = LarguraDoQuadro + Grade;
constexpr int UltimoPasso = (QuadrosPorEstagio - 1) * EntreQuadros;
constexpr int EntreEstagios = AlturaDoQuadro + Grade;

constexpr int Largura = QuadrosPorEstagio * EntreQuadros + Grade;
constexpr int Altura = Estagios * EntreEstagios + Grade;

// O quadro (0 a 3) do estágio, sem a grade em volta.
constexpr QRect quadro(int estagio, int numero)
{
    return {Grade + EntreQuadros * numero, Grade + EntreEstagios * estagio, LarguraDoQuadro, AlturaDoQuadro};
}

}
