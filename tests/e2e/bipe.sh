#!/usr/bin/env bash
# O bipe se ouve: com um PulseAudio de verdade (uma saída nula), a tecla recusada na faixa de letras toca o
# sino do tema de sons, gravado do monitor da saída, e não o bipe do X; uma letra aceita não toca nada. Sem
# servidor de som, a tecla recusada toca o bipe do X. Com o servidor parado (SIGSTOP), o jogo não para: o
# bipe do X vem no lugar do sino, a contagem anda e a letra seguinte vale; solto, o sino volta. Os bipes do X
# são contados pelo xkbevd.
# Uso: bipe.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste bipe "$1" "$2"
. "$E2E/som.sh"
exigir_ferramentas pulseaudio pactl parec sox xkbevd
SINO=/usr/share/sounds/freedesktop/stereo/bell.oga
[ -f "$SINO" ] || falhar "falta o sino do tema de sons ($SINO): rode ./testar, que instala o sound-theme-freedesktop"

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

# Cada aviso de bipe do X acrescenta uma linha ao arquivo; a contagem zera logo antes de cada tecla
# conferida, para valer só o que ela tocou.
iniciar_contagem_do_x() {
    SINOS_DO_X="$PASTA/sinos-do-x"
    : >"$SINOS_DO_X"
    printf 'Bell() shell "echo sino >> %s"\n' "$SINOS_DO_X" >"$PASTA/xkbevd.cf"
    xkbevd -cfg "$PASTA/xkbevd.cf" >"$PASTA/xkbevd.log" 2>&1 &
    PROCESSOS+=($!)
    aguardar 10 "o xkbevd ouvir os bipes do X" grep -q 'disabling the audible bell' "$PASTA/xkbevd.log"
}
bipes_do_x() { wc -l <"$SINOS_DO_X"; }
houve_bipe_do_x() {
    MOTIVO="nenhum bipe do X"
    [ "$(bipes_do_x)" -gt 0 ]
}

ate_a_vez_de_bia() {
    abrir_jogo
    teclar Return
    esperar_janela_nova
    esperar_ver 10 "a forca da coluna 0" forca_em 0
    teclar alt+j
    esperar_ver 10 "a vez de Bia" eval 'marcador_em 0 && contagem_visivel'
}

PICO_DO_SINO=$(amplitude_maxima "$SINO")
iniciar_x 1280x1024
iniciar_contagem_do_x
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Bia"
# Só o caminho do servidor de som: sem ele, o ALSA de uma máquina com placa de som tocaria direto nela.
export CANBERRA_DRIVER=pulse

# Sem servidor de som, um algarismo na faixa toca o bipe do X.
ate_a_vez_de_bia
: >"$SINOS_DO_X"
teclar 1
aguardar 5 "o bipe do X sem servidor de som" houve_bipe_do_x
conferir "a faixa mudou com a tecla recusada" faixa_com ""
# Segurado 2 s, o algarismo se repete dezenas de vezes e toca uma vez só.
: >"$SINOS_DO_X"
focar
xdotool keydown 1
sleep 2
xdotool keyup 1
sleep 0.5
conferir "a tecla segurada tocou $(bipes_do_x) bipes do X" [ "$(bipes_do_x)" -eq 1 ]
fechar_jogo

# Com o servidor, que o jogo acha ao abrir.
iniciar_som
ate_a_vez_de_bia
: >"$SINOS_DO_X"
gravar_monitor recusada
teclar 1
aguardar 5 "som no monitor da saída" som_gravado
# O sino dura 0,14 s: um segundo depois ele já chegou inteiro.
sleep 1
parar_gravacao
conferir "o sino do tema, a volume cheio" sino_gravado
[ "$(bipes_do_x)" -eq 0 ] || falhar "com o sino do tema tocou também o bipe do X"

# O Z é aceito: fica cinza e o boneco ganha a cabeça, em silêncio.
gravar_monitor aceita
antes=$(agora_ms)
teclar z
esperar_ver 5 "o Z cinza na faixa" faixa_com Z
diga "servidor no ar: a letra aceita na tela $(($(agora_ms) - antes)) ms depois da tecla (foto inclusa)"
esperar_ver 10 "a cabeça na caixa do boneco da coluna 0" boneco_em 0 1
esperar_ver 5 "a vez de volta a Bia" eval 'marcador_em 0 && contagem_visivel && faixa_com Z'
parar_gravacao
silencio=$(amplitude_gravada)
[ "$silencio" = 0.000000 ] || falhar "a letra aceita tocou algo: amplitude máxima $silencio no monitor"
[ "$(bipes_do_x)" -eq 0 ] || falhar "a letra aceita tocou o bipe do X"

# O servidor parado, como um que travou: a conexão aberta fica sem resposta, e o sino com ela.
kill -STOP "$PID_DO_SOM"
fotografar
recortar 302 375 35 49 "$PASTA/contagem-antes.png"
: >"$SINOS_DO_X"
antes=$(agora_ms)
teclar 1
aguardar 5 "o bipe do X no lugar do sino do servidor parado" houve_bipe_do_x
diga "servidor parado: bipe do X $(($(agora_ms) - antes)) ms depois da tecla recusada"
# A 4 s por número, a contagem anda em até 4 s; presa no servidor, ficaria 30 s parada.
esperar_ver 6 "a contagem andar com o servidor parado" \
    regiao_diferente contagem 302 375 35 49 "$PASTA/contagem-antes.png"
# Outra recusada com o servidor ainda parado: o bipe do X de novo, na hora, sem sino na fila.
teclar 1
aguardar 5 "o segundo bipe do X com o servidor parado" eval '[ "$(bipes_do_x)" -ge 2 ]'
antes=$(agora_ms)
teclar y
esperar_ver 5 "o Y aplicado com o servidor parado" faixa_com ZY
diga "servidor parado: a letra seguinte na tela $(($(agora_ms) - antes)) ms depois da tecla (foto inclusa)"
esperar_ver 10 "o segundo erro de Bia" boneco_em 0 2
esperar_ver 5 "a vez de volta a Bia" eval 'marcador_em 0 && contagem_visivel'

# Solto, o servidor responde ao que esperava, e a tecla recusada seguinte volta a tocar o sino.
kill -CONT "$PID_DO_SOM"
aguardar 30 "o PulseAudio de volta" eval '"${SOM[@]}" pactl info >/dev/null 2>&1'
: >"$SINOS_DO_X"
gravar_monitor depois-de-solto
teclar 1
aguardar 5 "o sino de novo no monitor, com o servidor solto" som_gravado
parar_gravacao
[ "$(bipes_do_x)" -eq 0 ] || falhar "com o servidor solto tocou o bipe do X"
diga "sem servidor de som, o bipe do X; com ele, o sino com pico $PICO_DO_SINO na tecla recusada e silêncio na aceita;" \
    "parado, o bipe do X e o jogo andando"
