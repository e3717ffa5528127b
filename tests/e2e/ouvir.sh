# O que um jogador cego ouve e quando: depois de leitor.sh. O Orca fala em português; cada tecla tem a
# sua hora; no fim, cada fala do registro do Orca ganha a duração que a voz pt-br do espeak-ng leva para
# dizê-la, e o zelvo-ouvido tira dali a hora em que ela é ouvida.
# Uso: OUVIDO=caminho/do/zelvo-ouvido; em_portugues antes de iniciar_leitor; tecla_ouvida no lugar de teclar.

# As horas têm ponto decimal, também com o teste em português.
awk() { LC_ALL=C command awk "$@"; }

# O locale pt_BR.UTF-8 numa pasta do teste (LOCPATH), sem precisar de root nem do /etc/locale.gen.
em_portugues() {
    local ferramenta
    for ferramenta in localedef espeak-ng soxi; do
        command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
    done
    [ -x "${OUVIDO:-}" ] || falhar "o zelvo-ouvido ($OUVIDO) não existe: compile antes"
    mkdir -p "$PASTA/locale"
    localedef -i pt_BR -f UTF-8 "$PASTA/locale/pt_BR.UTF-8" 2>"$PASTA/localedef.log" ||
        [ -f "$PASTA/locale/pt_BR.UTF-8/LC_CTYPE" ] || falhar "o localedef não gerou pt_BR.UTF-8: $(tail -2 "$PASTA/localedef.log")"
    export LOCPATH="$PASTA/locale" IDIOMA_DO_LEITOR=pt_BR.UTF-8 LANGUAGE=pt_BR
    : >"$PASTA/teclas"
}

# Segundos desde a meia-noite, como as horas do registro do Orca.
hora_agora() { date +%H:%M:%S.%N | awk -F: '{ printf "%.6f\n", $1 * 3600 + $2 * 60 + $3 }'; }

tecla_ouvida() {
    focar
    local tecla
    for tecla in "$@"; do
        printf '%s\t%s\n' "$(hora_agora)" "$tecla" >>"$PASTA/teclas"
        xdotool key "$tecla"
        sleep 0.04
    done
}

# As falas do Orca e os seus cortes (cada tecla), com horas em segundos e a duração de cada fala.
eventos_ouvidos() {
    local linha hora tipo texto
    declare -A duracoes=()
    tr -d '\r' <"$PASTA/orca.log" | awk '
        function segundos(h) { split(h, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
        /^[0-9:.]+ - SPEECH OUTPUT: '\''/ {
            texto = $0; sub(/^[^'\'']*'\''/, "", texto); sub(/'\'' *\{.*$/, "", texto)
            printf "%.6f\tfala\t%s\n", segundos($1), texto; next }
        /^[0-9:.]+ - DEFAULT: Interrupting presentation/ { printf "%.6f\tcorte\n", segundos($1) }' |
        while IFS=$'\t' read -r hora tipo texto; do
            if [ "$tipo" = corte ]; then
                printf '%s\tcorte\n' "$hora"
                continue
            fi
            if [ -z "${duracoes[$texto]+sim}" ]; then
                espeak-ng -v pt-br -w "$PASTA/fala.wav" -- "$texto" 2>/dev/null
                duracoes[$texto]=$(soxi -D "$PASTA/fala.wav")
            fi
            printf '%s\tfala\t%s\t%s\n' "$hora" "${duracoes[$texto]}" "$texto"
        done
}

# A linha do tempo ouvida em $PASTA/ouvido: ENVIADA INICIO FIM ESTADO TEXTO.
ouvir_tudo() {
    eventos_ouvidos >"$PASTA/eventos"
    "$OUVIDO" <"$PASTA/eventos" >"$PASTA/ouvido" || falhar "o zelvo-ouvido recusou os eventos de $PASTA/eventos"
}

# Quando o jogo mostrou cada aviso, segundo o Orca: HORA TEXTO, em $PASTA/avisos.
avisos_do_jogo() {
    tr -d '\r' <"$PASTA/orca.log" | awk '
        function segundos(h) { split(h, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
        /showing for \[notification \| .*\] in \[application \| zelvo\] \(1,/ {
            texto = $0; sub(/^.*showing for \[notification \| /, "", texto); sub(/\] in \[application.*$/, "", texto)
            printf "%.6f\t%s\n", segundos($1), texto }' >"$PASTA/avisos"
}

# A primeira hora em que se começa a ouvir, depois de DESDE, uma fala que contém o texto.
ouvida_depois() {
    awk -F'\t' -v desde="$1" -v texto="$2" '$4 != "calada" && $2 >= desde && index($5, texto) { print $2; exit }' "$PASTA/ouvido"
}
