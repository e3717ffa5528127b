// O fundo da janela: pinta os controles leves na ordem de empilhamento e trata seus cliques.
#pragma once

#include <QWidget>
#include <vector>

class ControleLeve;
class Imagem;

class Quadro : public QWidget {
public:
    explicit Quadro(QWidget* pai = nullptr);

    // Cada controle leve acrescentado fica à frente dos anteriores.
    void acrescentar(ControleLeve* controle);
    void atualizar(const QRect& area);

    // A imagem visível e habilitada mais à frente sob o ponto, se houver.
    Imagem* imagemEm(QPoint ponto) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    std::vector<ControleLeve*> controles_;
    Imagem* pressionada_ = nullptr;
};
