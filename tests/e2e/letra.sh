#!/usr/bin/env bash
# Uma letra pela tecla: fora da palavra, só ela fica cinza na faixa, e a caixa do jogador mostra a cabeça.
# Uso: letra.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste letra "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
# Um só nome, na caixa 1: a coluna 1 joga, e as outras somem ao começar.
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "" "Bia" "" "" ""

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 1" forca_em 1
teclar alt+j

vez_de_bia() {
    marcador_em 1 && faixa_com "" && contagem_visivel && palavra_mostra "----" &&
        coluna_vazia 0 && coluna_vazia 2 && coluna_vazia 3 && coluna_vazia 4
}
esperar_ver 10 "a vez de Bia: marcador na coluna 1, faixa toda preta, contagem e ----" vez_de_bia

teclar z
# Os pixels pretos do Z (célula x 528 a 543 da janela) ficam cinza claro; as outras 25 letras não mudam.
esperar_ver 5 "só o Z cinza na faixa" faixa_com Z
# Quatro quadros de 600 ms; o último, estágio 1, quadro 3 da folha, fica na caixa (57+112, 207).
esperar_ver 10 "a cabeça na caixa do boneco da coluna 1" boneco_em 1 1
esperar_ver 5 "a vez de volta a Bia, com a contagem" eval 'marcador_em 1 && contagem_visivel && faixa_com Z'
conferir "a palavra mudou com uma letra que não está nela" palavra_mostra "----"
