#!/usr/bin/env bash
# O bipe se ouve: com um PulseAudio de verdade (uma saída nula), a tecla recusada na faixa de letras toca o
# sino do tema de sons, gravado do monitor da saída; uma letra aceita não toca nada.
# Uso: bipe.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste bipe "$1" "$2"
for ferramenta in pulseaudio pactl parec sox; do
    command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
done
SINO=/usr/share/sounds/freedesktop/stereo/bell.oga
[ -f "$SINO" ] || falhar "falta o sino do tema de sons ($SINO): rode ./testar, que instala o sound-theme-freedesktop"

# O servidor do teste, na XDG_RUNTIME_DIR que o jogo recebe: é lá que a libcanberra o procura. Como root ele
# só avisa que não devia; sem o script padrão (-n), só a saída nula e o soquete, aberto a quem chegar.
# Um array, não uma função: em segundo plano, $! é o próprio programa, que a faxina encerra.
SOM=(env XDG_RUNTIME_DIR="$PASTA/xdg" HOME="$PASTA")
iniciar_som() {
    "${SOM[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --realtime=no --high-priority=no \
        --load="module-null-sink sink_name=zelvo" --load="module-native-protocol-unix auth-anonymous=1" \
        --log-target=stderr >"$PASTA/pulseaudio.log" 2>&1 &
    PROCESSOS+=($!)
    aguardar 30 "o PulseAudio aceitar clientes" eval '"${SOM[@]}" pactl info >/dev/null 2>&1'
}

# Grava o monitor da saída nula, em blocos de 20 ms (sem isso o parec guarda segundos antes de escrever).
gravar_monitor() {
    GRAVACAO="$PASTA/$1.raw"
    "${SOM[@]}" parec --device=zelvo.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=2 >"$GRAVACAO" &
    GRAVADOR=$!
    PROCESSOS+=("$GRAVADOR")
    aguardar 10 "o parec começar a gravar" eval '[ -n "$("${SOM[@]}" pactl list short source-outputs)" ]'
}

# O SIGINT não serve: um processo em segundo plano de um script o ignora.
parar_gravacao() {
    kill "$GRAVADOR"
    wait "$GRAVADOR" || true
}

# A maior amplitude (0 a 1) do som gravado ou de um arquivo que o sox lê.
amplitude_maxima() {
    sox "$@" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}
amplitude_gravada() { amplitude_maxima -t raw -r 44100 -e signed -b 16 -c 2 "$GRAVACAO"; }

som_gravado() {
    local gravada
    gravada=$(amplitude_gravada)
    MOTIVO="amplitude máxima $gravada no monitor"
    awk -v g="$gravada" 'BEGIN { exit !(g > 0.05) }'
}

# O sino inteiro, a volume cheio, chega ao monitor com a mesma amplitude máxima do arquivo do tema.
sino_gravado() {
    local gravada
    gravada=$(amplitude_gravada)
    MOTIVO="amplitude máxima $gravada no monitor, $PICO_DO_SINO no sino"
    awk -v g="$gravada" -v s="$PICO_DO_SINO" 'BEGIN { exit !(g > s - 0.005 && g < s + 0.005) }'
}

PICO_DO_SINO=$(amplitude_maxima "$SINO")
iniciar_x 1280x1024
iniciar_som
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Bia"

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
teclar alt+j
esperar_ver 10 "a vez de Bia" eval 'marcador_em 0 && contagem_visivel'

# Um algarismo não é letra: a faixa o recusa com o bipe.
gravar_monitor recusada
teclar 1
aguardar 5 "som no monitor da saída" som_gravado
# O sino dura 0,14 s: um segundo depois ele já chegou inteiro.
sleep 1
parar_gravacao
conferir "o sino do tema, a volume cheio" sino_gravado
conferir "a faixa mudou com a tecla recusada" faixa_com ""

# O Z é aceito: fica cinza e o boneco ganha a cabeça, em silêncio.
gravar_monitor aceita
teclar z
esperar_ver 10 "a cabeça na caixa do boneco da coluna 0" boneco_em 0 1
esperar_ver 5 "a vez de volta a Bia" eval 'marcador_em 0 && contagem_visivel && faixa_com Z'
parar_gravacao
silencio=$(amplitude_gravada)
[ "$silencio" = 0.000000 ] || falhar "a letra aceita tocou algo: amplitude máxima $silencio no monitor"
diga "sino com pico $PICO_DO_SINO na tecla recusada, silêncio na aceita"
