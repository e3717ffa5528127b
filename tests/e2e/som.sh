# Um PulseAudio só do teste, com uma saída nula, na XDG_RUNTIME_DIR que o jogo recebe: é lá que a libcanberra
# o procura. Como root ele só avisa que não devia; sem o script padrão (-n), só a saída nula e o soquete,
# aberto a quem chegar. Um array, não uma função: em segundo plano, $! é o próprio programa, que a faxina
# encerra. Depois de iniciar_teste; PID_DO_SOM fica com o número do servidor.
SOM=(env XDG_RUNTIME_DIR="$PASTA/xdg" HOME="$PASTA")
PID_DO_SOM=""
iniciar_som() {
    "${SOM[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --realtime=no --high-priority=no \
        --load="module-null-sink sink_name=zelvo" --load="module-native-protocol-unix auth-anonymous=1" \
        --log-target=stderr >"$PASTA/pulseaudio.log" 2>&1 &
    PID_DO_SOM=$!
    PROCESSOS+=("$PID_DO_SOM")
    aguardar 30 "o PulseAudio aceitar clientes" eval '"${SOM[@]}" pactl info >/dev/null 2>&1'
}
