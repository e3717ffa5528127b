// Controles leves (rótulos, imagens, formas, linhas): pintados pelo quadro ao fundo da janela,
// sempre abaixo dos controles com janela própria, na ordem em que o quadro os guarda.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class Quadro;

class ControleLeve {
public:
    ControleLeve(Quadro& quadro, QRect retangulo);
    virtual ~ControleLeve() = default;

    void setVisible(bool visivel);
    bool isVisible() const { return visivel_; }
    void setLeft(int esquerda);
    int left() const { return retangulo_.left(); }
    const QRect& retangulo() const { return retangulo_; }

    virtual void pintar(QPainter& pintor) const = 0;

    // Para o leitor de tela; sem nome, o controle fica fora da árvore de acessibilidade.
    QString nomeAcessivel;
    std::function<QString()> descricaoAcessivel;
    virtual QAccessible::Role papelAcessivel() const { return QAccessible::Graphic; }
    virtual QString textoAcessivel(QAccessible::Text tipo) const;

protected:
    void atualizar() const;

private:
    Quadro& quadro_;
    QRect retangulo_;
    bool visivel_ = true;
};

class Rotulo : public ControleLeve {
public:
    Rotulo(Quadro& quadro, QRect retangulo, QString legenda);

    void setCaption(const QString& legenda);
    const QString& caption() const { return legenda_; }
    void setFont(const QFont& fonte);
    const QFont& font() const { return fonte_; }
    void setForeColor(QColor cor);
    // Sem cor de fundo, o rótulo é transparente.
    void setBackColor(std::optional<QColor> cor);

    void pintar(QPainter& pintor) const override;

    // O texto do rótulo é o seu nome; o nome dado diz para que ele serve.
    QAccessible::Role papelAcessivel() const override { return QAccessible::StaticText; }
    QString textoAcessivel(QAccessible::Text tipo) const override;

private:
    QString legenda_;
    QFont fonte_;
    QColor frente_{Qt::black};
    std::optional<QColor> fundo_;
};

class Imagem : public ControleLeve {
public:
    // Sem figura, a imagem é uma área de clique invisível do tamanho dado.
    Imagem(Quadro& quadro, QRect retangulo, QImage figura = {});

    void setEnabled(bool habilitada) { habilitada_ = habilitada; }
    bool isEnabled() const { return habilitada_; }
    const QImage& picture() const { return figura_; }
    void setCursor(const QCursor& cursor) { cursor_ = cursor; }
    const std::optional<QCursor>& cursor() const { return cursor_; }

    std::function<void()> aoClicar;

    void pintar(QPainter& pintor) const override;

private:
    QImage figura_;
    std::optional<QCursor> cursor_;
    bool habilitada_ = true;
};

class Forma : public ControleLeve {
public:
    // Retângulo com contorno de um pixel e, opcionalmente, preenchido.
    Forma(Quadro& quadro, QRect retangulo, QColor contorno, std::optional<QColor> preenchimento = {});

    void pintar(QPainter& pintor) const override;

private:
    QColor contorno_;
    std::optional<QColor> preenchimento_;
};

class Linha : public ControleLeve {
public:
    Linha(Quadro& quadro, QPoint de, QPoint ate, QColor cor);

    void pintar(QPainter& pintor) const override;

private:
    QColor cor_;
};
