#!/usr/bin/env bash
# Arquivos que não são arquivos comuns: o jogo nunca trava nem engole memória. O de nomes como FIFO ou
# como link para /dev/zero dá a mensagem e sai com 1, sem tocar nele; o de palavras como FIFO só impede o jogo.
# Uso: arquivos_hostis.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste arquivos_hostis "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo

# Uma janela do jogo além da de agora: a caixa de mensagem, aberta sobre ela.
mensagem_aberta() {
    local janelas
    janelas=$(janelas_do_jogo)
    MOTIVO="janelas visíveis: ${janelas:-nenhuma}"
    MENSAGEM=$(grep -vx "$JANELA" <<<"$janelas" | head -1)
    [ -n "$MENSAGEM" ]
}

# Enter na caixa de mensagem, sem dar o foco de fora: sem gerenciador de janelas, ela mesma o toma.
mensagem_tem_o_teclado() {
    MOTIVO="o foco do X está em $(xdotool getwindowfocus 2>/dev/null), e não na mensagem $MENSAGEM"
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$MENSAGEM" ]
}
responder_mensagem() {
    JANELA=$MENSAGEM
    aguardar 5 "a mensagem tomar o teclado" mensagem_tem_o_teclado
    xdotool key --delay 40 Return
}

# A mensagem de falha do arquivo de nomes aparece em vez do jogo, e o Enter encerra com 1.
nomes_hostis() {
    local caso=$1
    diga "Nomes.dat como $caso"
    abrir_jogo
    teclar Return
    aguardar 15 "a mensagem sobre Nomes.dat ($caso)" mensagem_aberta
    fotografar
    guardar_foto "mensagem-$caso"
    responder_mensagem
    aguardar 10 "o jogo sair depois da mensagem" jogo_terminou
    conferir "o jogo saiu com $SAIDA, e não 1" [ "$SAIDA" -eq 1 ]
    grep -q 'Nomes.dat' "$PASTA/jogo.log" && falhar "o jogo escreveu sobre Nomes.dat na saída: $(cat "$PASTA/jogo.log")"
    return 0
}

gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
mkfifo "$PASTA_DO_JOGO/Nomes.dat"
nomes_hostis fifo
conferir "o FIFO deixou de ser FIFO" [ -p "$PASTA_DO_JOGO/Nomes.dat" ]

rm "$PASTA_DO_JOGO/Nomes.dat"
ln -s /dev/zero "$PASTA_DO_JOGO/Nomes.dat"
nomes_hostis link_para_dev_zero
conferir "o link para /dev/zero foi trocado" [ "$(readlink "$PASTA_DO_JOGO/Nomes.dat")" = /dev/zero ]
conferir "ficou um temporário na pasta: $(ls "$PASTA_DO_JOGO")" [ "$(ls "$PASTA_DO_JOGO" | sort | tr '\n' ' ')" = "Nomes.dat Zelvo zelvo " ]

# Arquivo de palavras como FIFO: Jogar avisa e o jogo segue aberto, com os nomes gravados.
rm "$PASTA_DO_JOGO/Nomes.dat" "$PASTA_DO_JOGO/Zelvo"
mkfifo "$PASTA_DO_JOGO/Zelvo"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"
abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
jogo=$JANELA
teclar alt+j
aguardar 15 "o aviso sobre o arquivo de palavras" mensagem_aberta
fotografar
guardar_foto aviso-palavras-fifo
responder_mensagem
aguardar 10 "o aviso fechar e só a janela do jogo ficar" eval '[ "$(janelas_do_jogo)" = "$jogo" ]'
conferir "o jogo fechou depois do aviso" jogo_rodando
# Sem gerenciador ninguém devolve o teclado: a janela do jogo o toma, e o Alt+J vale sem clique nem
# foco dado de fora (xdotool key, não teclar, que daria o foco antes).
tem_o_teclado() { MOTIVO="o foco do X está em $(xdotool getwindowfocus 2>/dev/null)"; [ "$(xdotool getwindowfocus 2>/dev/null)" = "$jogo" ]; }
aguardar 5 "a janela do jogo tomar o teclado de volta" tem_o_teclado
JANELA=$jogo
xdotool key --delay 40 alt+j
aguardar 15 "o Alt+J, sem clique, abrir o aviso de novo" mensagem_aberta
responder_mensagem
aguardar 10 "o segundo aviso fechar" eval '[ "$(janelas_do_jogo)" = "$jogo" ]'
JANELA=$jogo
conferir "o FIFO de palavras deixou de ser FIFO" [ -p "$PASTA_DO_JOGO/Zelvo" ]
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana"
fechar_jogo
