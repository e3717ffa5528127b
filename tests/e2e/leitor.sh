# O leitor de tela Orca na tela do teste, sem som: barramento de sessão, barramento de acessibilidade e o
# Orca com preferências próprias, registrando cada fala ("SPEECH OUTPUT: '…'") em $PASTA/orca.log.

MARCA=0
PID_DO_ORCA=""

# Um Orca só por usuário: ele se recusa a começar enquanto outro (até um zumbi) existir.
sem_outro_orca() {
    MOTIVO="outro Orca deste usuário ainda roda: $(pgrep -u "$(id -u)" -x orca | tr '\n' ' ')"
    ! pgrep -u "$(id -u)" -x orca >/dev/null
}

barramento_de_acessibilidade_pronto() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

orca_pronto() {
    kill -0 "$PID_DO_ORCA" 2>/dev/null || falhar "o Orca não começou: $(tail -n 5 "$PASTA/orca.log" | tr -d '\r')"
    MOTIVO="o Orca ainda não disse que começou (registro em $PASTA/orca.log)"
    grep -q 'Startup complete' "$PASTA/orca.log" 2>/dev/null
}

# Depois de iniciar_x. O jogo aberto depois disto fala com o Orca.
iniciar_leitor() {
    local ferramenta
    for ferramenta in orca dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
        command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
    done
    mkdir -p "$PASTA/casa/.local/share" "$PASTA/orca"
    # As preferências do Orca também onde o jogo as lê, para a fila seguir a velocidade da fala.
    ln -sfn "$PASTA/orca" "$PASTA/casa/.local/share/orca"
    export HOME="$PASTA/casa" XDG_RUNTIME_DIR="$PASTA/xdg" LC_ALL=${IDIOMA_DO_LEITOR:-C.UTF-8}
    dbus-daemon --session --nofork --print-address=3 3>"$PASTA/barramento" 2>"$PASTA/dbus.log" 8>&- &
    PROCESSOS+=($!)
    aguardar 10 "o barramento de sessão" grep -q '^unix:' "$PASTA/barramento"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$PASTA/barramento")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$PASTA/at-spi.log" 2>&1 8>&- &
    PROCESSOS+=($!)
    aguardar 20 "o barramento de acessibilidade" barramento_de_acessibilidade_pronto
    # Dois testes que veem "nenhum Orca" ao mesmo tempo abririam dois, e o segundo sai com "Já existe outro
    # processo de leitor de tela": a trava, de fora do CTest também (bench/), fica com o teste até ele sair.
    exec 8>"${TMPDIR:-/tmp}/zelvo-e2e-orca-$(id -u).trava"
    flock -w 600 8 || falhar "outro teste com o Orca não terminou em 600 s"
    aguardar 240 "o Orca de outro teste terminar" sem_outro_orca
    # -d speech: sem síntese de voz; as falas só vão para o registro. O Orca guarda o registro num
    # arquivo com buffer, que só se grava aos pedaços; num terminal (o do script) vai linha a linha.
    script -qfe -c "exec orca -u '$PASTA/orca' --debug-file=/dev/tty -d speech" "$PASTA/orca.log" >/dev/null 2>&1 </dev/null 8>&- &
    PID_DO_ORCA=$!
    PROCESSOS+=("$PID_DO_ORCA")
    aguardar 90 "o Orca começar" orca_pronto
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    diga "Orca pronto"
}

falas() { grep -a "SPEECH OUTPUT: '" "$PASTA/orca.log" | tr -d '\r' | sed "s/^.*SPEECH OUTPUT: '//; s/' *{'established.*//"; }

# A partir de agora: as falas esperadas são procuradas só depois daqui.
marcar() { MARCA=$(grep -ac "SPEECH OUTPUT: '" "$PASTA/orca.log" || true); }

disse() {
    falas | tail -n +$((MARCA + 1)) | grep -qF -- "$1" && return 0
    MOTIVO="últimas falas: $(falas | tail -n 4 | tr '\n' '|')"
    return 1
}

# ouvir SEGUNDOS FALA: o Orca diz, depois da marca, uma linha que contém a fala.
ouvir() { aguardar "$1" "o Orca dizer \"$2\"" disse "$2"; }

# Abre o jogo, passa da abertura pelo Enter e espera o Orca dizer a primeira caixa da janela do jogo.
passar_da_abertura() {
    abrir_jogo
    marcar
    teclar Return
    esperar_janela_nova
    focar
    ouvir 20 "Nome do jogador 1"
}

# Desde a linha N das falas, nenhuma diz um controle que o jogo não pôs em foco.
sem_foco_perdido_desde() {
    local perdidas
    perdidas=$(falas | tail -n +$(($1 + 1)) | grep -E '^(Nome do jogador|Boneco do jogador|Pista )' || true)
    [ -z "$perdidas" ] || falhar "o foco passou por controles que o jogo não focou: $(tr '\n' '|' <<<"$perdidas")"
}

# A fala foi dita exatamente N vezes em todo o teste.
dita_vezes() {
    local n
    n=$(falas | grep -cF -- "$2" || true)
    [ "$n" -eq "$1" ] || falhar "o Orca disse \"$2\" $n vezes, esperava $1"
}
