#!/usr/bin/env bash
# Num desktop Wayland (weston sem tela, com o renderizador de CPU, que não desenha moldura para os clientes:
# o Qt desenha a sua): o jogo abre como cliente Wayland, a abertura em tela cheia por cima do painel, o jogo
# roda uns segundos sem um aviso e fecha limpo ao pedido de fim.
# O weston não aceita entrada sintética: as teclas e cliques vão pelo Qt, às janelas Wayland de verdade,
# no teste de dentro (no_wayland); pelo teclado e mouse do usuário, só nos testes no X.
# Uso: wayland.sh PROGRAMA PASTA_DAS_FIGURAS TESTE_DE_DENTRO
. "$(dirname "$0")/comum.sh"
iniciar_teste wayland "$1" "$2"
TESTE_DE_DENTRO=$3
[ -x "$TESTE_DE_DENTRO" ] || falhar "o teste $TESTE_DE_DENTRO não existe: compile antes"
exigir_ferramentas weston weston-screenshooter qt6-wayland
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"

export XDG_RUNTIME_DIR="$PASTA/xdg"
export WAYLAND_DISPLAY=zelvo-e2e
unset DISPLAY
# --debug libera a captura de tela.
weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --log="$PASTA/weston.log" >/dev/null 2>&1 &
PROCESSOS+=($!)
aguardar 15 "o weston abrir o soquete" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

# O rastro do próprio cliente Wayland (WAYLAND_DEBUG) vai para a saída de erros, uma linha "[tempo] ..."
# por mensagem; qualquer outra linha ali é um aviso do jogo ou do Qt.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$PASTA_DO_JOGO/zelvo" >"$PASTA/jogo.log" 2>"$PASTA/rastro.log" &
PID_DO_JOGO=$!
PROCESSOS+=("$PID_DO_JOGO")

avisos() { grep -v '^\[[0-9. ]*\] ' "$PASTA/rastro.log" "$PASTA/jogo.log" || true; }
sem_avisos() {
    MOTIVO="o jogo escreveu: $(avisos | head -5)"
    [ -z "$(avisos)" ]
}
# Mapeada: o título pedido, uma configuração do compositor do tamanho da saída inteira (tela cheia, e não
# maximizada) aceita, e um quadro desenhado e entregue à superfície.
abertura_mapeada() {
    local rastro="$PASTA/rastro.log"
    MOTIVO="faltam no rastro: título, pedido de tela cheia, configuração de 1024 × 768 ou quadro entregue"
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Zelvo 3\.0' "$rastro" &&
        grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(wl_output@' "$rastro" &&
        ! grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$rastro" &&
        grep -q 'xdg_toplevel@[0-9]*\.configure(1024, 768, array' "$rastro" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$rastro" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$rastro" &&
        grep -q 'wl_surface@[0-9]*\.commit()' "$rastro"
}
aguardar 20 "a abertura mapeada como janela Wayland" abertura_mapeada

# A tela como o compositor a compõe: a abertura azul-marinho de canto a canto, por cima do painel do
# desktop-shell (32 linhas no alto), sem moldura nenhuma.
capturar() {
    rm -f "$PASTA"/captura/wayland-screenshot-*.png
    mkdir -p "$PASTA/captura"
    (cd "$PASTA/captura" && weston-screenshooter >/dev/null 2>&1) || { MOTIVO="o weston-screenshooter falhou"; return 1; }
    FOTO=$(ls "$PASTA"/captura/wayland-screenshot-*.png 2>/dev/null | head -1)
    [ -n "$FOTO" ] || { MOTIVO="a captura não gravou foto"; return 1; }
    ORIGEM_X=0
    ORIGEM_Y=0
    toda_da_cor 0 0 1024 4 "$MARINHO" && pixel_e 0 767 "$MARINHO" && pixel_e 1023 767 "$MARINHO" &&
        pixel_e 900 300 "$MARINHO" && ha_cor 160 8 320 200 0,0,0 200 && ha_cor 264 400 65 25 0,0,0 10
}
aguardar 15 "a abertura cobrindo a tela do weston" capturar
cp "$FOTO" "$PASTA/abertura.png"
diga "abertura em tela cheia, de (0,0) a (1023,767)"

diga "jogo no ar; alguns segundos sem avisos"
sleep 3
jogo_rodando || falhar "o jogo terminou sozinho (saída em $PASTA/jogo.log)"
conferir "avisos com o jogo no ar" sem_avisos

encerrar_pelo_sinal
conferir "avisos ao fechar" sem_avisos

diga "as duas janelas e uma jogada pelo Qt, no mesmo weston"
# Este weston não tem assento (wl_seat) e anuncia entrada de texto: uma tecla que não veio de teclado
# nenhum derruba o método de entrada do Qt 6.4 (textInput() de um dispositivo nulo). Num desktop há
# sempre um assento; aqui o teste vai sem método de entrada.
QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$TESTE_DE_DENTRO" >"$PASTA/dentro.log" 2>&1 ||
    falhar "o teste de dentro falhou (saída em $PASTA/dentro.log): $(grep -m3 -A3 Failure "$PASTA/dentro.log")"
conferir "avisos no teste de dentro" eval '! grep -v "^\[\|^Note: Google Test filter\|^ *$" "$PASTA/dentro.log" | grep -qiE "warn|qt\.|erro"'
