#!/usr/bin/env bash
# Dois usuários de verdade, o atacante e o jogador, e o root: nada que outro usuário planta numa pasta
# que ele pode mudar é lido, gravado ou carregado pelo jogo do jogador (nomes, palavras, plugins, qt.conf);
# o jogo diz a cada começo que o próprio programa pode ser trocado; um arquivo da família que o jogador pode
# gravar é gravado; uma casa aberta à leitura por uma ACL guarda os nomes; o jogo do root não grava numa
# pasta do /usr, nem sem HOME; sem pasta pessoal, o jogo diz por quê e fecha; nenhuma pasta nasce dentro da
# do atacante; sem /proc, a pasta atual não vale. Roda como root (no CI), que cria os dois usuários.
# Uso: outros_usuarios.sh PROGRAMA PASTA_DAS_FIGURAS PLUGIN_DE_IMAGEM PLUGIN_DE_TEMA
. "$(dirname "$0")/comum.sh"
iniciar_teste outros_usuarios "$1" "$2"
plugin_de_imagem=$3
plugin_de_tema=$4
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
# NAMESPACE vem antes de tudo (um unshare que monta algo só para o jogo); AMBIENTE são variáveis a mais;
# sem CASA_DO_JOGO, o jogo abre sem HOME.
NAMESPACE=()
AMBIENTE=()
abrir_como() {
    local quem=$1
    shift
    local antes=() casa_do_jogo=(-u HOME)
    [ "$quem" = jogador ] && antes=(setpriv --reuid=zelvo-jogador --regid=zelvo-jogador "${GRUPOS_DO_JOGADOR[@]}")
    [ -n "$CASA_DO_JOGO" ] && casa_do_jogo=(HOME="$CASA_DO_JOGO")
    (cd / && exec "${NAMESPACE[@]}" "${antes[@]}" env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
        "${casa_do_jogo[@]}" XDG_RUNTIME_DIR="$XDG_DO_JOGO" "${AMBIENTE[@]}" "$@") >>"$PASTA/jogo.log" 2>&1 &
    PID_DO_JOGO=$!
    PROCESSOS+=("$PID_DO_JOGO")
    JANELA=""
}

# O banco de palavras do pacote, em /usr/lib/games/zelvo/Zelvo, só para o jogo: uma camada sobre o /usr/lib
# num namespace de montagem, sem tocar no da máquina.
pacote="$PASTA/pacote-camada"
mkdir -p "$pacote/de-cima/games/zelvo" "$pacote/trabalho"
gravar_palavras "$pacote/de-cima/games/zelvo/Zelvo" "PACOTE|PACOTE|Embrulho|Vem pelo correio|Tem laço"
com_o_pacote() {
    NAMESPACE=(unshare -m sh -c 'mount -t overlay zelvo -o "lowerdir=/usr/lib,upperdir=$0/de-cima,workdir=$0/trabalho" /usr/lib && exec "$@"' "$pacote")
}

# A abertura (o fundo marinho) ou a janela do jogo (a forca): as duas ocupam a tela inteira.
abertura_ou_forca() {
    fotografar
    ABERTURA=1
    pixel_e 5 5 "$MARINHO" && return 0
    ABERTURA=0
    forca_em 0
}

# Sem gerenciador de janelas, ninguém dá o teclado à caixa: ela o toma ao aparecer, e leva o ícone do jogo.
caixa_com_teclado_e_icone() {
    MOTIVO="o foco do X está em $(xdotool getwindowfocus 2>/dev/null), e não na caixa $JANELA"
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$JANELA" ] || return 1
    MOTIVO="a caixa não tem o ícone do jogo (_NET_WM_ICON)"
    xprop -id "$JANELA" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL)'
}

# O aviso com o ícone amarelo de perigo (o programa ou as palavras podem ser trocados), e não o azul.
aviso_de_perigo() {
    MOTIVO="o aviso não tem o amarelo do ícone de perigo"
    ha_cor 0 0 64 64 255,255,0 20
}

# Enter em cada janela nova (o aviso do começo, uma caixa pequena, e a abertura) até a do jogo; AVISOS diz
# quantas caixas vieram, PERIGOS quantas eram de perigo.
ate_o_jogo() {
    local janelas=0
    AVISOS=0
    PERIGOS=0
    while :; do
        esperar_janela_nova "a janela $((janelas + 1)) do jogo"
        janelas=$((janelas + 1))
        [ "$janelas" -lt 5 ] || falhar "quatro janelas sem chegar à do jogo"
        if [ "$LARGURA" -lt 638 ]; then
            AVISOS=$((AVISOS + 1))
            aguardar 5 "o aviso com o teclado e o ícone do jogo" caixa_com_teclado_e_icone
            fotografar
            guardar_foto "aviso-$AVISOS"
            ! aviso_de_perigo || PERIGOS=$((PERIGOS + 1))
        else
            aguardar 5 "a abertura ou a forca" abertura_ou_forca
            [ "$ABERTURA" -eq 1 ] || return 0
        fi
        teclar Return
    done
}

# Só o aviso do começo, e o jogo fecha com 1 depois do Enter: não houve abertura.
so_o_aviso_e_fecha() {
    esperar_janela_nova "o aviso do começo"
    conferir "a primeira janela não é uma caixa de aviso ($LARGURA de largura)" [ "$LARGURA" -lt 638 ]
    aguardar 5 "o aviso com o teclado e o ícone do jogo" caixa_com_teclado_e_icone
    fotografar
    guardar_foto "$1"
    teclar Return
    aguardar 10 "o jogo fechar depois do aviso" jogo_terminou
    conferir "o jogo saiu com $SAIDA, e não 1" [ "$SAIDA" -eq 1 ]
}

# O nome na caixa da coluna 0, no lugar do que houver nela (os nomes de antes voltam ao abrir). O ponteiro
# sai de onde ficou da vez anterior: o mousemove --sync para o mesmo lugar esperaria 15 s por um movimento.
comecar_com() {
    xdotool mousemove 0 0
    clicar_no_nome 0
    teclar ctrl+a
    digitar "$1"
    teclar alt+j
    esperar_vez 0
}
jogar_com() {
    comecar_com "$1"
    fechar_jogo
}

# A palavra sorteada é a esperada: a letra dada a revela toda onde o padrão diz.
palavra_sorteada() {
    teclar "$1"
    esperar_ver 5 "a palavra $3 depois do $1" palavra_mostra "$2"
}

# O jogo não tem na memória nada da pasta PASTA além de si mesmo, nem plugin de imagem algum.
nada_carregado_de() {
    local carregados
    carregados=$(awk '$6 ~ /^\// {print $6}' "/proc/$PID_DO_JOGO/maps" | sort -u)
    ! grep -F "$1/" <<<"$carregados" | grep -vxF "$1/zelvo" || falhar "o jogo carregou algo de $1 (acima)"
    ! grep /imageformats/ <<<"$carregados" || falhar "o jogo carregou um plugin de imagem (acima)"
}

GRUPOS_DO_JOGADOR=(--clear-groups)
CASA_DO_JOGO=$casa
XDG_DO_JOGO="$PASTA/xdg-jogador"
iniciar_x 1280x1024

diga "um link do atacante para o .profile do jogador, numa pasta do programa 0777; as palavras do pacote"
programa="$PASTA/compartilhada"
pasta_de_programa "$programa" 0777 root
como_atacante ln -s "$casa/.profile" "$programa/Nomes.dat"
# O atacante troca as palavras (a pasta é de todos): o mv dele toma o lugar do Zelvo do root.
gravar_palavras "$PASTA/do-atacante" "OTARIO|OTÁRIO|Você é um otário|Bobo|Tolo"
chmod 644 "$PASTA/do-atacante"
como_atacante cp "$PASTA/do-atacante" "$programa/Zelvo.novo"
como_atacante mv "$programa/Zelvo.novo" "$programa/Zelvo"
com_o_pacote
abrir_como jogador "$programa/zelvo"
ate_o_jogo
[ "$(cat "$casa/.profile")" = "$perfil" ] || falhar "abrir o jogo mudou o .profile do jogador: $(od -c "$casa/.profile" | head -3)"
conferir "o jogador não foi avisado uma vez, de perigo ($AVISOS avisos, $PERIGOS de perigo)" \
    [ "$AVISOS" -eq 1 -a "$PERIGOS" -eq 1 ]
comecar_com Ana
palavra_sorteada p "#-----" "PACOTE, do pacote, e não a do atacante"
fechar_jogo
[ "$(cat "$casa/.profile")" = "$perfil" ] || falhar "Jogar mudou o .profile do jogador"
conferir_nomes_gravados "$dados/Nomes.dat" "Ana" "" "" "" ""
conferir "o arquivo de nomes nasceu com $(stat -c %a "$dados/Nomes.dat"), e não 600" [ "$(stat -c %a "$dados/Nomes.dat")" = 600 ]
conferir "a pasta de dados nasceu com $(stat -c %a "$dados"), e não 700" [ "$(stat -c %a "$dados")" = 700 ]
conferir "o link plantado mudou" [ "$(readlink "$programa/Nomes.dat")" = "$casa/.profile" ]

diga "na vez seguinte, o aviso de que o programa pode ser trocado volta"
abrir_como jogador "$programa/zelvo"
ate_o_jogo
conferir "o aviso não veio de novo, de perigo ($AVISOS avisos, $PERIGOS de perigo)" [ "$AVISOS" -eq 1 -a "$PERIGOS" -eq 1 ]
fechar_jogo

diga "as palavras trocadas pelo atacante, sem outro banco: o jogo diz por quê e não começa"
NAMESPACE=()
abrir_como jogador "$programa/zelvo"
so_o_aviso_e_fecha aviso-sem-palavras
conferir_nomes_gravados "$dados/Nomes.dat" "Ana" "" "" "" ""

diga "o banco do jogador vale no lugar do trocado; as palavras maiores que o quadro não são sorteadas"
compridas=()
for letra in B C D E F G H; do compridas+=("$(printf "$letra%.0s" {1..32})|$(printf "$letra%.0s" {1..32})|Uma|Duas|Três"); done
gravar_palavras "$dados/Zelvo" "${compridas[@]:0:3}" "ZZZZ|ZZZZ|Uma letra só|Quatro vezes|A última" "${compridas[@]:3}"
chown zelvo-jogador: "$dados/Zelvo"
abrir_como jogador "$programa/zelvo"
ate_o_jogo
comecar_com Ana
palavra_sorteada z "####" "ZZZZ, do jogador"
fechar_jogo
rm "$dados/Zelvo"

diga "plugins, qt.conf e nomes (0666) do atacante numa pasta do programa 1777, com o primeiro aviso"
rm "$dados/Nomes.dat"
programa="$PASTA/tmp-do-jogo"
pasta_de_programa "$programa" 1777 root
plantado="$PASTA/plantado.dat"
gravar_nomes "$plantado" 'touch $HOME/PWNED;#'
chmod 644 "$plantado"
como_atacante cp "$plantado" "$programa/Nomes.dat"
chmod 666 "$programa/Nomes.dat"
como_atacante mkdir -m 755 "$programa/imageformats" "$programa/platformthemes"
como_atacante cp "$plugin_de_imagem" "$programa/imageformats/"
como_atacante cp "$plugin_de_tema" "$programa/platformthemes/"
for conf in qt.conf qt6.conf; do
    como_atacante sh -c "printf '[Paths]\nPlugins=/nonexistent\nPrefix=/nonexistent\n' >'$programa/$conf'"
done
# O tema que o jogador pede só existe entre os plantados: o Qt o carregaria se olhasse ao lado do programa.
AMBIENTE=(QT_QPA_PLATFORMTHEME=zelvo-plantado)
abrir_como jogador "$programa/zelvo"
ate_o_jogo
conferir "o jogador não foi avisado de onde ficam os nomes ($AVISOS avisos, $PERIGOS de perigo)" \
    [ "$AVISOS" -eq 1 -a "$PERIGOS" -eq 0 ]
nada_carregado_de "$programa"
jogar_com Bia
AMBIENTE=()
conferir "um plugin plantado foi carregado: $(ls "$casa"/PLANTADO-* 2>/dev/null)" [ -z "$(ls "$casa"/PLANTADO-* 2>/dev/null)" ]
cmp -s "$plantado" "$programa/Nomes.dat" || falhar "o jogo do jogador mudou o arquivo de nomes do atacante"
conferir_nomes_gravados "$dados/Nomes.dat" "Bia" "" "" "" ""
rm "$plantado"

diga "na vez seguinte, na pasta 1777, nenhum aviso: o programa não pode ser trocado, e os nomes já têm lugar"
abrir_como jogador "$programa/zelvo"
ate_o_jogo
conferir "veio um aviso ($AVISOS)" [ "$AVISOS" -eq 0 ]
fechar_jogo

diga "um link do jogador para o arquivo da família, numa casa 0775 que uma ACL abre à leitura do atacante"
familia="$PASTA/familia"
mkdir -m 755 "$familia"
gravar_nomes "$familia/nomes.dat" "Ana"
chown zelvo-atacante: "$familia/nomes.dat"
chmod 664 "$familia/nomes.dat"
programa="$casa/jogo"
pasta_de_programa "$programa" 755 zelvo-jogador
ln -s "$familia/nomes.dat" "$programa/Nomes.dat"
chown -h zelvo-jogador: "$programa/Nomes.dat"
if [ "$(getent group zelvo-jogador | cut -d: -f3)" = "$(id -g zelvo-jogador)" ]; then
    chmod 775 "$casa"
    setfacl -m u:zelvo-atacante:rx "$casa"
else
    diga "o jogador não tem grupo particular: a casa fica 0700, sem a ACL"
fi
GRUPOS_DO_JOGADOR=(--groups "$grupo_do_atacante")
abrir_como jogador "$programa/zelvo"
ate_o_jogo
conferir "a casa com ACL de leitura deu aviso ($AVISOS)" [ "$AVISOS" -eq 0 ]
jogar_com Caio
GRUPOS_DO_JOGADOR=(--clear-groups)
conferir_nomes_gravados "$familia/nomes.dat" "Caio" "" "" "" ""
conferir "o arquivo da família mudou de dono ou de modo: $(stat -c '%U %a' "$familia/nomes.dat")" \
    [ "$(stat -c '%U %a' "$familia/nomes.dat")" = "zelvo-atacante 664" ]
conferir "sobrou algo na pasta da família: $(ls "$familia")" [ "$(ls "$familia")" = nomes.dat ]
setfacl -b "$casa"
chmod 700 "$casa"

diga "a pasta de dados do jogador atrás de um link do atacante: nada nasce na pasta dele"
comum="$PASTA/comum"
mkdir -m 1777 "$comum"
como_atacante mkdir -m 777 "$comum/dele"
como_atacante ln -s dele "$comum/dados"
AMBIENTE=(XDG_DATA_HOME="$comum/dados/xdg")
abrir_como jogador "$PASTA/tmp-do-jogo/zelvo"
so_o_aviso_e_fecha aviso-pasta-atras-do-link
conferir "nasceu algo na pasta do atacante: $(ls -A "$comum/dele")" [ -z "$(ls -A "$comum/dele")" ]
AMBIENTE=()

diga "o jogador sem HOME e sem pasta pessoal no banco de contas: o jogo diz o que falta e fecha"
casa_da_conta=$(getent passwd zelvo-jogador | cut -d: -f6)
if [ -e "$casa_da_conta" ]; then
    diga "pulado: a conta do jogador tem a pasta $casa_da_conta"
else
    CASA_DO_JOGO=""
    abrir_como jogador "$PASTA/tmp-do-jogo/zelvo"
    so_o_aviso_e_fecha aviso-sem-casa
    conferir "nasceu algo: $(ls -A "$PASTA/tmp-do-jogo")" [ ! -e "$PASTA/tmp-do-jogo/.local" -a ! -e "$casa_da_conta" ]
fi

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

diga "o root sem HOME nem nada (env -i), com o jogo no /usr: a pasta pessoal é a da conta"
raiz_do_root="$PASTA/raiz-do-root"
mkdir -m 700 "$raiz_do_root"
abrir_como root unshare -m sh -c 'mount --bind "$0" /usr/local/games && mount --bind "$1" /root && exec env -i QT_ENABLE_HIGHDPI_SCALING=0 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$2" /usr/local/games/zelvo' "$programa" "$raiz_do_root" "$XDG_DO_JOGO"
ate_o_jogo
jogar_com Eva
[ ! -e "$programa/Nomes.dat" ] || falhar "o jogo do root sem HOME gravou os nomes na pasta do /usr"
conferir_nomes_gravados "$raiz_do_root/.local/share/zelvo/Nomes.dat" "Eva" "" "" "" ""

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

diga "numa tela de 800 × 600, o aviso cabe nela, com cada caminho inteiro (foto aviso-800x600)"
CASA_DO_JOGO=$casa
XDG_DO_JOGO="$PASTA/xdg-jogador"
iniciar_x 800x600
rm "$dados/Nomes.dat"
com_o_pacote
abrir_como jogador "$PASTA/compartilhada/zelvo"
esperar_janela_nova "o aviso do começo"
conferir "o aviso não cabe na tela: ${LARGURA}x$ALTURA em $ORIGEM_X,$ORIGEM_Y" \
    [ "$ORIGEM_X" -ge 0 -a "$ORIGEM_Y" -ge 0 -a $((ORIGEM_X + LARGURA)) -le 800 -a $((ORIGEM_Y + ALTURA)) -le 600 ]
fotografar
guardar_foto aviso-800x600
fechar_jogo
NAMESPACE=()
