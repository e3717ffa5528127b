#!/usr/bin/env bash
# A abertura azul-marinho em tela cheia e as quatro maneiras de apertar o OK: Enter, espaço, Alt+O e um clique.
# Uso: abertura.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste abertura "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"

# Sem gerenciador de janelas, só a própria abertura se estende pela tela: começa em (0,0), 1280 × 1024.
abertura_cobre_a_tela() {
    MOTIVO="a abertura está em ($ORIGEM_X,$ORIGEM_Y), ${LARGURA}x$ALTURA"
    [ "$ORIGEM_X,$ORIGEM_Y,${LARGURA}x$ALTURA" = "0,0,1280x1024" ]
}

# Fundo azul-marinho nos cantos, no meio e além do conteúdo (que vai até x 672, y 472); figuras e o OK por cima.
abertura_pintada() {
    pixel_e 0 0 "$MARINHO" && pixel_e 1279 1023 "$MARINHO" && pixel_e 900 300 "$MARINHO" && pixel_e 100 600 "$MARINHO" &&
        ha_cor 160 8 320 200 0,0,0 200 &&
        ha_cor 264 400 65 25 0,0,0 10
}

# Moldura em relevo do painel de baixo: Shape2 (2,340) 636 × 119 preta por fora, Shape3 (3,341) 634 × 117
# cinza por dentro, e as linhas brancas ao longo de y 341 e de x 3.
painel_em_relevo() {
    pixel_e 2 400 0,0,0 && pixel_e 637 400 0,0,0 && pixel_e 300 458 0,0,0 && pixel_e 300 340 0,0,0 &&
        pixel_e 636 400 128,128,128 && pixel_e 300 457 128,128,128 &&
        pixel_e 300 341 "$BRANCO" && pixel_e 3 400 "$BRANCO" && pixel_e 635 341 "$BRANCO" && pixel_e 3 456 "$BRANCO"
}

cinco_forcas() {
    local i
    for i in 0 1 2 3 4; do forca_em "$i" || return 1; done
}

for maneira in Return space alt+o clique; do
    diga "OK por $maneira"
    abrir_jogo
    abertura=$JANELA
    fotografar
    conferir "a abertura não cobre a tela" abertura_cobre_a_tela
    esperar_ver 10 "a abertura azul-marinho com título e OK" abertura_pintada
    if [ "$maneira" = clique ]; then
        clicar 296 412
    else
        teclar "$maneira"
    fi
    esperar_janela_nova
    [ "$JANELA" != "$abertura" ] || falhar "a janela do jogo é a própria abertura"
    esperar_ver 10 "as cinco forcas em (32+112i, 176)" cinco_forcas
    conferir "o painel de baixo sem o relevo" painel_em_relevo
    # A janela do jogo cobre a tela (sem gerenciador ela mesma a toma): já não há azul-marinho da abertura.
    conferir "a abertura ainda aparece fora da janela do jogo" pixel_nao_e $((1000 - ORIGEM_X)) $((900 - ORIGEM_Y)) "$MARINHO"
    conferir "a abertura ainda está mapeada" [ -z "$(janelas_do_jogo | grep -vx "$JANELA")" ]
    conferir "o jogo não criou o arquivo de nomes ao carregar" [ -f "$PASTA_DO_JOGO/Nomes.dat" ]
    fechar_jogo
done
