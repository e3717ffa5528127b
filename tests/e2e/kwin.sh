#!/usr/bin/env bash
# Sob o kwin 5.27 do Plasma, sem painel (a raiz sem _NET_WORKAREA): no kwin_x11 sobre o Xvfb, em escala 1
# e 2, e no kwin_wayland sem tela com o Xwayland ao lado, a abertura em tela cheia e fora da barra, e a
# janela do jogo inteira na tela, vista pelo lado do gerenciador: a janela da moldura (a filha da raiz
# que contém a do jogo) cobre a área útil, o título de _NET_FRAME_EXTENTS fica dentro da tela, e as ações
# permitidas são minimizar e fechar, sem maximizar nem redimensionar. Umas jogadas pelo teclado; no X o
# botão de fechar da moldura fecha o jogo, e o processo sai logo. Depois, como cliente Wayland (escolhido
# por quem abre), o teste de dentro no mesmo kwin_wayland.
# O kwin_wayland do Debian traz a capacidade CAP_SYS_RESOURCE no arquivo, que um contêiner sem ela não deixa
# executar ("Operation not permitted"): o teste roda uma cópia, que não leva a capacidade (o kwin só a usa
# para subir o limite de arquivos abertos).
# Uso: kwin.sh PROGRAMA PASTA_DAS_FIGURAS TESTE_DE_DENTRO
. "$(dirname "$0")/comum.sh"
iniciar_teste kwin "$1" "$2"
TESTE_DE_DENTRO=$3
[ -x "$TESTE_DE_DENTRO" ] || falhar "o teste $TESTE_DE_DENTRO não existe: compile antes"
exigir_ferramentas kwin_x11 kwin_wayland dbus-daemon qt6-wayland
[ -n "$(find /usr/lib -path '*/org.kde.kdecoration2/*breeze*' -print -quit 2>/dev/null)" ] ||
    falhar "falta a moldura Breeze do kwin: rode ./testar, que instala o kwin-style-breeze"
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
# O kwin grava as suas configurações na casa de quem o roda.
export HOME="$PASTA/casa" XDG_RUNTIME_DIR="$PASTA/xdg"
mkdir -p "$HOME"
# Um barramento de sessão próprio, como numa sessão do Plasma; sem ele, o kwin abriria um pelo X que ficaria
# para trás.
dbus-daemon --session --nofork --print-address=3 3>"$PASTA/barramento" 2>"$PASTA/dbus.log" &
PROCESSOS+=($!)
aguardar 10 "o barramento de sessão" grep -q '^unix:' "$PASTA/barramento"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$PASTA/barramento")
export DBUS_SESSION_BUS_ADDRESS

# A tela, ou a área útil quando o gerenciador a anuncia: x y largura altura.
area_util() {
    if xprop -root _NET_WORKAREA 2>/dev/null | grep -q =; then
        xprop -root _NET_WORKAREA | awk -F'[=,]' '{print $2 + 0, $3 + 0, $4 + 0, $5 + 0}'
    else
        xwininfo -root | awk '/^ *Width:/ {l = $NF} /^ *Height:/ {a = $NF} END {print 0, 0, l, a}'
    fi
}

# A moldura como o gerenciador a pôs: MOLDURA (x,y,LxA) da filha da raiz que contém a janela do jogo, e
# as medidas de _NET_FRAME_EXTENTS somadas à área cliente (ESPERADA).
MOLDURA=""
ESPERADA=""
TOPO=0
medir_moldura() {
    local janela=$JANELA raiz pai l r t b info
    raiz=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while pai=$(xwininfo -tree -id "$janela" | awk '/Parent window id:/ {print $4}') && [ -n "$pai" ] &&
        [ $((pai)) -ne $((raiz)) ]; do
        janela=$pai
    done
    info=$(xwininfo -id "$janela")
    MOLDURA=$(awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /^ *Width:/ {l = $NF}
        /^ *Height:/ {a = $NF} END {print x "," y "," l "x" a}' <<<"$info")
    read -r l r t b < <(xprop -id "$JANELA" _NET_FRAME_EXTENTS | awk -F'[=,]' '{print $2 + 0, $3 + 0, $4 + 0, $5 + 0}')
    TOPO=$t
    medir_janela
    ESPERADA="$((ORIGEM_X - l)),$((ORIGEM_Y - t)),$((LARGURA + l + r))x$((ALTURA + t + b))"
}
# Dentro da área útil, cobrindo-a toda; numa escala E, a área cliente vai em passos de E pixels, e a moldura
# pode deixar até E − 1 linhas da área de fora, nunca passar dela.
moldura_na_area_util() {
    local e=${1:-1} x y l a mx my ml ma
    read -r x y l a < <(area_util)
    medir_moldura
    IFS=',x' read -r mx my ml ma <<<"$MOLDURA"
    MOTIVO="a moldura está em $MOLDURA (pelas medidas, $ESPERADA; título de $TOPO linhas), a área útil em $x,$y,${l}x$a"
    [ "$TOPO" -gt 0 ] && [ "$ESPERADA" = "$MOLDURA" ] && [ "$mx" -ge "$x" ] && [ "$my" -ge "$y" ] &&
        [ $((mx + ml)) -le $((x + l)) ] && [ $((my + ma)) -le $((y + a)) ] && [ $((l - ml)) -lt "$e" ] &&
        [ $((a - ma)) -lt "$e" ]
}

# A abertura: em tela cheia, fora da barra e do alternador, azul-marinho até o canto de baixo, com o OK
# (264,400) 65 × 25 na escala dada.
conferir_abertura() {
    local e=${1:-1} estado
    for estado in _NET_WM_STATE_FULLSCREEN _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        aguardar 5 "a abertura com $estado" tem estados "$estado" "$JANELA"
    done
    esperar_ver 10 "a abertura azul-marinho de canto a canto, com o OK" eval \
        'pixel_e 0 0 "$MARINHO" && pixel_e $((LARGURA - 1)) $((ALTURA - 1)) "$MARINHO" &&
            ha_cor $((264 * e)) $((400 * e)) $((65 * e)) $((25 * e)) 0,0,0 10'
    read -r _ _ l a < <(area_util)
    conferir "a abertura não cobre a tela" [ "$ORIGEM_X,$ORIGEM_Y,${LARGURA}x$ALTURA" = "0,0,${l}x$a" ]
}

# A janela do jogo, na escala dada: a moldura na área útil, título dentro da tela, minimizar e fechar sem
# maximizar.
conferir_janela_do_jogo() {
    aguardar 10 "a moldura do jogo ocupando a área útil" moldura_na_area_util "${1:-1}"
    conferir_acoes_sem_maximizar kwin
    diga "moldura em $MOLDURA, título de $TOPO linhas, área cliente em ($ORIGEM_X,$ORIGEM_Y) ${LARGURA}x$ALTURA"
}

# Uns lances: Ana joga, erra o Z e acerta o C.
jogar_uns_lances() {
    esperar_ver 10 "as forcas no canto de cima da janela do jogo" eval 'forca_em 0 && forca_em 4'
    teclar alt+j
    esperar_vez 0
    errar 0 1 z
    esperar_vez 0
    teclar c
    esperar_ver 5 "C--- depois do C" palavra_mostra "#---"
}

# Fecha pelo botão de fechar da moldura do Breeze, no canto direito do título, e mede quanto o processo
# ainda fica depois de a janela sumir.
fechar_pela_moldura() {
    local x y l a
    IFS=',x' read -r x y l a <<<"$MOLDURA"
    medir_saida "o botão de fechar da moldura" xdotool mousemove --sync $((x + l - 18)) $((y + TOPO / 2)) click 1
}

diga "kwin_x11 sobre o Xvfb"
iniciar_x 1280x1024
kwin_x11 >"$PASTA/kwin_x11.log" 2>&1 &
PROCESSOS+=($!)
aguardar 30 "o kwin_x11 assumir a tela" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"
abrir_jogo
conferir_abertura
teclar Return
esperar_janela_nova
conferir_janela_do_jogo
jogar_uns_lances
guardar_foto kwin_x11
fechar_pela_moldura

diga "kwin_x11, escala 2"
QT_SCALE_FACTOR=2 abrir_jogo
conferir_abertura 2
teclar Return
esperar_janela_nova
conferir_janela_do_jogo 2
fotografar
guardar_foto kwin_x11-escala-2
fechar_jogo

diga "kwin_wayland sem tela, com o Xwayland"
cp "$(command -v kwin_wayland)" "$PASTA/kwin_wayland"
# O primeiro programa da sessão deixa o ambiente que o kwin lhe deu (a tela do Xwayland, o Wayland, o
# barramento) e o seu número, e fica no ar até o fim.
cat >"$PASTA/sessao.sh" <<FIM
#!/bin/sh
{ env; echo "PID_DA_SESSAO=\$\$"; } >"$PASTA/sessao.novo" && mv "$PASTA/sessao.novo" "$PASTA/sessao"
exec sleep 600
FIM
chmod +x "$PASTA/sessao.sh"
# O Xwayland procura um número de tela livre como o Xvfb: a mesma trava (ver iniciar_x).
exec 9>"${TMPDIR:-/tmp}/zelvo-e2e-xvfb-$(id -u).trava"
flock 9
"$PASTA/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 --socket zelvo-kwin "$PASTA/sessao.sh" \
    >"$PASTA/kwin_wayland.log" 2>&1 9>&- &
PROCESSOS+=($!)
aguardar 30 "o kwin_wayland abrir a sessão (registro em $PASTA/kwin_wayland.log)" test -s "$PASTA/sessao"
do_ambiente() { sed -n "s/^$1=//p" "$PASTA/sessao" | head -1; }
PROCESSOS+=("$(do_ambiente PID_DA_SESSAO)")
DISPLAY=$(do_ambiente DISPLAY)
NA_SESSAO=(env -u QT_QPA_PLATFORM DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$(do_ambiente WAYLAND_DISPLAY)"
    XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland)
aguardar 30 "o Xwayland $DISPLAY aceitar um cliente" tela_aceita_cliente
exec 9>&-
diga "kwin_wayland no ar: Wayland $(do_ambiente WAYLAND_DISPLAY), Xwayland $DISPLAY"

# O Xwayland sem raiz não entrega a imagem da raiz: a foto é da janela, com a origem no canto dela.
fotografar() {
    medir_janela || true
    import -window "$JANELA" -depth 8 "$PASTA/tela-nova.png"
    mv "$PASTA/tela-nova.png" "$PASTA/tela.png"
    FOTO="$PASTA/tela.png"
    ORIGEM_X=0
    ORIGEM_Y=0
}
# Sem QT_QPA_PLATFORM, como abre o menu do Plasma: a janela aparece no X, e não como cliente Wayland.
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"
"${NA_SESSAO[@]}" "$PASTA_DO_JOGO/zelvo" >"$PASTA/jogo.log" 2>&1 &
PID_DO_JOGO=$!
PROCESSOS+=("$PID_DO_JOGO")
JANELA=""
esperar_janela_nova "a abertura no Xwayland"
conferir_abertura
teclar Return
esperar_janela_nova
conferir_janela_do_jogo
jogar_uns_lances
guardar_foto kwin_wayland-xwayland
encerrar_pelo_sinal
conferir "o jogo escreveu: $(head -5 "$PASTA/jogo.log")" [ ! -s "$PASTA/jogo.log" ]

diga "como cliente Wayland, o teste de dentro no mesmo kwin_wayland"
"${NA_SESSAO[@]}" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$TESTE_DE_DENTRO" >"$PASTA/dentro.log" 2>&1 ||
    falhar "o teste de dentro falhou (saída em $PASTA/dentro.log): $(grep -m3 -A3 Failure "$PASTA/dentro.log")"
