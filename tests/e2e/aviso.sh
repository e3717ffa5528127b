#!/usr/bin/env bash
# O aviso acima da faixa, na menor tela (800 × 600, com o openbox): o Alt+D do preparo, um algarismo na
# faixa, a letra errada, a tecla durante a animação e a letra no Digitar escrevem ali o que o leitor diz;
# o porquê do desenho volta depois da animação, e a jogada seguinte o apaga.
# Uso: aviso.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste aviso "$1" "$2"
iniciar_x 800x600
iniciar_openbox
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "Bia"

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
conferir "sem aviso na carga" sem_aviso

teclar alt+d
esperar_ver 5 "o aviso do Alt+D no preparo" aviso_escrito
guardar_foto preparo-alt-d
# Mudar o nome é jogada: o aviso some.
teclar End BackSpace a
esperar_ver 5 "o aviso sumir com o nome mudado" sem_aviso

teclar alt+j
esperar_ver 10 "a vez do primeiro jogador" eval 'contagem_visivel && faixa_com ""'
teclar 5
esperar_ver 5 "o aviso do algarismo na faixa" aviso_escrito
guardar_aviso "$ESPERADO/aviso-algarismo.png"
guardar_foto algarismo-na-faixa

teclar z
esperar_ver 2 "o aviso da letra errada no lugar do algarismo" \
    eval 'aviso_escrito && aviso_diferente "$ESPERADO/aviso-algarismo.png"'
guardar_aviso "$ESPERADO/aviso-errada.png"
guardar_foto letra-errada
teclar q
esperar_ver 2 "o aviso da espera, durante a animação" aviso_diferente "$ESPERADO/aviso-errada.png"
guardar_foto espera-da-animacao
esperar_ver 10 "o porquê do desenho de volta depois da animação" \
    eval 'faixa_com Z && contagem_visivel && aviso_igual "$ESPERADO/aviso-errada.png"'

# A vez seguinte: a letra certa é jogada, e o aviso some; no Digitar, uma letra bipa e diz o que fazer.
teclar a
esperar_ver 5 "o aviso sumir com a letra jogada" eval 'faixa_com ZA && sem_aviso'
teclar e
esperar_ver 5 "o aviso da letra no Digitar" aviso_escrito
guardar_foto letra-no-digitar
diga "fotos em $PASTA"
