#!/usr/bin/env bash
# O começo de um jogo como um jogador cego o ouve, com o Orca em português e cada fala com a duração da voz
# pt-br: o anúncio do Jogar antes do nome da faixa e em até 2 s, e a letra errada e a recusa em até 1 s.
# As partidas inteiras, nas três velocidades, estão em bench/ouvir.
# Uso: ouvido.sh PROGRAMA PASTA_DAS_FIGURAS ZELVO_OUVIDO
. "$(dirname "$0")/comum.sh"
. "$E2E/leitor.sh"
. "$E2E/ouvir.sh"
iniciar_teste ouvido "$1" "$2"
OUVIDO=$3
em_portugues
iniciar_x 1280x1024
iniciar_leitor
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Lar|Lar"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "ANA" "BIA" "" "" ""

passar_da_abertura

# Cada tecla espera a vez começar e um jogador pensar um pouco.
jogar_na_vez() {
    marcar
    tecla_ouvida "$1"
    ouvir 20 "$2"
    sleep 1.5
}
jogar_na_vez alt+j "Vez de"
jogar_na_vez z "Vez de"
jogar_na_vez 1 "Só letras de A a Z."
sleep 6
ouvir_tudo
diga "ouvido: $(tr '\t' ' ' <"$PASTA/ouvido" | tail -n 12 | tr '\n' '|')"

grep -qF "notificação Jogo novo" "$PASTA/ouvido" || falhar "o Orca não disse \"notificação\" em português: $(tail -n 3 "$PASTA/ouvido")"

# atraso TECLA TEXTO: segundos da tecla até se começar a ouvir a fala com o texto.
atraso() {
    local hora ouvida
    hora=$(awk -F'\t' -v t="$1" '$2 == t { print $1; exit }' "$PASTA/teclas")
    ouvida=$(ouvida_depois "$hora" "$2")
    [ -n "$ouvida" ] || falhar "depois de $1, não se ouviu \"$2\""
    awk -v a="$hora" -v b="$ouvida" 'BEGIN { printf "%.2f\n", b - a }'
}
# no_maximo SEGUNDOS TECLA TEXTO
no_maximo() {
    local medido
    medido=$(atraso "$2" "$3")
    diga "de $2 a \"$3\": $medido s"
    awk -v m="$medido" -v max="$1" 'BEGIN { exit !(m <= max) }' || falhar "depois de $2, \"$3\" só se ouviu $medido s depois"
}
no_maximo 2 alt+j "Jogo novo, com ANA e BIA. Palavra nova, 4 letras. Vez de"
no_maximo 1 1 "Só letras de A a Z."
no_maximo 1 z "Letra Z, errada."
