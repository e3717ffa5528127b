#!/usr/bin/env bash
# Dois usuários de verdade, o atacante e o jogador, e o root: nada que outro usuário planta numa pasta
# que ele pode mudar é lido ou gravado pelo jogo do jogador; um arquivo da família que o jogador pode
# gravar é gravado; o jogo do root não grava numa pasta do /usr; sem /proc, a pasta atual não vale.
# Roda como root (no CI), que cria os dois usuários.
# Uso: outros_usuarios.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste outros_usuarios "$1" "$2"
[ "$(id -u)" -eq 0 ] || { diga "pulado: só o root cria e vira os dois usuários"; exit 77; }
for conta in zelvo-jogador zelvo-atacante; do
    id "$conta" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$conta" \
        || falhar "o useradd não criou $conta"
done
chmod 755 "$PASTA"
grupo_do_atacante=$(id -g zelvo-atacante)
casa="$PASTA/casa"
mkdir -m 700 "$casa" "$PASTA/xdg-jogador"
printf 'export PATH=$HOME/bin:$PATH\n' >"$casa/.profile"
chown -R zelvo-jogador: "$casa" "$PASTA/xdg-jogador"
perfil=$(cat "$casa/.profile")
dados="$casa/.local/share/zelvo"

# Uma pasta de programa com o jogo e as palavras: PASTA_DE_PROGRAMA CAMINHO MODO DONO.
pasta_de_programa() {
    mkdir -p "$1"
    cp "$PROGRAMA" "$1/zelvo"
    gravar_palavras "$1/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
    chown "$3": "$1"
    chmod "$2" "$1"
}

como_atacante() { setpriv --reuid=zelvo-atacante --regid=zelvo-atacante --clear-groups "$@"; }

# Abre o jogo em segundo plano: QUEM (jogador, ou root) e o comando; o jogo é aberto a partir de /.
abrir_como() {
    local quem=$1
    shift
    local antes=()
    [ "$quem" = jogador ] && antes=(setpriv --reuid=zelvo-jogador --regid=zelvo-jogador "${GRUPOS_DO_JOGADOR[@]}")
    (cd / && exec "${antes[@]}" env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$CASA_DO_JOGO" \
        XDG_RUNTIME_DIR="$XDG_DO_JOGO" "$@") >>"$PASTA/jogo.log" 2>&1 &
    PID_DO_JOGO=$!
    PROCESSOS+=("$PID_DO_JOGO")
    JANELA=""
}

# A forca na tela em até 5 s: a janela do jogo, e não a abertura, que também ocupa a tela inteira.
mostra_a_forca() {
    local limite=$(($(agora_ms) + 5000))
    until na_tela forca_em 0; do
        [ "$(agora_ms)" -lt "$limite" ] || return 1
        sleep 0.1
    done
}

# Enter em cada janela nova (o aviso de onde ficam os nomes, uma caixa pequena, e a abertura) até a
# do jogo; AVISOS diz quantas caixas vieram.
ate_o_jogo() {
    local janelas=0
    AVISOS=0
    while :; do
        esperar_janela_nova "a janela $((janelas + 1)) do jogo"
        janelas=$((janelas + 1))
        [ "$janelas" -lt 5 ] || falhar "quatro janelas sem chegar à do jogo"
        if [ "$LARGURA" -lt 638 ]; then
            AVISOS=$((AVISOS + 1))
        elif mostra_a_forca; then
            return 0
        fi
        teclar Return
    done
}

# O nome na caixa da coluna 0, no lugar do que houver nela (os nomes de antes voltam ao abrir).
jogar_com() {
    clicar_no_nome 0
    teclar ctrl+a
    digitar "$1"
    teclar alt+j
    esperar_vez 0
    fechar_jogo
}

GRUPOS_DO_JOGADOR=(--clear-groups)
CASA_DO_JOGO=$casa
XDG_DO_JOGO="$PASTA/xdg-jogador"
iniciar_x 1280x1024

diga "um link do atacante para o .profile do jogador, numa pasta do programa 0777"
programa="$PASTA/compartilhada"
pasta_de_programa "$programa" 0777 root
como_atacante ln -s "$casa/.profile" "$programa/Nomes.dat"
abrir_como jogador "$programa/zelvo"
ate_o_jogo
[ "$(cat "$casa/.profile")" = "$perfil" ] || falhar "abrir o jogo mudou o .profile do jogador: $(od -c "$casa/.profile" | head -3)"
conferir "o jogador não foi avisado de onde ficam os nomes ($AVISOS avisos)" [ "$AVISOS" -eq 1 ]
jogar_com Ana
[ "$(cat "$casa/.profile")" = "$perfil" ] || falhar "Jogar mudou o .profile do jogador"
conferir_nomes_gravados "$dados/Nomes.dat" "Ana" "" "" "" ""
conferir "o arquivo de nomes nasceu com $(stat -c %a "$dados/Nomes.dat"), e não 600" [ "$(stat -c %a "$dados/Nomes.dat")" = 600 ]
conferir "a pasta de dados nasceu com $(stat -c %a "$dados"), e não 700" [ "$(stat -c %a "$dados")" = 700 ]
conferir "o link plantado mudou" [ "$(readlink "$programa/Nomes.dat")" = "$casa/.profile" ]

diga "na vez seguinte, o aviso não se repete"
abrir_como jogador "$programa/zelvo"
ate_o_jogo
conferir "o aviso veio de novo" [ "$AVISOS" -eq 0 ]
fechar_jogo

diga "nomes do atacante (0666) numa pasta do programa 1777"
programa="$PASTA/tmp-do-jogo"
pasta_de_programa "$programa" 1777 root
plantado="$PASTA/plantado.dat"
gravar_nomes "$plantado" 'touch $HOME/PWNED;#'
chmod 644 "$plantado"
como_atacante cp "$plantado" "$programa/Nomes.dat"
chmod 666 "$programa/Nomes.dat"
abrir_como jogador "$programa/zelvo"
ate_o_jogo
jogar_com Bia
cmp -s "$plantado" "$programa/Nomes.dat" || falhar "o jogo do jogador mudou o arquivo de nomes do atacante"
conferir_nomes_gravados "$dados/Nomes.dat" "Bia" "" "" "" ""
rm "$plantado"

diga "um link do jogador para o arquivo da família (0664, do outro usuário, numa pasta só do root)"
familia="$PASTA/familia"
mkdir -m 755 "$familia"
gravar_nomes "$familia/nomes.dat" "Ana"
chown zelvo-atacante: "$familia/nomes.dat"
chmod 664 "$familia/nomes.dat"
programa="$casa/jogo"
pasta_de_programa "$programa" 755 zelvo-jogador
ln -s "$familia/nomes.dat" "$programa/Nomes.dat"
chown -h zelvo-jogador: "$programa/Nomes.dat"
GRUPOS_DO_JOGADOR=(--groups "$grupo_do_atacante")
abrir_como jogador "$programa/zelvo"
ate_o_jogo
jogar_com Caio
GRUPOS_DO_JOGADOR=(--clear-groups)
conferir_nomes_gravados "$familia/nomes.dat" "Caio" "" "" "" ""
conferir "o arquivo da família mudou de dono ou de modo: $(stat -c '%U %a' "$familia/nomes.dat")" \
    [ "$(stat -c '%U %a' "$familia/nomes.dat")" = "zelvo-atacante 664" ]
conferir "sobrou algo na pasta da família: $(ls "$familia")" [ "$(ls "$familia")" = nomes.dat ]

diga "o root, com o jogo numa pasta do /usr"
CASA_DO_JOGO="$PASTA/casa-do-root"
XDG_DO_JOGO="$PASTA/xdg"
mkdir -m 700 "$CASA_DO_JOGO"
programa="$PASTA/pacote"
pasta_de_programa "$programa" 755 root
abrir_como root unshare -m sh -c 'mount --bind "$0" /usr/local/games && exec /usr/local/games/zelvo' "$programa"
ate_o_jogo
jogar_com Davi
[ ! -e "$programa/Nomes.dat" ] || falhar "o jogo do root gravou os nomes na pasta do /usr"
conferir_nomes_gravados "$CASA_DO_JOGO/.local/share/zelvo/Nomes.dat" "Davi" "" "" "" ""

diga "sem /proc, aberto pelo nome no PATH de uma pasta com outro Nomes.dat"
programa="$PASTA/sem-proc"
pasta_de_programa "$programa" 755 root
outra="$PASTA/pasta-atual"
mkdir "$outra"
head -c 100 /dev/zero | tr '\0' 'x' >"$outra/Nomes.dat"
cp "$outra/Nomes.dat" "$programa/Nomes.dat"
abrir_como root unshare -m sh -c 'mount -t tmpfs zelvo /proc && cd "$1" && PATH="$0:$PATH" exec zelvo' "$programa" "$outra"
ate_o_jogo
fechar_jogo
conferir "o jogo sem /proc mexeu no Nomes.dat da pasta atual" [ "$(stat -c %s "$outra/Nomes.dat")" -eq 100 ]
conferir_nomes_gravados "$programa/Nomes.dat" "" "" "" "" ""
