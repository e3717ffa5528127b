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
        ha_cor "$TITULO_X" "$TITULO_Y" "$TITULO_L" "$TITULO_A" 0,0,0 200 &&
        ha_cor "$OK_X" "$OK_Y" "$OK_L" "$OK_A" 0,0,0 10
}

# Moldura em relevo do painel de baixo: preta por fora, cinza um pixel para dentro, e as linhas brancas ao
# longo do alto e da esquerda, por dentro do preto.
painel_em_relevo() {
    local esquerda=$PAINEL_X cima=$PAINEL_Y direita=$((PAINEL_X + PAINEL_L - 1)) baixo=$((PAINEL_Y + PAINEL_A - 1))
    pixel_e "$esquerda" 400 "$PRETO" && pixel_e "$direita" 400 "$PRETO" && pixel_e 300 "$baixo" "$PRETO" &&
        pixel_e 300 "$cima" "$PRETO" &&
        pixel_e $((direita - 1)) 400 "$CINZA_ESCURO" && pixel_e 300 $((baixo - 1)) "$CINZA_ESCURO" &&
        pixel_e 300 $((cima + 1)) "$BRANCO" && pixel_e $((esquerda + 1)) 400 "$BRANCO" &&
        pixel_e $((direita - 2)) $((cima + 1)) "$BRANCO" && pixel_e $((esquerda + 1)) $((baixo - 2)) "$BRANCO"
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
        clicar $((OK_X + OK_L / 2)) $((OK_Y + OK_A / 2))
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
