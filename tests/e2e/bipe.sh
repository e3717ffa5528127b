#!/usr/bin/env bash
# O bipe de verdade: uma tecla recusada na faixa toca a campainha do servidor X, ouvida por um cliente à parte.
# Uso: bipe.sh PROGRAMA PASTA_DAS_FIGURAS OUVIR_BIPE
. "$(dirname "$0")/comum.sh"
iniciar_teste bipe "$1" "$2"
OUVIR_BIPE=$3
iniciar_x 1280x1024
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""

"$OUVIR_BIPE" >"$PASTA/bipes" 2>"$PASTA/ouvir_bipe.log" &
PROCESSOS+=($!)
aguardar 10 "o ouvinte da campainha pronto" grep -q '^ouvindo' "$PASTA/bipes"
bipes() { grep -c '^bipe' "$PASTA/bipes" || true; }

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
teclar alt+j
esperar_ver 10 "a vez de Ana" eval 'marcador_em 0 && contagem_visivel'
conferir "nenhum bipe antes da tecla recusada" [ "$(bipes)" -eq 0 ]

teclar 1
aguardar 5 "a campainha depois da tecla 1 na faixa" [ "$(bipes)" -ge 1 ]
conferir "um bipe só por tecla" [ "$(bipes)" -eq 1 ]
