#!/usr/bin/env bash
# Partidas inteiras a dois: nomes digitados, letras por tecla e por duplo clique, palavra digitada errada e
# certa, palavra completada, um enforcado, a coroa do vencedor, fim de jogo, e uma segunda partida.
# Uso: partida.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste partida "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo
# Um registro só: a palavra é sempre CASA. Sem arquivo de nomes: o jogo o cria em branco.
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"

abrir_jogo
# O OK da abertura, por clique.
clicar $((OK_X + OK_L / 2)) $((OK_Y + OK_A / 2))
esperar_janela_nova
esperar_ver 10 "a forca da coluna 2" forca_em 2
conferir "o arquivo de nomes não foi criado em branco" conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat"

# Ana na caixa 0, clicada; Bia na caixa 2, focada por um clique na forca 2.
clicar_no_nome 0
digitar Ana
clicar $((FORCA_X + 2 * COLUNA + 56)) $((FORCA_Y + 84))
digitar Bia
clicar $((JOGAR_X + JOGAR_L / 2)) $((JOGAR_Y + JOGAR_A / 2))
esperar_ver 10 "o começo: faixa preta, palavra ----, colunas 1, 3 e 4 vazias" \
    eval 'jogar_escondido && faixa_com "" && palavra_mostra "----" && coluna_vazia 1 && coluna_vazia 3 && coluna_vazia 4'
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "Bia" "" ""
esperar_ver 10 "o marcador sobre Ana ou Bia" eval "jogador_da_vez >/dev/null"
a=$(jogador_da_vez)
b=$((2 - a))
diga "começa a coluna $a; a outra é a $b"

# Primeira palavra.
errar "$a" 1 z
esperar_vez "$b"
conferir "o Z não ficou cinza" faixa_com Z
# A, por duplo clique na faixa: revela as posições 2 e 4 e passa à decisão.
duplo_clique_na_letra A
esperar_ver 5 "-A-A depois do A" eval 'palavra_mostra "-#-#" && faixa_com ZA'
resto_da_primeira_palavra "$a" "$b"
da_segunda_palavra_a_coroa "$a" "$b"
guardar_foto fim-da-primeira-partida

# Segunda partida com os mesmos jogadores: a forca de Ana volta, a caixa de Bia está branca, as
# colunas vazias continuam escondidas, e começa Ana, que vem depois da vencedora.
teclar alt+j
esperar_ver 10 "a segunda partida começar" \
    eval "jogar_escondido && sem_mensagem && palavra_mostra '----' && faixa_com '' && caixa_em_branco $b"
conferir "a forca de Ana não voltou" forca_sob_o_marcador "$a"
conferir "uma coluna vazia reapareceu" eval 'coluna_vazia 1 && coluna_vazia 3 && coluna_vazia 4'
esperar_vez "$a"
# O estágio de Ana recomeça do zero: o primeiro erro desenha só a cabeça.
errar "$a" 1 q
esperar_vez "$b"
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "Bia" "" ""
