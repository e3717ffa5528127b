#!/usr/bin/env bash
# Numa sessão GNOME: o mutter 43 sem tela, com o Xwayland ao lado e um barramento de sessão próprio, como
# usuário comum. Aberto com as variáveis que o GNOME dá (XDG_CURRENT_DESKTOP, WAYLAND_DISPLAY e DISPLAY), o
# jogo vai pelo Xwayland: a abertura sem borda, em tela cheia e fora da barra de tarefas; a do
# jogo com a moldura do mutter, sem maximizar nem redimensionar, ocupando a área útil; uma jogada pelo
# teclado (XTEST do Xwayland) e uma saída limpa. Depois, escolhido Wayland por quem abre, com teclas pela
# área de trabalho remota do mutter: a abertura em tela cheia, o jogo maximizado (e de volta a esse estado
# quando sai dele, no teste de dentro), os nomes digitados e o Alt+J (sem PipeWire aqui, o mutter não dá fotos da tela: os estados vêm do rastro do
# cliente e do teste de dentro, no mesmo mutter).
# Uso: gnome.sh PROGRAMA PASTA_DAS_FIGURAS TESTE_DE_DENTRO
. "$(dirname "$0")/comum.sh"
iniciar_teste gnome "$1" "$2"
TESTE_DE_DENTRO=$3
[ -x "$TESTE_DE_DENTRO" ] || falhar "o teste $TESTE_DE_DENTRO não existe: compile antes"
exigir_ferramentas mutter Xwayland dbus-run-session setpriv qt6-wayland
/usr/bin/python3 -c "import gi" 2>/dev/null || falhar "falta o python3-gi: rode ./testar, que instala os pacotes dos testes"

preparar_usuario_comum
preparar_pasta_do_jogo
cp "$TESTE_DE_DENTRO" "$PASTA_DO_JOGO/no_wayland"
cp "$E2E/teclado_do_mutter.py" "$PASTA_DO_JOGO/"
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""
SESSAO="$PASTA/sessao"
XDG_DO_USUARIO="$PASTA/xdg-usuario"
mkdir -m 700 "$SESSAO" "$XDG_DO_USUARIO"
chown -R "$USUARIO_COMUM": "$PASTA_DO_JOGO" "$SESSAO" "$XDG_DO_USUARIO"

# O mutter dentro de um barramento de sessão só dele; o número do processo e o endereço do barramento
# ficam na pasta da sessão.
"${COMO_USUARIO_COMUM[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$PASTA_DO_JOGO" XDG_RUNTIME_DIR="$XDG_DO_USUARIO" \
    dbus-run-session -- sh -c 'printf %s "$DBUS_SESSION_BUS_ADDRESS" >"$1/barramento.novo"
        mv "$1/barramento.novo" "$1/barramento"
        mutter --headless --wayland --virtual-monitor 1280x1024 >"$1/mutter.log" 2>&1 &
        echo $! >"$1/mutter.pid"
        wait' sh "$SESSAO" >"$PASTA/dbus.log" 2>&1 &
PID_DA_SESSAO=$!
PROCESSOS+=("$PID_DA_SESSAO")
PID_DO_MUTTER=""
XWAYLAND=""
mutter_no_ar() {
    MOTIVO="o mutter não abriu o Wayland e o Xwayland (registro em $SESSAO/mutter.log)"
    [ -s "$SESSAO/mutter.pid" ] && [ -s "$SESSAO/barramento" ] || return 1
    # O dbus-run-session morto por um sinal deixa o barramento no ar: os dois vão na faxina, depois do mutter.
    if [ -z "$PID_DO_MUTTER" ]; then
        PID_DO_MUTTER=$(cat "$SESSAO/mutter.pid")
        PROCESSOS+=("$(pgrep -P "$PID_DA_SESSAO" -x dbus-daemon)" "$PID_DO_MUTTER")
    fi
    kill -0 "$PID_DO_MUTTER" 2>/dev/null || falhar "o mutter terminou sozinho: $(tail -5 "$SESSAO/mutter.log")"
    XWAYLAND=$(pgrep -P "$PID_DO_MUTTER" -x Xwayland | head -1)
    [ -n "$XWAYLAND" ] && [ -S "$XDG_DO_USUARIO/wayland-0" ]
}
aguardar 30 "o mutter no ar" mutter_no_ar
# A tela do Xwayland e a autorização dela, da linha de comando que o mutter lhe deu.
DISPLAY=$(tr '\0' '\n' <"/proc/$XWAYLAND/cmdline" | grep -m1 '^:[0-9]*$')
XAUTHORITY=$(tr '\0' '\n' <"/proc/$XWAYLAND/cmdline" | grep -A1 -x -- -auth | tail -1)
export DISPLAY XAUTHORITY
aguardar 30 "o Xwayland $DISPLAY aceitar um cliente" tela_aceita_cliente
diga "mutter no ar: Wayland wayland-0, Xwayland $DISPLAY"

# O ambiente de um programa aberto na sessão. Um comando simples vai ao fundo: o número do processo é o
# do programa, que recebe ele mesmo o sinal de fim.
NA_SESSAO=("${COMO_USUARIO_COMUM[@]}" env -i QT_ENABLE_HIGHDPI_SCALING=0 PATH=/usr/local/bin:/usr/bin:/bin
    HOME="$PASTA_DO_JOGO"
    XDG_RUNTIME_DIR="$XDG_DO_USUARIO" DBUS_SESSION_BUS_ADDRESS="$(cat "$SESSAO/barramento")"
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 DISPLAY="$DISPLAY"
    XAUTHORITY="$XAUTHORITY")

# O Xwayland sem raiz não entrega a imagem da raiz: a foto é da janela, com a origem no canto dela.
POSICAO=""
fotografar() {
    medir_janela || true
    POSICAO="$ORIGEM_X,$ORIGEM_Y,$LARGURA,$ALTURA"
    import -window "$JANELA" -depth 8 "$PASTA/tela-nova.png"
    mv "$PASTA/tela-nova.png" "$PASTA/tela.png"
    FOTO="$PASTA/tela.png"
    ORIGEM_X=0
    ORIGEM_Y=0
}
# tem_estados PROPRIEDADE [sem] ÁTOMO...: os átomos estão (ou, com "sem", nenhum está) na propriedade da janela.
tem_estados() {
    local valor estado achado querido=0
    valor=$(xprop -id "$JANELA" "$1")
    shift
    [ "$1" != sem ] || { querido=1; shift; }
    MOTIVO="a janela tem $valor"
    for estado in "$@"; do
        if grep -q "\b$estado\b" <<<"$valor"; then achado=0; else achado=1; fi
        [ "$achado" -eq "$querido" ] || return 1
    done
}

# Sem QT_QPA_PLATFORM, como abre o menu do GNOME: a janela aparece no X, e não como cliente Wayland.
"${NA_SESSAO[@]}" "$PASTA_DO_JOGO/zelvo" >"$PASTA/jogo.log" 2>&1 &
PID_DO_JOGO=$!
PROCESSOS+=("$PID_DO_JOGO")
esperar_janela_nova "a abertura no Xwayland"
esperar_ver 10 "a abertura azul-marinho de canto a canto, com o título e o OK" eval \
    'toda_da_cor 0 0 1280 4 "$MARINHO" && pixel_e 1279 1023 "$MARINHO" && ha_cor 160 8 320 200 0,0,0 200 &&
        ha_cor 264 400 65 25 0,0,0 10'
conferir "a abertura não cobre a tela inteira" [ "$POSICAO" = "0,0,1280,1024" ]
conferir "a abertura na barra de tarefas ou fora da tela cheia" tem_estados _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR \
    _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_FULLSCREEN
conferir "a abertura com moldura do mutter" eval '! xprop -id "$JANELA" _NET_FRAME_EXTENTS | grep -q "= [0-9]*, [0-9]*, [1-9]"'
guardar_foto abertura

teclar Return
esperar_janela_nova
esperar_ver 10 "as cinco forcas" eval 'for i in 0 1 2 3 4; do forca_em "$i" || exit 1; done'
# A barra de título do mutter em cima, a área cliente dali até o pé da tela, na largura toda.
topo=$(xprop -id "$JANELA" _NET_FRAME_EXTENTS | awk -F'[=,]' '{print $4 + 0}')
conferir "a janela do jogo sem a barra de título do mutter" [ "$topo" -gt 0 ]
na_area_util() {
    medir_janela
    MOTIVO="a área cliente está em $ORIGEM_X,$ORIGEM_Y, $LARGURA × $ALTURA"
    [ "$ORIGEM_X,$ORIGEM_Y,$LARGURA,$ALTURA" = "0,$topo,1280,$((1024 - topo))" ]
}
aguardar 10 "a janela do jogo ocupando a área útil" na_area_util
POSICAO="$ORIGEM_X,$ORIGEM_Y,$LARGURA,$ALTURA"
conferir "o mutter deixa maximizar ou redimensionar o jogo" tem_estados _NET_WM_ALLOWED_ACTIONS sem \
    _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_FULLSCREEN
conferir "o mutter não deixa minimizar, mover ou fechar o jogo" tem_estados _NET_WM_ALLOWED_ACTIONS \
    _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_MOVE _NET_WM_ACTION_CLOSE
diga "janela do jogo em $POSICAO, título de $topo linhas"

teclar alt+j
esperar_vez 0
errar 0 1 z
guardar_foto depois-do-z

encerrar_pelo_sinal
conferir "o jogo escreveu: $(head -5 "$PASTA/jogo.log")" [ ! -s "$PASTA/jogo.log" ]

diga "escolhido Wayland por quem abre: teclas pela área de trabalho remota do mutter"
rm -f "$PASTA_DO_JOGO/Nomes.dat"
teclas_no_mutter() { "${NA_SESSAO[@]}" /usr/bin/python3 "$PASTA_DO_JOGO/teclado_do_mutter.py" "$@"; }
"${NA_SESSAO[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$PASTA_DO_JOGO/zelvo" >"$PASTA/jogo.log" \
    2>"$PASTA/rastro.log" &
PID_DO_JOGO=$!
PROCESSOS+=("$PID_DO_JOGO")
no_rastro() {
    MOTIVO="falta no rastro do cliente: $1"
    grep -q "$1" "$PASTA/rastro.log"
}
aguardar 20 "a abertura em tela cheia, configurada em 1280 × 1024" eval \
    'no_rastro "xdg_toplevel@[0-9]*\.set_fullscreen(wl_output@" && no_rastro "xdg_toplevel@[0-9]*\.configure(1280, 1024,"'
teclas_no_mutter tecla:Return
# A janela do jogo, a que pediu para ser maximizada, configurada pelo mutter na largura da saída.
maximizada_pelo_mutter() {
    local janela
    janela=$(grep -o 'xdg_toplevel@[0-9]*\.set_maximized()' "$PASTA/rastro.log" | head -1 | cut -d. -f1)
    MOTIVO="nenhuma configuração de 1280 de largura para a janela que pediu para ser maximizada (${janela:-nenhuma})"
    [ -n "$janela" ] && grep -q "$janela\.configure(1280, [0-9]*, array" "$PASTA/rastro.log"
}
aguardar 20 "a janela do jogo maximizada" maximizada_pelo_mutter
teclas_no_mutter Ana tecla:Tab Bia alt+j
aguardar 10 "os nomes digitados gravados pelo Jogar" eval '[ -s "$PASTA_DO_JOGO/Nomes.dat" ]'
conferir_nomes_gravados "$PASTA_DO_JOGO/Nomes.dat" "Ana" "Bia" "" "" ""
encerrar_pelo_sinal
avisos=$(grep -hv '^\[[0-9. ]*\] ' "$PASTA/rastro.log" "$PASTA/jogo.log" || true)
conferir "o jogo escreveu: $(head -5 <<<"$avisos")" [ -z "$avisos" ]

diga "o teste de dentro no mesmo mutter"
"${NA_SESSAO[@]}" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$PASTA_DO_JOGO/no_wayland" >"$PASTA/dentro.log" 2>&1 ||
    falhar "o teste de dentro falhou (saída em $PASTA/dentro.log): $(grep -m3 -A3 Failure "$PASTA/dentro.log")"
conferir "avisos no teste de dentro" eval '! grep -v "^Note: Google Test filter\|^ *$" "$PASTA/dentro.log" | grep -qiE "warn|qt\.|erro"'
