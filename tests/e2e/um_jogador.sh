#!/usr/bin/env bash
# Uma partida de um jogador só, perdida: o nome de Bia apagado, letras reveladas com acento, sete erros,
# o enforcado, a mensagem de derrota sem coroa, e o arquivo de nomes gravado só com Ana.
# Uso: um_jogador.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste um_jogador "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "ACAO|AÇÃO|Ato de agir|Movimento|Feito"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "Bia" "" "" ""

abrir_jogo
teclar alt+o
esperar_janela_nova
esperar_ver 10 "a forca da coluna 1" forca_em 1
guardar_continuar_desabilitado
escolhendo() { continuar_desabilitado && contagem_visivel; }

# Apaga Bia: clique na caixa 1, tudo selecionado e apagado.
clicar_no_nome 1
teclar ctrl+a BackSpace
teclar alt+j
esperar_ver 10 "só a coluna de Ana em jogo" \
    eval 'marcador_em 0 && palavra_mostra "----" && coluna_vazia 1 && coluna_vazia 2 && coluna_vazia 3 && coluna_vazia 4'
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""

# C mostra Ç na posição 2; A mostra A na 1 e Ã na 3. Continuar devolve a vez à própria Ana.
teclar c
esperar_ver 5 "-Ç-- depois do C" palavra_mostra "-#--"
teclar alt+c
esperar_ver 5 "a vez de volta a Ana depois do Continuar" escolhendo
teclar a
esperar_ver 5 "AÇÃ- depois do A" palavra_mostra "###-"
teclar alt+c
esperar_ver 5 "a vez de volta a Ana depois do Continuar" escolhendo
conferir "as letras C e A não estão cinza" faixa_com CA

estagio=1
for letra in z y x w v u; do
    errar 0 "$estagio" "$letra"
    esperar_ver 5 "a vez de volta a Ana depois do erro $estagio" escolhendo
    estagio=$((estagio + 1))
done
# O sétimo erro: o enforcado cobre a forca (e esconde a caixa do boneco), vem a mensagem e volta o Jogar.
teclar t
esperar_ver 10 "o enforcado na coluna de Ana" enforcado_em 0
esperar_ver 5 "a mensagem azul de derrota e o botão Jogar" eval 'mensagem_azul && jogar_visivel'
conferir "a palavra ficou outra no fim" palavra_mostra "###-"
conferir "as letras usadas na faixa" faixa_com CAZYXWVUT
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""
