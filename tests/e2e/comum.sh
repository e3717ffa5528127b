# Base dos testes de ponta a ponta: pasta temporária, tela X própria, o jogo copiado para lá e a faxina no fim.
# Uso: . comum.sh; iniciar_teste NOME PROGRAMA FIGURAS (o programa compilado e a pasta assets/ do projeto).
set -euo pipefail

E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$E2E/arquivos.sh"
. "$E2E/tela.sh"
. "$E2E/jogo.sh"

PASTA=""
PROCESSOS=()
PID_DO_JOGO=""
PID_DO_OPENBOX=""

QUEM_DIZ=e2e
. "$E2E/../../scripts/diga.sh"

# Os roteiros medem a janela nos pixels do leiaute: o jogo fica na escala 1 em qualquer tela, com a escala
# pela tela recusada como o Qt a recusa. O teste da escala (escala.sh) tira isto e confere o fator.
export QT_ENABLE_HIGHDPI_SCALING=0

falhar() {
    printf 'FALHA: %s\n' "$*" >&2
    [ -n "${FOTO:-}" ] && [ -f "$FOTO" ] && printf '  última foto da tela: %s (janela em %s,%s)\n' "$FOTO" "$ORIGEM_X" "$ORIGEM_Y" >&2
    exit 1
}

# Encerra só os processos que o teste abriu, do último ao primeiro; a pasta fica quando o teste falha. O
# SIGCONT solta o que o teste deixou parado (um servidor de som com SIGSTOP), que senão nunca receberia o fim.
faxina() {
    local resultado=$? i
    for ((i = ${#PROCESSOS[@]} - 1; i >= 0; i--)); do
        kill "${PROCESSOS[i]}" 2>/dev/null || true
        kill -CONT "${PROCESSOS[i]}" 2>/dev/null || true
        wait "${PROCESSOS[i]}" 2>/dev/null || true
    done
    if [ "$resultado" -eq 0 ]; then
        rm -rf "$PASTA"
    elif [ -n "$PASTA" ]; then
        printf 'e2e: fotos, registros e arquivos do teste ficaram em %s\n' "$PASTA" >&2
    fi
    exit "$resultado"
}
trap faxina EXIT
trap 'exit 130' INT TERM

iniciar_teste() {
    local nome=$1 ferramenta
    PROGRAMA=$2
    FIGURAS=$3
    for ferramenta in Xvfb xdpyinfo xdotool xwininfo xprop import convert compare identify display iconv; do
        command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
    done
    [ -x "$PROGRAMA" ] || falhar "o programa $PROGRAMA não existe: compile antes"
    [ -f "$FIGURAS/forca.png" ] || falhar "não achei as figuras em $FIGURAS"
    PASTA=$(mktemp -d "${TMPDIR:-/tmp}/zelvo-e2e-$nome.XXXXXX")
    mkdir -m 700 "$PASTA/xdg"
    preparar_figuras_esperadas
}

agora_ms() { date +%s%3N; }

# Espera até o comando dar certo; falha com a descrição (e o motivo deixado pelo comando) no fim do prazo.
aguardar() {
    local segundos=$1 descricao=$2 limite
    shift 2
    limite=$(($(agora_ms) + segundos * 1000))
    until "$@"; do
        [ -z "$PID_DO_JOGO" ] || jogo_rodando || falhar "o jogo terminou sozinho esperando $descricao (saída em $PASTA/jogo.log)"
        [ "$(agora_ms)" -lt "$limite" ] || falhar "em $segundos s não vi $descricao${MOTIVO:+: $MOTIVO}"
        sleep 0.05
    done
}

# iniciar_x LARGURAxALTURA. Tela virtual própria: o Xvfb escolhe um número livre e o diz pelo descritor 3.
# Dois Xvfb procurando número ao mesmo tempo podem apagar o soquete um do outro (visto com ctest -j:
# "could not connect to display :0" no meio de um teste), então um só procura de cada vez, e a vez só passa
# ao próximo quando um cliente de fato conectou. Sem -noreset, o servidor se reinicia quando sai o último
# cliente, e quem conecta nesse meio-tempo (o openbox logo depois de uma sonda) não acha a tela.
iniciar_x() {
    local tamanho=$1
    # Uma trava por usuário: a de outro (a do root, feita com 644) não se abre para escrita.
    exec 9>"${TMPDIR:-/tmp}/zelvo-e2e-xvfb-$(id -u).trava"
    flock 9
    Xvfb -displayfd 3 -screen 0 "${tamanho}x24" -nolisten tcp -noreset 3>"$PASTA/x.tela" 2>"$PASTA/xvfb.log" 9>&- &
    PROCESSOS+=($!)
    aguardar 30 "o Xvfb abrir a tela" grep -q '^[0-9]' "$PASTA/x.tela"
    DISPLAY=":$(head -1 "$PASTA/x.tela")"
    export DISPLAY
    aguardar 30 "a tela $DISPLAY aceitar um cliente" tela_aceita_cliente
    exec 9>&-
    diga "tela $DISPLAY, $tamanho"
}

tela_aceita_cliente() {
    MOTIVO="o xdpyinfo não conectou"
    xdpyinfo >/dev/null 2>&1
}

# Um gerenciador de janelas, para o jogo abrir maximizado como num desktop. Logo depois de o openbox
# anunciar-se na raiz, um pedido de mapear janela ainda pode se perder: só se segue quando uma janela de
# sonda (o display do ImageMagick) aparece de fato; a que se perdeu é trocada por outra.
iniciar_openbox() {
    command -v openbox >/dev/null || falhar "falta o openbox: rode ./testar, que instala os pacotes dos testes"
    openbox --sm-disable >"$PASTA/openbox.log" 2>&1 &
    PID_DO_OPENBOX=$!
    PROCESSOS+=("$PID_DO_OPENBOX")
    aguardar 30 "o openbox assumir a tela" openbox_assumiu
    aguardar 20 "o openbox mostrar uma janela de sonda" sonda_aparece
}

# Sem gerenciador, o xprop responde "no such atom" e sai com 0: é a janela anunciada que conta.
openbox_assumiu() {
    kill -0 "$PID_DO_OPENBOX" 2>/dev/null || falhar "o openbox terminou sozinho (registro em $PASTA/openbox.log)"
    MOTIVO="o openbox não se anunciou na raiz"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Uma barra de tarefas (tint2) embaixo, só com a lista de janelas: sem relógio, a foto dela só muda
# quando muda a lista. Segue quando a barra aparece e o openbox já reservou a faixa dela.
iniciar_tint2() {
    command -v tint2 >/dev/null || falhar "falta o tint2: rode ./testar, que instala os pacotes dos testes"
    cat >"$PASTA/tint2rc" <<'FIM'
panel_items = T
panel_position = bottom center horizontal
panel_size = 100% 30
strut_policy = follow_size
taskbar_mode = single_desktop
task_text = 1
task_icon = 0
task_maximum_size = 200 30
FIM
    tint2 -c "$PASTA/tint2rc" >"$PASTA/tint2.log" 2>&1 &
    PROCESSOS+=($!)
    aguardar 10 "a barra do tint2 aparecer" eval 'xdotool search --onlyvisible --classname tint2 >/dev/null 2>&1'
    aguardar 10 "o openbox reservar a faixa da barra" area_util_sem_a_barra
}

area_util_sem_a_barra() {
    local util altura
    util=$(xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' '{print $5 + 0}')
    altura=$(xwininfo -root | awk '/Height:/ {print $NF}')
    MOTIVO="a área útil tem $util de $altura linhas"
    [ "${util:-0}" -gt 0 ] && [ "$util" -lt "$altura" ]
}

sonda_aparece() {
    local sonda limite=$(($(agora_ms) + 2000)) achou=1
    display -title zelvo-sonda -geometry 16x16+0+0 "$ESPERADO/urubu-alto.png" >/dev/null 2>&1 &
    sonda=$!
    while [ "$(agora_ms)" -lt "$limite" ]; do
        xdotool search --onlyvisible --name '^zelvo-sonda$' >/dev/null 2>&1 && { achou=0; break; }
        sleep 0.05
    done
    kill "$sonda" 2>/dev/null || true
    wait "$sonda" 2>/dev/null || true
    MOTIVO="a sonda não apareceu"
    return "$achou"
}

# Um usuário comum para o que não roda como root (o sway, o mutter): o próprio, se o teste não é root; como root,
# zelvo-e2e, criado se faltar, sem casa nem shell. A pasta do teste passa a ser atravessável por ele.
USUARIO_COMUM=""
COMO_USUARIO_COMUM=()
preparar_usuario_comum() {
    if [ "$(id -u)" -ne 0 ]; then
        USUARIO_COMUM=$(id -un)
        return 0
    fi
    USUARIO_COMUM=zelvo-e2e
    # Dois testes podem criá-lo ao mesmo tempo: o que perde a corrida acha o usuário do outro.
    id "$USUARIO_COMUM" >/dev/null 2>&1 ||
        useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$USUARIO_COMUM" 2>/dev/null || id "$USUARIO_COMUM" >/dev/null 2>&1 ||
        falhar "não consegui criar o usuário $USUARIO_COMUM"
    chmod 755 "$PASTA"
    COMO_USUARIO_COMUM=(setpriv --reuid="$USUARIO_COMUM" --regid="$USUARIO_COMUM" --clear-groups)
}

# exigir_ferramentas NOME...: cada uma no PATH; e o plugin Wayland do Qt, se "qt6-wayland" estiver entre elas.
exigir_ferramentas() {
    local ferramenta
    for ferramenta in "$@"; do
        if [ "$ferramenta" = qt6-wayland ]; then
            [ -n "$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)" ] ||
                falhar "falta o qt6-wayland: rode ./testar, que instala os pacotes dos testes"
        else
            command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
        fi
    done
}

# A pasta do jogo: uma cópia do programa e, ao lado dele, os arquivos de palavras e de nomes.
preparar_pasta_do_jogo() {
    PASTA_DO_JOGO="$PASTA/jogo"
    mkdir -p "$PASTA_DO_JOGO"
    cp "$PROGRAMA" "$PASTA_DO_JOGO/zelvo"
}

# Roda a cópia a partir de outra pasta: o jogo precisa achar seus arquivos ao lado de si, não na pasta corrente.
abrir_jogo() {
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$PASTA/xdg" \
        "$PASTA_DO_JOGO/zelvo" >>"$PASTA/jogo.log" 2>&1 &
    PID_DO_JOGO=$!
    PROCESSOS+=("$PID_DO_JOGO")
    JANELA=""
    esperar_janela_nova "a abertura"
}

fechar_jogo() {
    kill "$PID_DO_JOGO" 2>/dev/null || true
    wait "$PID_DO_JOGO" 2>/dev/null || true
    PID_DO_JOGO=""
}

jogo_rodando() { [ -n "$PID_DO_JOGO" ] && kill -0 "$PID_DO_JOGO" 2>/dev/null; }

# A janela do jogo ainda à vista no X; um teste de outro sistema de janelas a troca pela sua.
janela_na_tela() { xwininfo -id "$JANELA" 2>/dev/null | grep -q IsViewable; }

# Terminado, o processo é um zumbi até o wait: o kill -0 ainda o acha.
processo_acabou() { [ "$(awk '{print $3}' "/proc/$PID_DO_JOGO/stat" 2>/dev/null || echo Z)" = Z ]; }

# medir_saida DESCRIÇÃO COMANDO...: fecha a janela do jogo pelo comando e mede, a cada 5 ms, quando a
# janela some e quando o processo termina; o processo tem 300 ms depois da janela, e sai com 0. Deixa os
# dois tempos em JANELA_SUMIU_MS (do comando à janela) e SAIDA_MS (da janela ao fim).
medir_saida() {
    local descricao=$1 inicio sumiu fim limite resultado=0
    shift
    inicio=$(agora_ms)
    "$@" >/dev/null
    limite=$((inicio + 10000))
    while janela_na_tela; do
        [ "$(agora_ms)" -lt "$limite" ] || falhar "em 10 s a janela do jogo não sumiu depois de $descricao"
        sleep 0.005
    done
    sumiu=$(agora_ms)
    until processo_acabou; do
        [ "$(agora_ms)" -lt "$limite" ] || falhar "o jogo não terminou em 10 s depois de $descricao"
        sleep 0.005
    done
    fim=$(agora_ms)
    wait "$PID_DO_JOGO" || resultado=$?
    PID_DO_JOGO=""
    JANELA_SUMIU_MS=$((sumiu - inicio))
    SAIDA_MS=$((fim - sumiu))
    diga "$descricao: a janela sumiu em $JANELA_SUMIU_MS ms, e o processo terminou $SAIDA_MS ms depois"
    conferir "o jogo não fechou limpo (código $resultado)" [ "$resultado" -eq 0 ]
    conferir "o processo ficou $SAIDA_MS ms depois de a janela sumir" [ "$SAIDA_MS" -le 300 ]
}

# O processo do jogo terminou; seu código de saída fica em SAIDA.
jogo_terminou() {
    MOTIVO="o jogo ainda roda"
    processo_acabou || return 1
    SAIDA=0
    wait "$PID_DO_JOGO" || SAIDA=$?
    PID_DO_JOGO=""
}

# O fim pedido como o sistema pede (SIGTERM, ao sair da sessão): o jogo fecha as janelas e sai com 0.
encerrar_pelo_sinal() {
    local resultado=0
    kill -TERM "$PID_DO_JOGO"
    wait "$PID_DO_JOGO" || resultado=$?
    PID_DO_JOGO=""
    conferir "o jogo não fechou limpo (código $resultado)" [ "$resultado" -eq 0 ]
}
