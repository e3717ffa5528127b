#!/usr/bin/env bash
# Uma partida inteira jogada pela roda (tools/ouvido/roda.cpp): a jogadora cega ANA, que só tecla pelo que
# ouviu, e BIA (e CAIO), que teclam pelo que veem, com o Orca em português na velocidade de fala dada.
# Grava em SAIDA o que o zelvo-ouvido mede. Uso: partida_ouvida.sh PROGRAMA FIGURAS ZELVO_RODA JOGADORES
# VELOCIDADE TAXA SAIDA
. "$(dirname "$0")/../tests/e2e/comum.sh"
. "$E2E/leitor.sh"
. "$E2E/ouvir.sh"
iniciar_teste partida_ouvida "$1" "$2"
RODA=$3
JOGADORES=$4
VELOCIDADE=$5
TAXA=$6
SAIDA=$7
em_portugues
iniciar_x 1280x1024
fala_do_orca_em "$TAXA"
iniciar_leitor
preparar_roda "$JOGADORES" "$VELOCIDADE"
jogar_roda "$RODA" "$SAIDA"
