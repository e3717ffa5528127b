#!/usr/bin/env bash
# Sem gerenciador de janelas, numa tela de 800 × 600: cada janela toma a tela inteira sozinha, e o painel
# de baixo da janela do jogo (entrada da palavra, pista, velocidade) fica ao alcance.
# Uso: sem_gerenciador.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste sem_gerenciador "$1" "$2"
iniciar_x 800x600
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"

cobre_a_tela() {
    MOTIVO="$1 está em ($ORIGEM_X,$ORIGEM_Y), ${LARGURA}x$ALTURA"
    [ "$ORIGEM_X,$ORIGEM_Y,${LARGURA}x$ALTURA" = "0,0,800x600" ]
}

abrir_jogo
conferir "a abertura não cobre a tela" cobre_a_tela "a abertura"
esperar_ver 10 "a abertura azul-marinho" eval 'pixel_e 799 599 "$MARINHO" && ha_cor "$OK_X" "$OK_Y" "$OK_L" "$OK_A" 0,0,0 10'
teclar Return
esperar_janela_nova
conferir "a janela do jogo não cobre a tela" cobre_a_tela "a janela do jogo"
# Ninguém dá o foco sem gerenciador: a janela o toma ela mesma, ou as teclas de acesso não valem.
tem_o_teclado() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$JANELA" ]; }
aguardar 5 "a janela do jogo tomar o teclado sozinha" tem_o_teclado
# O painel inteiro à vista: contorno escuro embaixo (y 458), caixas da palavra e da pista, o slider.
esperar_ver 10 "o painel de baixo inteiro" eval 'forca_em 0 && pixel_e 300 458 0,0,0 && pixel_e 300 457 128,128,128'
fundo=$(cor_em 700 500)
conferir "além do leiaute há outra coisa que o fundo" eval 'pixel_e 799 599 "$fundo" && pixel_e 20 590 "$fundo"'

# O slider, no 3: um clique no trilho, à direita do cursor, o leva adiante.
recortar "$VELOCIDADE_X" "$VELOCIDADE_Y" "$VELOCIDADE_L" "$VELOCIDADE_A" "$ESPERADO/slider-em-3.png"
clicar $((VELOCIDADE_X + 65)) $((VELOCIDADE_Y + 4))
esperar_ver 5 "o slider andar com o clique" regiao_diferente slider "$VELOCIDADE_X" "$VELOCIDADE_Y" "$VELOCIDADE_L" "$VELOCIDADE_A" "$ESPERADO/slider-em-3.png"

# A caixa da palavra, embaixo de tudo: uma partida de um jogador com a letra certa a abre.
teclar alt+j
esperar_vez 0
teclar c
esperar_ver 10 "a letra C revelada" palavra_mostra "#---"
abrir_entrada
digitar CASA
esperar_ver 5 "a palavra digitada na caixa" eval '! toda_da_cor 20 428 100 11 "$BRANCO"'
