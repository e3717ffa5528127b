// A caixa de texto pelo leitor de tela: o que a interface de acessibilidade muda nela passa pelas mesmas
// regras do teclado, e uma caixa trancada não muda por ela.
#include "platform/caixadetexto.h"

#include <QAccessible>
#include <QRegularExpressionValidator>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Edicao {
    const char* caso;
    std::function<void(QAccessibleInterface*)> editar;
    const char* editado;   // o texto depois de editar "ANA" numa caixa que aceita tudo
    const char* comRegra;  // e numa que só aceita maiúsculas
};

void PrintTo(const Edicao& e, std::ostream* saida)
{
    *saida << e.caso;
}

class EdicaoAcessivel : public ::testing::TestWithParam<Edicao> {
protected:
    CaixaDeTexto caixa;

    void SetUp() override { caixa.setText("ANA"); }

    std::string editada()
    {
        QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(&caixa);
        EXPECT_TRUE(acessivel && acessivel->editableTextInterface());
        if (acessivel && acessivel->editableTextInterface())
            GetParam().editar(acessivel);
        return caixa.text().toStdString();
    }
};

TEST_P(EdicaoAcessivel, trancadaNaoMuda)
{
    caixa.setLocked(true);
    EXPECT_EQ(editada(), "ANA");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&caixa)->state().readOnly);
}

TEST_P(EdicaoAcessivel, destrancadaMudaPelaRegraDaCaixa)
{
    EXPECT_EQ(editada(), GetParam().editado);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&caixa)->state().readOnly);
    // A regra da caixa vale também para o que vem pelo leitor de tela.
    caixa.setText("ANA");
    QRegularExpressionValidator soMaiusculas(QRegularExpression("[A-Z]*"));
    caixa.setValidator(&soMaiusculas);
    EXPECT_EQ(editada(), GetParam().comRegra);
}

INSTANTIATE_TEST_SUITE_P(
    Operacoes, EdicaoAcessivel,
    ::testing::Values(
        Edicao{"inserir", [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(1, "x"); }, "AxNA", "ANA"},
        Edicao{"apagar", [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 1); }, "NA", "NA"},
        Edicao{"trocar", [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(0, 3, "x"); }, "x", "ANA"},
        Edicao{"dar_o_valor", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, "x"); }, "x", "ANA"}),
    [](const auto& info) { return info.param.caso; });

}
