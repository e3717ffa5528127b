#!/usr/bin/env bash
# O processo sai logo depois de a janela do jogo sumir (medir_saida: até 300 ms), sob o openbox com o tint2 e
# fechado pelo Alt+F4 dele: depois de uma partida inteira a dois com um PulseAudio ao lado e o sino tocado
# numa tecla recusada; sem servidor de som, depois de uns lances; e com o Orca no ar e o servidor parado
# (SIGSTOP) no meio de um sino. O kwin.sh e o sway.sh medem o mesmo fechando pelo gerenciador de cada um.
# Uso: saida.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
. "$E2E/leitor.sh"
iniciar_teste saida "$1" "$2"
. "$E2E/som.sh"
exigir_ferramentas pulseaudio pactl
iniciar_x 1280x1024
iniciar_openbox
iniciar_tint2
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
export CANBERRA_DRIVER=pulse

ate_a_vez() {
    abrir_jogo
    teclar Return
    esperar_janela_nova
    esperar_ver 10 "as forcas" eval 'forca_em 0 && forca_em 1'
    teclar alt+j
    esperar_ver 10 "o marcador sobre um jogador" eval "jogador_da_vez >/dev/null"
}
fechar_pelo_openbox() { medir_saida "$1" eval 'focar && xdotool key alt+F4'; }

diga "uma partida inteira, com servidor de som"
iniciar_som
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "Bia"
ate_a_vez
a=$(jogador_da_vez)
b=$((1 - a))
errar "$a" 1 z
esperar_vez "$b"
# Um algarismo é recusado: o sino abre a conexão com o servidor.
teclar 1 a
esperar_ver 5 "-A-A depois do A" eval 'palavra_mostra "-#-#" && faixa_com ZA'
resto_da_primeira_palavra "$a" "$b"
da_segunda_palavra_a_coroa "$a" "$b"
fechar_pelo_openbox "o Alt+F4 depois de uma partida inteira"

diga "sem servidor de som"
kill "$PID_DO_SOM"
wait "$PID_DO_SOM" || true
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"
ate_a_vez
teclar 1
errar 0 1 z
fechar_pelo_openbox "o Alt+F4 sem servidor de som"

diga "com o Orca, e o servidor parado no meio de um sino"
iniciar_leitor
iniciar_som
ate_a_vez
kill -STOP "$PID_DO_SOM"
teclar 1
errar 0 1 z
fechar_pelo_openbox "o Alt+F4 com o Orca e o servidor parado"
