# Ver e mexer como um usuário: achar a janela, clicar e teclar pelo xdotool, fotografar a tela e ler pixels.
# Coordenadas são da área cliente da janela do jogo; a origem vem do xwininfo a cada foto e a cada clique.

JANELA=""
ORIGEM_X=0
ORIGEM_Y=0
LARGURA=0
ALTURA=0
FOTO=""
MOTIVO=""

janelas_do_jogo() { xdotool search --onlyvisible --name '^Zelvo 3\.0' 2>/dev/null || true; }

# Posição e tamanho da área cliente (com gerenciador de janelas, a moldura fica de fora).
medir_janela() {
    local info
    info=$(xwininfo -id "$JANELA" 2>/dev/null) || return 1
    ORIGEM_X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    ORIGEM_Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    LARGURA=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    ALTURA=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

uma_janela_nova() {
    local janelas
    janelas=$(janelas_do_jogo)
    MOTIVO="janelas visíveis: ${janelas:-nenhuma}"
    [ -n "$janelas" ] && [ "$(wc -l <<<"$janelas")" -eq 1 ] && [ "$janelas" != "$JANELA" ] || return 1
    JANELA=$janelas
}

# Espera que a única janela visível do jogo seja outra que a de agora (a abertura, depois a do jogo).
esperar_janela_nova() {
    aguardar 15 "${1:-a janela do jogo} aparecer" uma_janela_nova
    aguardar 5 "a janela $JANELA com tamanho" medir_janela
}

# O import toca o bipe do X a cada foto, a não ser com -silent; o teste do bipe conta os do jogo.
fotografar() {
    medir_janela || true
    import -silent -window root -depth 8 "$PASTA/tela-nova.png"
    mv "$PASTA/tela-nova.png" "$PASTA/tela.png"
    FOTO="$PASTA/tela.png"
}

# Guarda a foto de agora com um nome, para o relatório de uma falha ou para a documentação.
guardar_foto() { cp "$FOTO" "$PASTA/$1.png"; }

# Foto nova e então o predicado; serve de passo para aguardar.
na_tela() {
    fotografar
    "$@"
}

# Confere na foto de agora; falha com o motivo que o predicado deixou.
conferir() {
    local descricao=$1
    shift
    MOTIVO=""
    "$@" || falhar "$descricao${MOTIVO:+: $MOTIVO}"
}

# Espera até a tela mostrar o que o predicado procura.
esperar_ver() {
    local segundos=$1 descricao=$2
    shift 2
    aguardar "$segundos" "$descricao" na_tela "$@"
}

recortar() {
    local x=$1 y=$2 largura=$3 altura=$4 saida=$5
    convert "$FOTO" -crop "${largura}x${altura}+$((ORIGEM_X + x))+$((ORIGEM_Y + y))" +repage "$saida"
}

cor_em() {
    local p="p{$((ORIGEM_X + $1)),$((ORIGEM_Y + $2))}"
    convert "$FOTO" -format "%[fx:int(255*$p.r+0.5)],%[fx:int(255*$p.g+0.5)],%[fx:int(255*$p.b+0.5)]" info:
}

# pixel_e X Y R,G,B
pixel_e() {
    local cor
    cor=$(cor_em "$1" "$2")
    MOTIVO="o pixel ($1,$2) está ($cor), esperava ($3)"
    [ "$cor" = "$3" ]
}

pixel_nao_e() {
    local cor
    cor=$(cor_em "$1" "$2")
    MOTIVO="o pixel ($1,$2) ainda está ($cor)"
    [ "$cor" != "$3" ]
}

# figuras_iguais FOTO FIGURA: as duas, pixel a pixel, iguais.
figuras_iguais() {
    local diferentes
    diferentes=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    MOTIVO="$diferentes pixels diferem entre a tela ($1) e $2"
    [ "$diferentes" = 0 ]
}

# regiao_igual NOME X Y LARGURA ALTURA FIGURA: a região da tela é, pixel a pixel, a figura esperada.
regiao_igual() {
    recortar "$2" "$3" "$4" "$5" "$PASTA/recorte-$1.png"
    figuras_iguais "$PASTA/recorte-$1.png" "$6"
}

regiao_diferente() {
    regiao_igual "$@" && { MOTIVO="a região ($2,$3) ${4}x$5 ainda é igual a $6"; return 1; }
    return 0
}

# Quantos pixels da região têm exatamente a cor R,G,B.
contar_cor() {
    local x=$1 y=$2 largura=$3 altura=$4 r g b recorte="$PASTA/recorte-contagem.png"
    IFS=, read -r r g b <<<"$5"
    recortar "$x" "$y" "$largura" "$altura" "$recorte"
    convert "$recorte" -fx "abs(r-$r/255)<0.002 && abs(g-$g/255)<0.002 && abs(b-$b/255)<0.002" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# ha_cor X Y LARGURA ALTURA R,G,B MÍNIMO: ao menos MÍNIMO pixels da cor na região.
ha_cor() {
    local n
    n=$(contar_cor "$1" "$2" "$3" "$4" "$5")
    MOTIVO="só $n pixels ($5) na região ($1,$2) ${3}x$4, esperava ao menos $6"
    [ "$n" -ge "$6" ]
}

# toda_da_cor X Y LARGURA ALTURA R,G,B
toda_da_cor() {
    local n
    n=$(contar_cor "$1" "$2" "$3" "$4" "$5")
    MOTIVO="$n de $(($3 * $4)) pixels da região ($1,$2) ${3}x$4 são ($5)"
    [ "$n" -eq $(($3 * $4)) ]
}

# Foco de teclado como o de um usuário: as teclas vão sem --window, senão o Qt não dispara atalhos.
focar() { timeout 5 xdotool windowfocus --sync "$JANELA" || falhar "não consegui dar o foco à janela $JANELA"; }

teclar() {
    focar
    xdotool key --delay 40 "$@"
}

digitar() {
    focar
    xdotool type --delay 40 "$1"
}

# clicar X Y [BOTÃO]: o botão 1 (esquerdo) se não for dado; o 2 é o do meio, que cola a seleção do X.
clicar() {
    medir_janela
    focar
    xdotool mousemove --sync $((ORIGEM_X + $1)) $((ORIGEM_Y + $2)) click "${3:-1}"
}

clicar_duas_vezes() {
    medir_janela
    focar
    xdotool mousemove --sync $((ORIGEM_X + $1)) $((ORIGEM_Y + $2)) click --repeat 2 --delay 80 1
}

# cursor_sobre X Y FIGURA ESCALA: com o mouse em (X,Y) da janela, o servidor mostra a figura de assets/
# ampliada pela escala, cada pixel num quadrado, com o ponto ativo dela ampliado junto.
cursor_sobre() {
    local x=$1 y=$2 figura=$3 escala=$4 medida ponto esperada
    medir_janela
    xdotool mousemove --sync $((ORIGEM_X + x)) $((ORIGEM_Y + y))
    medida=$(python3 "$E2E/cursor_do_x.py" "$PASTA/cursor.pam") || { MOTIVO="não li o cursor do X"; return 1; }
    ponto=$(identify -format '%[PontoAtivo]' "$FIGURAS/$figura.png")
    esperada="$(($(identify -format %w "$FIGURAS/$figura.png") * escala)) $(($(identify -format %h "$FIGURAS/$figura.png") * escala))"
    esperada+=" $((${ponto%,*} * escala)) $((${ponto#*,} * escala))"
    MOTIVO="sobre ($x,$y) o cursor é \"$medida\" (largura, altura, ponto ativo), esperava \"$esperada\" de $figura"
    [ "$medida" = "$esperada" ] || return 1
    # O X entrega o cursor pré-multiplicado: os dois vão sobre preto para comparar.
    convert "$PASTA/cursor.pam" -background black -alpha remove "$PASTA/cursor.png"
    convert "$FIGURAS/$figura.png" -filter point -scale "$((100 * escala))%" -background black -alpha remove \
        "$PASTA/cursor-esperado.png"
    figuras_iguais "$PASTA/cursor.png" "$PASTA/cursor-esperado.png"
}

# Do gerenciador de janelas: os estados da janela dada, as ações que ele permite na do jogo, e se uma
# lista (tem FUNÇÃO ÁTOMO [ARGUMENTOS]) traz o átomo.
estados() { xprop -id "$1" _NET_WM_STATE; }
acoes() { xprop -id "$JANELA" _NET_WM_ALLOWED_ACTIONS; }
tem() {
    MOTIVO="$1 não tem $2: $($1 "${@:3}")"
    "$1" "${@:3}" | grep -qw "$2"
}
nao_tem() {
    MOTIVO="$1 tem $2: $($1 "${@:3}")"
    ! "$1" "${@:3}" | grep -qw "$2"
}

# conferir_acoes_sem_maximizar GERENCIADOR: a janela do jogo se move, minimiza e fecha, e não se
# redimensiona nem maximiza.
conferir_acoes_sem_maximizar() {
    local acao
    for acao in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
        conferir "o $1 permite $acao" nao_tem acoes "$acao"
    done
    for acao in _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MOVE; do
        conferir "o $1 não permite $acao" tem acoes "$acao"
    done
}
