// O fundo da janela: pinta os controles leves na ordem de empilhamento e trata seus cliques.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class ControleLeve;
class Imagem;

class Quadro : public QWidget {
public:
    explicit Quadro(QWidget* pai = nullptr);
    ~Quadro() override;

    // Cria um controle leve do quadro, à frente dos criados antes; o quadro é o dono.
    template <class T, class... Argumentos> T* criar(Argumentos&&... argumentos)
    {
        auto controle = std::make_unique<T>(*this, std::forward<Argumentos>(argumentos)...);
        T* endereco = controle.get();
        controles_.push_back(std::move(controle));
        return endereco;
    }
    void atualizar(const QRect& area);

    // A imagem visível (e habilitada, se pedido) mais à frente sob o ponto, se houver.
    Imagem* imagemEm(QPoint ponto, bool soHabilitadas = true) const;

    // Os controles leves com nome para o leitor de tela, de trás para a frente.
    std::vector<const ControleLeve*> controlesAcessiveis() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    // O Qt chama isto também quando o controle com o foco é desabilitado ou escondido.
    bool focusNextPrevChild(bool proximo) override;
    void childEvent(QChildEvent* evento) override;
    bool eventFilter(QObject* controle, QEvent* evento) override;

private:
    // Um controle apareceu, sumiu, mudou de lugar ou de estado: o cursor é revisto sob o mouse parado.
    void agendarCursor();
    void reverCursor();
    // O da imagem à frente sob o ponto, habilitada ou não; a seta onde não há imagem com cursor.
    QCursor cursorDaImagemEm(QPoint ponto) const;

    std::vector<std::unique_ptr<ControleLeve>> controles_;
    Imagem* pressionada_ = nullptr;
    bool cursorAgendado_ = false;
};
