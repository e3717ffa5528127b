#!/usr/bin/env bash
# Velocidade 0 pelo teclado e a vez que se esgota: dez tiques de 1 s, e então o erro anima a cabeça.
# Roda com o openbox: a janela abre maximizada e a área cliente sai do xwininfo.
# Uso: tempo_esgotado.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste tempo_esgotado "$1" "$2"
iniciar_x 1280x1024
iniciar_openbox
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
diga "janela do jogo: área cliente em ($ORIGEM_X,$ORIGEM_Y), ${LARGURA}x$ALTURA"
conferir "a janela não abriu maximizada pelo openbox" [ "$LARGURA" -gt 1000 ]

# O slider começa em 3; o foco está na primeira caixa de nome, e cinco Tabs chegam ao slider (as quatro
# outras caixas de nome; botões e caixas desabilitados ficam de fora).
recortar "$VELOCIDADE_X" "$VELOCIDADE_Y" "$VELOCIDADE_L" "$VELOCIDADE_A" "$ESPERADO/slider-em-3.png"
teclar Tab Tab Tab Tab Tab Home
esperar_ver 5 "o slider sair do 3" regiao_diferente slider "$VELOCIDADE_X" "$VELOCIDADE_Y" "$VELOCIDADE_L" "$VELOCIDADE_A" "$ESPERADO/slider-em-3.png"

teclar alt+j
inicio=$(agora_ms)
esperar_ver 5 "a vez de Ana" eval 'marcador_em 0 && contagem_visivel'
conferir "a caixa do boneco aparece antes de um erro" forca_sob_o_marcador 0
# Dez tiques de 1 s e o primeiro quadro 600 ms depois: com o slider em 3 seriam mais de 40 s.
esperar_ver 16 "o erro por tempo esgotado desenhar na caixa do boneco" caixa_desenhada 0
decorrido=$(($(agora_ms) - inicio))
diga "o erro veio $decorrido ms depois do Jogar"
[ "$decorrido" -ge 9000 ] || falhar "o erro veio em $decorrido ms, antes dos dez tiques de 1 s"
esperar_ver 5 "a cabeça, estágio 1, na caixa da coluna 0" boneco_em 0 1
esperar_ver 5 "a vez de novo de Ana" contagem_visivel
