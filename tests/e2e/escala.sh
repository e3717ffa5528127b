#!/usr/bin/env bash
# Tela de alta densidade: com QT_SCALE_FACTOR=2 o leiaute inteiro dobra junto e as figuras
# ficam nítidas, cada pixel da figura num quadrado de 2 × 2 da tela, sem borrão; os cursores do jogo também.
# Uso: escala.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste escala "$1" "$2"
iniciar_x 1600x1400
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""

convert "$ESPERADO/forca.png" -filter point -scale 200% "$PASTA/forca-2x.png"
convert "$ESPERADO/letras.png" -filter point -scale 200% "$PASTA/letras-2x.png"

export QT_SCALE_FACTOR=2
abrir_jogo
teclar Return
esperar_janela_nova
# A janela do jogo, com a área de 638 × 460 do leiaute, tem agora o dobro em cada lado.
conferir "a janela com o dobro do tamanho" eval '[ "$LARGURA" -ge 1276 ] && [ "$ALTURA" -ge 920 ]'
esperar_ver 10 "as cinco forcas no dobro, pixel por pixel" eval '
    for i in 0 1 2 3 4; do
        regiao_igual "forca$i" $((2 * (FORCA_X + COLUNA * i))) $((2 * FORCA_Y)) $((2 * FORCA_L)) $((2 * FORCA_A)) \
            "$PASTA/forca-2x.png" || exit 1
    done'
# Sobre as forcas 0 e 1, no dobro, a caneta e o lápis; depois, sobre a faixa, a mão.
conferir "o cursor sobre a forca 0" cursor_sobre $((2 * (FORCA_X + 43))) $((2 * (FORCA_Y + 74))) escrita1 2
conferir "o cursor sobre a forca 1" cursor_sobre $((2 * (FORCA_X + COLUNA + 43))) $((2 * (FORCA_Y + 74))) escrita2 2
teclar alt+j
esperar_ver 10 "a faixa de letras no dobro, pixel por pixel" \
    regiao_igual faixa $((2 * LETRAS_X)) $((2 * LETRAS_Y)) $((2 * LETRAS_L)) $((2 * LETRAS_A)) "$PASTA/letras-2x.png"
conferir "o cursor sobre a faixa" cursor_sobre $((2 * (FAIXA_X + 172))) $((2 * (FAIXA_Y + 9))) mao 2
