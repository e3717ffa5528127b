#!/usr/bin/env bash
# Uma partida inteira jogada pelas teclas com o Orca em português, e o que se ouve medido contra as metas.
# Cada vez: espera o jogo dizer de quem é, o jogador pensa 2,5 s e tecla uma letra errada; no caminho, uma
# letra certa e passar a vez, uma tecla recusada e um F2 seguido de tempo esgotado (não no 10, onde a vez
# dura 110 s). Grava em SAIDA as teclas, os avisos do jogo e a linha do tempo ouvida (bench/metas_ouvidas.awk
# tira delas os números). Uso: partida_ouvida.sh PROGRAMA FIGURAS ZELVO_OUVIDO JOGADORES VELOCIDADE SAIDA
. "$(dirname "$0")/../tests/e2e/comum.sh"
. "$E2E/leitor.sh"
. "$E2E/ouvir.sh"
iniciar_teste partida_ouvida "$1" "$2"
OUVIDO=$3
JOGADORES=$4
VELOCIDADE=$5
SAIDA=$6
em_portugues
iniciar_x 1280x1024
iniciar_leitor
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Lar|Lar"
if [ "$JOGADORES" = 3 ]; then gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "ANA" "BIA" "CAIO" "" ""
else gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "ANA" "BIA" "" "" ""; fi

passar_da_abertura
teclar Tab Tab Tab Tab Tab
ouvir 10 "Velocidade"
teclar Home
for ((i = 0; i < VELOCIDADE; i++)); do teclar Right; done
sleep 1
TICK=$((VELOCIDADE + 1))

vez() { marcar; tecla_ouvida "$@"; }
# Espera o aviso de uma vez nova (ou o fim do jogo) no registro, e o tempo de pensar.
esperar_vez() {
    aguardar "$((15 * TICK + 20))" "a vez seguinte" disse_uma "Vez de" "Fim de jogo"
    sleep 2.5
}
disse_uma() { disse "$1" 2>/dev/null || disse "$2"; }
fim_de_jogo() { falas | grep -qF "Fim de jogo"; }

ERRADAS=(b d e f g h i j k l m n o p q r t u v w x y z)
vez alt+j
esperar_vez
vez c
ouvir 10 "Letra C, certa."
sleep 2
vez alt+c
esperar_vez
vez 1
ouvir 10 "Só letras de A a Z."
sleep 1
proxima=0
vez "${ERRADAS[proxima++]}"
esperar_vez
if [ "$VELOCIDADE" -lt 10 ]; then
    vez F2
    aguardar "$((12 * TICK + 20))" "o tempo esgotar" disse "Tempo esgotado"
    esperar_vez
fi
until fim_de_jogo; do
    vez "${ERRADAS[proxima++]}"
    esperar_vez
done
sleep 8
ouvir_tudo
avisos_do_jogo

mkdir -p "$SAIDA"
cp "$PASTA/teclas" "$PASTA/avisos" "$PASTA/ouvido" "$SAIDA/"
