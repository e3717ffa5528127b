#!/usr/bin/env bash
# Sob o sway (um compositor wlroots, com a saída sem tela): uma partida inteira a dois só pelo teclado
# do compositor (o wtype, pelo protocolo de teclado virtual, como teclas de verdade, atalhos com Alt
# inclusive), fotos da saída pelo grim comparadas pixel a pixel com as figuras, e o estado das janelas lido
# da árvore do sway: a abertura em tela cheia, sem título; a do jogo ladrilhada na saída inteira, no tamanho
# que o sway der, e desenhada só dentro da janela também solta do ladrilho e redimensionada; fechada pelo
# sway, o processo sai logo. O sway não roda como root: como root, o teste roda o sway e o jogo como um
# usuário comum, criado se faltar.
# Uso: sway.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste sway "$1" "$2"
exigir_ferramentas sway swaymsg wtype grim jq setpriv qt6-wayland

preparar_usuario_comum
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
chown -R "$USUARIO_COMUM": "$PASTA_DO_JOGO"

cat >"$PASTA/sway.conf" <<'FIM'
output HEADLESS-1 mode 1280x1024
xwayland disable
FIM
XDG_DO_USUARIO="$PASTA/xdg-usuario"
mkdir -m 700 "$XDG_DO_USUARIO"
chown "$USUARIO_COMUM": "$XDG_DO_USUARIO"
WAYLAND_DO_SWAY=""
SWAYSOCK_DO_SWAY=""
# Um ambiente limpo, só com o que o sway e os clientes dele leem. Um comando simples, e não uma função,
# vai ao fundo: o número do processo é o do programa, que recebe o sinal de fim ele mesmo.
no_sway_prefixo() {
    NO_SWAY=("${COMO_USUARIO_COMUM[@]}" env -i QT_ENABLE_HIGHDPI_SCALING=0 PATH=/usr/local/bin:/usr/bin:/bin
        HOME="$PASTA/jogo"
        XDG_RUNTIME_DIR="$XDG_DO_USUARIO" ${WAYLAND_DO_SWAY:+WAYLAND_DISPLAY="$WAYLAND_DO_SWAY"}
        ${SWAYSOCK_DO_SWAY:+SWAYSOCK="$SWAYSOCK_DO_SWAY"})
}
no_sway() {
    no_sway_prefixo
    "${NO_SWAY[@]}" "$@"
}
no_sway_prefixo
"${NO_SWAY[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway --config "$PASTA/sway.conf" >"$PASTA/sway.log" 2>&1 &
PROCESSOS+=($!)
sway_no_ar() {
    MOTIVO="nem soquete do Wayland nem do sway em $XDG_DO_USUARIO (registro em $PASTA/sway.log)"
    WAYLAND_DO_SWAY=$(find "$XDG_DO_USUARIO" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -1)
    SWAYSOCK_DO_SWAY=$(find "$XDG_DO_USUARIO" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -1)
    [ -n "$WAYLAND_DO_SWAY" ] && [ -n "$SWAYSOCK_DO_SWAY" ] && no_sway swaymsg -t get_outputs >/dev/null 2>&1
}
aguardar 30 "o sway abrir a saída" sway_no_ar
diga "sway no ar em $WAYLAND_DO_SWAY"

# A janela visível do jogo na árvore do sway, numa linha: modo de tela cheia, flutuante ou ladrilhada,
# retângulo do nó, da barra de título e da área cliente dentro do nó.
JANELA_NO_SWAY=""
janela_no_sway() {
    local visiveis
    visiveis=$(no_sway swaymsg -t get_tree | jq -c '.. | objects | select(.app_id? == "zelvo" and .visible)
        | {fullscreen_mode, type, rect, deco_rect, window_rect}')
    MOTIVO="janelas visíveis do jogo no sway: ${visiveis:-nenhuma}"
    [ -n "$visiveis" ] && [ "$(wc -l <<<"$visiveis")" -eq 1 ] || return 1
    JANELA_NO_SWAY=$visiveis
}
campo_da_janela() { jq -r "$1" <<<"$JANELA_NO_SWAY"; }

# As funções de tela.sh medem a área cliente pelo X; aqui, pela árvore do sway.
medir_janela() {
    janela_no_sway || return 1
    ORIGEM_X=$(campo_da_janela '.rect.x + .window_rect.x')
    ORIGEM_Y=$(campo_da_janela '.rect.y + .window_rect.y')
    LARGURA=$(campo_da_janela '.window_rect.width')
    ALTURA=$(campo_da_janela '.window_rect.height')
}
fotografar() {
    medir_janela || true
    no_sway grim -t ppm - >"$PASTA/tela-nova.ppm"
    mv "$PASTA/tela-nova.ppm" "$PASTA/tela.ppm"
    FOTO="$PASTA/tela.ppm"
}
# Um teclado virtual novo a cada chamada: a espera do começo deixa o jogo receber o mapa de teclas dele
# antes da primeira tecla, que sem ela se perdia. Nomes de tecla como os do xdotool (z, Return, alt+d).
teclar() {
    local tecla argumentos=(-s 400)
    for tecla in "$@"; do
        case $tecla in
        alt+*) argumentos+=(-M alt -k "${tecla#alt+}" -m alt) ;;
        *) argumentos+=(-k "$tecla") ;;
        esac
    done
    no_sway wtype "${argumentos[@]}"
}
digitar() { no_sway wtype -s 400 -d 40 -- "$1"; }

# O rastro do cliente Wayland (WAYLAND_DEBUG) vai à parte: nele se leem os tamanhos pedidos ao sway.
no_sway_prefixo
"${NO_SWAY[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$PASTA_DO_JOGO/zelvo" >"$PASTA/jogo.log" 2>"$PASTA/rastro.log" &
PID_DO_JOGO=$!
PROCESSOS+=("$PID_DO_JOGO")

abertura_em_tela_cheia() {
    medir_janela || return 1
    MOTIVO="a abertura no sway: $JANELA_NO_SWAY"
    [ "$(campo_da_janela '.fullscreen_mode')" = 1 ] && [ "$(campo_da_janela '.deco_rect.height')" = 0 ] &&
        [ "$ORIGEM_X,$ORIGEM_Y,$LARGURA,$ALTURA" = "0,0,1280,1024" ]
}
aguardar 20 "a abertura em tela cheia na árvore do sway" abertura_em_tela_cheia
esperar_ver 10 "a abertura azul-marinho de canto a canto, com o título e o OK" eval \
    'toda_da_cor 0 0 1280 4 "$MARINHO" && pixel_e 1279 1023 "$MARINHO" && ha_cor 160 8 320 200 0,0,0 200 &&
        ha_cor 264 400 65 25 0,0,0 10'
guardar_foto abertura

teclar Return
# Ladrilhada (nem flutuante nem em tela cheia), com a barra de título do sway em cima, a área cliente na
# largura da saída menos as bordas, e o jogo preso a esse tamanho.
jogo_ladrilhado() {
    medir_janela || return 1
    MOTIVO="a janela do jogo no sway: $JANELA_NO_SWAY"
    [ "$(campo_da_janela '.fullscreen_mode')" = 0 ] && [ "$(campo_da_janela '.type')" = con ] &&
        [ "$(campo_da_janela '.deco_rect.height')" -gt 0 ] && [ "$(campo_da_janela '.rect.width')" = 1280 ] &&
        [ "$(campo_da_janela '.rect.y + .rect.height')" = 1024 ]
}
aguardar 20 "a janela do jogo ladrilhada na árvore do sway" jogo_ladrilhado
# A resposta do jogo a cada configuração: a geometria que ele desenha, a última do rastro.
geometria_desenhada() { grep -o 'set_window_geometry(0, 0, [0-9]*, [0-9]*)' "$PASTA/rastro.log" | tail -1; }
no_tamanho_do_sway() {
    medir_janela || return 1
    MOTIVO="o sway deu $LARGURA × $ALTURA, e o jogo desenha $(geometria_desenhada)"
    [ "$(geometria_desenhada)" = "set_window_geometry(0, 0, $LARGURA, $ALTURA)" ]
}
aguardar 10 "o jogo no tamanho que o sway deu" no_tamanho_do_sway
diga "janela do jogo em ($ORIGEM_X,$ORIGEM_Y), $LARGURA × $ALTURA"
esperar_ver 10 "as cinco forcas" eval 'for i in 0 1 2 3 4; do forca_em "$i" || exit 1; done'

# O foco começa na caixa do primeiro nome; Tab passa à segunda.
digitar Ana
teclar Tab
digitar Bia
teclar alt+j
esperar_ver 10 "o começo: faixa preta, palavra ----, colunas 2 a 4 vazias" \
    eval 'jogar_escondido && faixa_com "" && palavra_mostra "----" && coluna_vazia 2 && coluna_vazia 3 && coluna_vazia 4'
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana" "Bia" "" "" ""
esperar_ver 10 "o marcador sobre Ana ou Bia" eval "jogador_da_vez >/dev/null"
a=$(jogador_da_vez)
b=$((1 - a))
diga "começa a coluna $a; a outra é a $b"

# Primeira palavra: um erro de Ana, o A de Bia pela tecla, e o resto como no teste da partida no X.
errar "$a" 1 z
esperar_vez "$b"
teclar a
esperar_ver 5 "-A-A depois do A" eval 'palavra_mostra "-#-#" && faixa_com ZA'
resto_da_primeira_palavra "$a" "$b"
da_segunda_palavra_a_coroa "$a" "$b"
guardar_foto fim-da-partida
conferir "a janela do jogo mudou no sway durante a partida" jogo_ladrilhado
# Solta do ladrilho (o Mod+Shift+Space), e depois redimensionada por um comando do sway: nos dois casos o
# sway impõe o tamanho, e o jogo desenha nele, sem passar da moldura.
fora_da_janela_e_fundo() {
    no_tamanho_do_sway || return 1
    fotografar
    # Além do canto de baixo, à direita, da janela solta: o fundo do sway, que o jogo cobria.
    local x=$((ORIGEM_X + LARGURA + 10)) y=$((ORIGEM_Y + ALTURA + 10))
    MOTIVO="fora da janela, em ($x,$y), a tela tem a cor do fundo do jogo ($FUNDO)"
    [ "$(ORIGEM_X=0 ORIGEM_Y=0 cor_em "$x" "$y")" != "$FUNDO" ]
}
FUNDO=$(cor_em $((LARGURA - 1)) $((ALTURA - 1)))
no_sway swaymsg '[app_id="zelvo"] floating toggle' >/dev/null
aguardar 10 "a janela solta do ladrilho, desenhada só dentro dela" eval 'fora_da_janela_e_fundo && [ "$(campo_da_janela .type)" = floating_con ]'
diga "solta: $LARGURA × $ALTURA em ($ORIGEM_X,$ORIGEM_Y)"
no_sway swaymsg '[app_id="zelvo"] resize set 700 500' >/dev/null
aguardar 10 "a janela de 700 × 500 do sway, desenhada só dentro dela" eval 'fora_da_janela_e_fundo && [ "$LARGURA" -lt 700 ]'
diga "redimensionada: $LARGURA × $ALTURA em ($ORIGEM_X,$ORIGEM_Y)"
esperar_ver 10 "o enforcado de Ana no canto da janela menor" enforcado_em "$a"
# Menor que o leiaute: o jogo recortado, ainda só dentro da janela.
no_sway swaymsg '[app_id="zelvo"] resize set 500 400' >/dev/null
aguardar 10 "a janela de 500 × 400 do sway, desenhada só dentro dela" eval 'fora_da_janela_e_fundo && [ "$LARGURA" -lt 500 ]'
diga "menor que o leiaute: $LARGURA × $ALTURA em ($ORIGEM_X,$ORIGEM_Y)"

# Fechada pelo sway (o kill pede ao jogo que feche a janela, como o Mod+Shift+Q): o processo sai logo.
janela_na_tela() { janela_no_sway; }
medir_saida "o kill do sway" no_sway swaymsg '[app_id="zelvo"] kill'
# No rastro, cada mensagem do Wayland é uma linha "[tempo] ..."; qualquer outra é um aviso do jogo ou do Qt.
avisos=$(grep -hv '^\[[0-9. ]*\] ' "$PASTA/rastro.log" "$PASTA/jogo.log" || true)
conferir "o jogo escreveu: $(head -5 <<<"$avisos")" [ -z "$avisos" ]
