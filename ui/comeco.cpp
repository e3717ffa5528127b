// O aviso do começo em texto rico: cada caminho numa linha só, que não se parte nem numa tela de 800 pixels.
#include "ui/comeco.h"

#include "platform/caixademensagem.h"
#include "ui/titulo.h"

namespace {

QString trecho(const Arquivos::Trecho& trecho, bool primeiroDoParagrafo)
{
    const QString texto = QString::fromStdString(trecho.texto).trimmed().toHtmlEscaped();
    QString estilo = trecho.caminho ? QStringLiteral("white-space:pre; margin-left:12px;") : QString();
    if (primeiroDoParagrafo)
        estilo += QStringLiteral("margin-top:8px;");
    return QStringLiteral("<div style=\"%1\">%2</div>").arg(estilo, texto);
}

// Os trechos de texto seguidos são um só bloco, que quebra as linhas; um caminho é um bloco sem quebra.
QString emTextoRico(const Arquivos::AvisoDeComeco& aviso)
{
    QString html;
    for (std::size_t i = 0; i < aviso.paragrafos.size(); ++i) {
        Arquivos::Paragrafo juntos;
        for (const Arquivos::Trecho& t : aviso.paragrafos[i]) {
            if (!juntos.empty() && !t.caminho && !juntos.back().caminho)
                juntos.back().texto += t.texto;
            else
                juntos.push_back(t);
        }
        for (std::size_t j = 0; j < juntos.size(); ++j)
            html += trecho(juntos[j], i > 0 && j == 0);
    }
    return html;
}

}

void mostrarAvisoDeComeco(const Arquivos::AvisoDeComeco& aviso)
{
    const Gravidade gravidade =
        aviso.impedeOJogo ? Gravidade::Erro : (aviso.perigo ? Gravidade::Aviso : Gravidade::Informacao);
    mostrarMensagem(nullptr, gravidade, TituloDasJanelas, emTextoRico(aviso), Qt::RichText);
}

std::optional<Arquivos::LugarDosArquivos> conferirOComeco(const std::filesystem::path& programa)
{
    const Arquivos::LugarDosArquivos lugar = Arquivos::lugarDosArquivos(programa, Arquivos::sondasDoSistema());
    Arquivos::NomesPreparados nomes;
    if (lugar.podeComecar())
        nomes = Arquivos::prepararNomes(lugar);
    const Arquivos::AvisoDeComeco aviso = Arquivos::avisoDeComeco(lugar, nomes);
    if (!aviso.paragrafos.empty())
        mostrarAvisoDeComeco(aviso);
    if (aviso.impedeOJogo)
        return std::nullopt;
    return lugar;
}
