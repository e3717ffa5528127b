#!/usr/bin/env bash
# Um nome comprido aparece pelo começo na caixa sem foco, na vez de quem for e durante a animação da
# primeira letra do jogo, quando a faixa desabilitada não passa o foco à caixa do nome.
# Uso: foco.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste foco "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Maria Eduarda Fernandes" "Bia"

# A caixa do primeiro nome: logo depois da borda (três colunas) só há o fundo, e não o pedaço de uma letra
# cortada.
nome_pelo_comeco() {
    local tinta
    recortar $((NOME_X + 1)) $((NOME_Y + 2)) 3 15 "$PASTA/recorte-comeco-do-nome.png"
    tinta=$(convert "$PASTA/recorte-comeco-do-nome.png" -fx 'r<0.5' -format '%[fx:int(mean*w*h+0.5)]' info:)
    MOTIVO="$tinta pixels escuros logo depois da borda da caixa do nome: o nome aparece cortado no começo"
    [ "$tinta" -eq 0 ]
}

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
teclar alt+j
esperar_ver 5 "a vez de alguém" eval "jogador_da_vez >/dev/null"
conferir "na vez, o nome comprido" nome_pelo_comeco
recortar "$NOME_X" "$NOME_Y" "$NOME_L" "$NOME_A" "$ESPERADO/nome-na-vez.png"
teclar z
# O primeiro quadro vem 600 ms depois da letra, bem depois de a faixa ter sido desabilitada.
esperar_ver 5 "o primeiro quadro da animação" eval 'caixa_desenhada 0 || caixa_desenhada 1'
conferir "a caixa do primeiro nome mudou durante a animação" regiao_igual nome0 "$NOME_X" "$NOME_Y" "$NOME_L" "$NOME_A" "$ESPERADO/nome-na-vez.png"
