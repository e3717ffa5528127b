#!/usr/bin/env bash
# Num desktop com gerenciador (openbox) e barra de tarefas (tint2): a abertura em tela cheia, por cima da barra
# e fora dela, e a janela do jogo com moldura fixa, sem maximizar nem redimensionar, ocupando a área útil com o
# leiaute no canto.
# Uso: moldura.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste moldura "$1" "$2"
iniciar_x 1280x1024
iniciar_openbox
iniciar_tint2
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"

# A barra, as 30 linhas de baixo da tela, em coordenadas da raiz.
fotografar_barra() {
    import -silent -window root -depth 8 "$PASTA/raiz.png"
    convert "$PASTA/raiz.png" -crop 1280x30+0+994 +repage "$PASTA/$1.png"
}
barra_igual() {
    fotografar_barra barra-agora
    figuras_iguais "$PASTA/barra-agora.png" "$PASTA/$1.png"
}
barra_diferente() {
    barra_igual "$1" && { MOTIVO="a barra continua igual a $1.png"; return 1; }
    return 0
}


fotografar_barra barra-vazia

abrir_jogo
abertura=$JANELA
# A abertura fora da barra ainda recebe o teclado: Enter, Espaço e Alt+O valem sem um clique antes.
tem_o_teclado() { MOTIVO="o foco está em $(xdotool getwindowfocus 2>/dev/null)"; [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
aguardar 5 "a abertura receber o teclado sozinha" tem_o_teclado "$abertura"
conferir "a abertura não é gerenciada pelo openbox" eval 'xprop -root _NET_CLIENT_LIST | grep -qi "$(printf "0x%x" "$abertura")"'
for estado in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_FULLSCREEN; do
    conferir "a abertura sem $estado" tem estados "$estado" "$abertura"
done
# Em tela cheia, por cima da barra: azul-marinho até a última linha da tela, onde a barra estava.
cobre_a_barra() {
    MOTIVO="a abertura está em ($ORIGEM_X,$ORIGEM_Y), ${LARGURA}x$ALTURA"
    [ "$ORIGEM_X,$ORIGEM_Y,${LARGURA}x$ALTURA" = "0,0,1280x1024" ] && toda_da_cor 0 994 1280 30 "$MARINHO"
}
esperar_ver 5 "a abertura cobrindo a tela inteira, barra inclusive" cobre_a_barra
guardar_foto abertura-e-barra

teclar Return
esperar_janela_nova
esperar_ver 10 "as forcas no canto de cima da janela do jogo" eval 'forca_em 0 && forca_em 4'
aguardar 10 "o botão da janela do jogo na barra" barra_diferente barra-vazia
fotografar
guardar_foto jogo-e-barra

# Moldura: título com menu, minimizar e fechar; nem redimensionar (bit 1) nem maximizar (bit 4) nas funções
# Motif, nem a alça (bit 2) nem o botão de maximizar (bit 6) nas decorações.
read -r campos funcoes decoracoes < <(xprop -id "$JANELA" _MOTIF_WM_HINTS | awk -F'[=,]' '{print $2, $3, $4}')
diga "dicas Motif: campos $campos, funções $funcoes, decorações $decoracoes"
conferir "as dicas Motif não trazem funções e decorações" [ $((campos & 3)) -eq 3 ]
conferir "as funções Motif deixam redimensionar ou maximizar" [ $((funcoes & 0x13)) -eq 0 ]
conferir "as funções Motif não têm minimizar e fechar" [ $((funcoes & 0x28)) -eq $((0x28)) ]
conferir "as decorações Motif têm alça ou maximizar" [ $((decoracoes & 0x45)) -eq 0 ]
conferir_acoes_sem_maximizar openbox

# Maximizada: a moldura cobre a área útil inteira (a tela menos a barra).
read -r util_l util_a < <(xprop -root _NET_WORKAREA | awk -F'[=,]' '{print $4 + 0, $5 + 0}')
read -r m_esq m_dir m_cima m_baixo < <(xprop -id "$JANELA" _NET_FRAME_EXTENTS | awk -F'[=,]' '{print $2, $3, $4, $5}')
medir_janela
moldura="$((ORIGEM_X - m_esq)),$((ORIGEM_Y - m_cima)),$((LARGURA + m_esq + m_dir))x$((ALTURA + m_cima + m_baixo))"
conferir "a moldura ($moldura) não cobre a área útil ${util_l}x$util_a" [ "$moldura" = "0,0,${util_l}x$util_a" ]
tamanho="${LARGURA}x$ALTURA"
diga "janela do jogo: área cliente em ($ORIGEM_X,$ORIGEM_Y), $tamanho"
# Além do leiaute (638 × 460) só o fundo da janela, da cor do canto de fora do painel.
fundo=$(cor_em 800 20)
conferir "fora do leiaute não é só fundo" eval 'pixel_e $((LARGURA - 1)) $((ALTURA - 1)) "$fundo" && pixel_e 700 600 "$fundo" && pixel_e 20 600 "$fundo"'

mesmo_tamanho() {
    medir_janela
    MOTIVO="a janela foi a ${LARGURA}x$ALTURA em ($ORIGEM_X,$ORIGEM_Y), era $tamanho"
    [ "${LARGURA}x$ALTURA" = "$tamanho" ] && [ "$ORIGEM_X,$ORIGEM_Y" = "$m_esq,$m_cima" ]
}
# Cada tentativa tem 2 s para fazer efeito; com o tamanho preso, nada muda.
diga "pedido de outro programa para mudar o tamanho"
xdotool windowsize "$JANELA" 700 500
sleep 2
conferir "o pedido de tamanho pegou" mesmo_tamanho
diga "arrasto com Alt e o botão direito, o redimensionar do openbox"
focar
xdotool mousemove --sync 1000 800 keydown alt mousedown 3 mousemove --sync 900 700 mousemove --sync 700 500 mouseup 3 keyup alt
sleep 2
conferir "o arrasto redimensionou a janela" mesmo_tamanho
diga "clique no lugar do botão de maximizar, que o openbox deixa inerte"
xdotool mousemove --sync $((util_l - 27)) 9 click 1
sleep 2
conferir "o botão de maximizar mudou a janela" mesmo_tamanho
jogo_rodando || falhar "o clique fechou o jogo em vez de cair no botão de maximizar"

diga "minimizar e voltar"
xdotool windowminimize --sync "$JANELA"
# O --sync espera o desmapeamento; o openbox, carregado, escreve o estado um pouco depois.
aguardar 5 "a janela minimizada ficar oculta (_NET_WM_STATE_HIDDEN)" tem estados _NET_WM_STATE_HIDDEN "$JANELA"
xdotool windowactivate --sync "$JANELA" 2>/dev/null
aguardar 5 "a janela voltar do minimizado" nao_tem estados _NET_WM_STATE_HIDDEN "$JANELA"
# O openbox anima a volta: a moldura passa por outros lugares até parar onde estava.
aguardar 5 "a janela voltar ao mesmo lugar e tamanho" mesmo_tamanho
esperar_ver 10 "as forcas de novo no lugar" eval 'forca_em 0 && forca_em 4'
