#!/usr/bin/env bash
# Com o teclado ABNT2, nada além de A–Z entra na caixa da palavra: nem o ã da tecla morta, nem a seleção do X
# colada pelo botão do meio, nem a área de transferência pelo Shift+Insert. Digitada depois, CASA acerta:
# qualquer caractere a mais na caixa a faria errar. Na faixa de letras, a tecla morta também não escolhe nada.
# Uso: entrada.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste entrada "$1" "$2"
for ferramenta in setxkbmap xsel; do
    command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
done
iniciar_x 1280x1024
setxkbmap br
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"

# xsel fica servindo a seleção até a faxina.
servir_selecao() {
    printf '%s' "$2" | xsel --nodetach "$1" --input &
    PROCESSOS+=($!)
}

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
# Na caixa do nome, que aceita acentos, a tecla morta compõe o ã: prova de que ela compõe nesta tela.
teclar End dead_tilde a
guardar_continuar_desabilitado
teclar alt+j
esperar_ver 5 "a vez de Ana" eval 'marcador_em 0 && contagem_visivel'
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Anaã"

# Na faixa, o õ composto bipa como qualquer letra acentuada; o o sozinho seria um erro, e ficaria cinza.
teclar dead_tilde o a
esperar_ver 5 "os As revelados, e só o A cinza na faixa" eval 'palavra_mostra "-#-#" && faixa_com A'
abrir_entrada
servir_selecao --primary casa
servir_selecao --clipboard SÃ
teclar dead_tilde a
clicar $((CAIXA_DA_PALAVRA_X + 84)) $((CAIXA_DA_PALAVRA_Y + 9)) 2
teclar shift+Insert
digitar casa
teclar Return
esperar_ver 10 "a mensagem de acerto e o Continuar habilitado" eval 'mensagem_azul && continuar_habilitado'
