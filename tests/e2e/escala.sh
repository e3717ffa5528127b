#!/usr/bin/env bash
# A escala inteira pela tela: o jogo abre no maior fator k em que a janela cabe na área útil com a
# moldura (2 no Full HD, 4 no 4K), a abertura também; cada pixel das figuras e dos cursores vira um
# quadrado de k × k, sem borrão, e uma escala já posta (QT_SCALE_FACTOR) entra no fator sem se multiplicar.
# Uso: escala.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste escala "$1" "$2"
unset QT_ENABLE_HIGHDPI_SCALING
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"

ampliar() { convert "$FIGURAS/$1.png" -alpha off -filter point -scale "$((100 * $2))%" "$ESPERADO/$1-$2x.png"; }
# A abertura: o título no fator k, cada pixel dele num quadrado.
abertura_no_fator() {
    regiao_igual titulo $((TITULO_X * $1)) $((TITULO_Y * $1)) $((TITULO_L * $1)) $((TITULO_A * $1)) \
        "$ESPERADO/titulo-$1x.png"
}
# As cinco forcas no fator k.
forcas_no_fator() {
    local i
    for i in 0 1 2 3 4; do
        regiao_igual "forca$i" $(($1 * (FORCA_X + COLUNA * i))) $((FORCA_Y * $1)) $((FORCA_L * $1)) $((FORCA_A * $1)) \
            "$ESPERADO/forca-$1x.png" || return 1
    done
}

# jogar_no_fator K DESCRIÇÃO: da abertura à faixa de letras, conferindo cada figura e cursor no fator K.
jogar_no_fator() {
    local k=$1 descricao=$2
    ampliar titulo "$k"
    ampliar forca "$k"
    ampliar letras "$k"
    gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""
    abrir_jogo
    esperar_ver 10 "a abertura no fator $k ($descricao)" abertura_no_fator "$k"
    guardar_foto "abertura-$k-$descricao"
    teclar Return
    esperar_janela_nova
    # A janela do jogo tem ao menos a área do leiaute k vezes.
    conferir "a janela do jogo no fator $k" eval '[ "$LARGURA" -ge $((AREA_L * k)) ] && [ "$ALTURA" -ge $((AREA_A * k)) ]'
    esperar_ver 10 "as cinco forcas no fator $k, pixel por pixel" forcas_no_fator "$k"
    # Sobre as forcas 0 e 1, a caneta e o lápis; depois, sobre a faixa, a mão.
    conferir "o cursor sobre a forca 0" cursor_sobre $(((FORCA_X + 43) * k)) $(((FORCA_Y + 74) * k)) escrita1 "$k"
    conferir "o cursor sobre a forca 1" cursor_sobre $(((FORCA_X + COLUNA + 43) * k)) $(((FORCA_Y + 74) * k)) escrita2 "$k"
    # O mouse parado onde a faixa vai aparecer (desabilitada, e logo habilitada): a mão vem com ela.
    xdotool mousemove --sync $((ORIGEM_X + (FAIXA_X + 172) * k)) $((ORIGEM_Y + (FAIXA_Y + 9) * k))
    teclar alt+j
    esperar_ver 10 "a faixa de letras no fator $k, pixel por pixel" \
        regiao_igual faixa $((LETRAS_X * k)) $((LETRAS_Y * k)) $((LETRAS_L * k)) $((LETRAS_A * k)) "$ESPERADO/letras-${k}x.png"
    conferir "a mão sobre a faixa que apareceu sob o mouse parado" \
        cursor_sobre $(((FAIXA_X + 172) * k)) $(((FAIXA_Y + 9) * k)) mao "$k"
    guardar_foto "jogo-$k-$descricao"
    fechar_jogo
}

# Full HD com um gerenciador: a janela com moldura cabe duas vezes, não três.
iniciar_x 1920x1080
iniciar_openbox
jogar_no_fator 2 fullhd-openbox

# 4K sem gerenciador: quatro vezes. Com QT_SCALE_FACTOR=2 ainda quatro, e não oito.
iniciar_x 3840x2160
jogar_no_fator 4 uhd
QT_SCALE_FACTOR=2 jogar_no_fator 4 uhd-com-qt-scale-factor-2

# Menor que o dobro do leiaute: a escala 1, como antes.
iniciar_x 1024x768
jogar_no_fator 1 xga
