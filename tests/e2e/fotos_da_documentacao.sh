#!/usr/bin/env bash
# Gera as fotos do README: docs/abertura.png (a abertura) e docs/jogo.png (uma partida a dois em andamento),
# recortadas à abertura inteira e ao leiaute da janela do jogo. O andamento é sempre o mesmo, para a foto só mudar quando o jogo mudar.
# Uso: fotos_da_documentacao.sh PROGRAMA PASTA_DAS_FIGURAS PASTA_DOCS
. "$(dirname "$0")/comum.sh"
iniciar_teste fotos "$1" "$2"
DOCS=$3
[ -d "$DOCS" ] || falhar "a pasta $DOCS não existe"
# 1024 × 768: cabe a abertura inteira; sem gerenciador de janelas, cada janela cobre a tela.
iniciar_x 1024x768
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CORACAO|CORAÇÃO|Bate no peito|Órgão da vida|Símbolo do amor"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "Bia" "" "" ""

# gravar_janela NOME LARGURA ALTURA: o canto de cima da janela de agora, recortado da foto, sem data nos
# blocos do PNG.
gravar_janela() {
    local destino="$DOCS/$1.png" tamanho
    recortar 0 0 "$2" "$3" "$PASTA/$1.png"
    convert "$PASTA/$1.png" -strip -define png:exclude-chunks=date,time "$destino"
    tamanho=$(identify -format '%wx%h' "$destino")
    [ "$tamanho" = "${2}x$3" ] || falhar "$destino saiu com $tamanho, e não ${2}x$3"
    diga "gravei $destino ($tamanho)"
}

abrir_jogo
esperar_ver 10 "a abertura com o título" eval 'pixel_e 10 10 "$MARINHO" && ha_cor 160 8 320 200 0,0,0 200'
conferir "a abertura não cobre a tela" [ "${LARGURA}x$ALTURA" = 1024x768 ]
gravar_janela abertura "$LARGURA" "$ALTURA"

teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 1" forca_em 1
guardar_continuar_desabilitado
conferir "a janela do jogo não cobre a tela" [ "${LARGURA}x$ALTURA" = 1024x768 ]
teclar alt+j
esperar_ver 10 "o marcador sobre Ana ou Bia" eval "jogador_da_vez >/dev/null"

# Quem começa é sorteado. Quem acerta a palavra passa a vez da palavra seguinte ao outro: quem começou
# acerta; se foi Ana, Bia acerta a segunda. Assim a terceira palavra começa sempre com Ana, ambas limpas.
acertar_a_palavra() {
    teclar o
    esperar_ver 5 "os Os revelados" palavra_mostra "-#----#"
    abrir_entrada
    digitar coracao
    teclar Return
    # A caixa já estava branca: o fim da animação se vê pelo Continuar habilitado.
    esperar_ver 10 "a palavra ganha, com o Continuar habilitado" eval "continuar_habilitado && boneco_em $1 0"
    teclar alt+c
    esperar_ver 5 "a palavra seguinte" eval 'palavra_mostra "-------" && faixa_com ""'
}
primeiro=$(jogador_da_vez)
acertar_a_palavra "$primeiro"
if [ "$primeiro" -eq 0 ]; then
    esperar_vez 1
    acertar_a_palavra 1
fi
esperar_vez 0

# Ana erra Z, X e Y (cabeça, rosto, corpo); Bia revela O, A (com Ã) e R e passa a vez.
revelar_e_passar() {
    teclar "$1"
    esperar_ver 5 "o padrão $2" palavra_mostra "$2"
    teclar alt+c
    esperar_vez 0
}
errar 0 1 z
esperar_vez 1
revelar_e_passar o "-#----#"
errar 0 2 x
esperar_vez 1
revelar_e_passar a "-#-#-##"
errar 0 3 y
esperar_vez 1
revelar_e_passar r "-###-##"
conferir "a faixa com as seis letras usadas" faixa_com ZOXAYR
conferir "o boneco de Ana" boneco_em 0 3
gravar_janela jogo 638 460
