#!/usr/bin/env bash
# O pacote do Debian visto por um usuário: desempacotado numa pasta qualquer (de nome que não é UTF-8),
# o jogo roda de lá; quem não pode gravar na pasta do programa guarda os nomes na sua pasta de dados,
# os encontra de novo na vez seguinte, e o seu próprio arquivo de palavras vale no lugar do instalado.
# Uso: pacote.sh PACOTE.deb PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
pacote=$1
# Um "ç" em Latin-1, como sai de um arquivo compactado no Windows.
raiz=$(mktemp -d "${TMPDIR:-/tmp}/zelvo-pacote.XXXXXX")
arvore="$raiz/Pa$(printf '\347')oca"
dpkg-deb -x "$pacote" "$arvore" || falhar "o dpkg-deb não desempacotou $pacote"
iniciar_teste pacote "$arvore/usr/lib/games/zelvo/zelvo" "$2"
mv "$raiz" "$PASTA/"
arvore="$PASTA/$(basename "$raiz")/$(basename "$arvore")"
programa="$arvore/usr/lib/games/zelvo"

# Um usuário sem direito de gravar a pasta do programa: como root, o chmod não basta (root grava em tudo).
casa="$PASTA/casa"
mkdir -p "$casa" "$PASTA/xdg-usuario"
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$PASTA" "$(dirname "$arvore")"
    chown nobody: "$casa" "$PASTA/xdg-usuario"
    como_usuario=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod a-w "$programa"
    como_usuario=()
fi
chmod 700 "$PASTA/xdg-usuario"
dados="$casa/.local/share/zelvo"

abrir_do_pacote() {
    (cd / && exec "${como_usuario[@]}" env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
        HOME="$casa" XDG_RUNTIME_DIR="$PASTA/xdg-usuario" "$arvore/usr/games/zelvo") >>"$PASTA/jogo.log" 2>&1 &
    PID_DO_JOGO=$!
    PROCESSOS+=("$PID_DO_JOGO")
    JANELA=""
    esperar_janela_nova "a abertura"
    teclar Return
    esperar_janela_nova
    esperar_ver 10 "a forca da coluna 0" forca_em 0
}

iniciar_x 1280x1024
abrir_do_pacote
clicar_no_nome 0
digitar Ana
teclar alt+j
esperar_vez 0
conferir_nomes_gravados "$dados/Nomes.dat" "Ana" "" "" "" ""
[ ! -e "$programa/Nomes.dat" ] || falhar "o jogo gravou os nomes na pasta do programa"
[ "$(stat -c %a "$dados")" = 700 ] || falhar "a pasta $dados nasceu com modo $(stat -c %a "$dados"), e não 700"
guardar_foto primeira-vez
fechar_jogo

# Na vez seguinte, o nome volta sozinho para a caixa (Jogar já tem jogador), e as palavras do usuário valem:
# a única é ZZZZ, que o banco instalado não tem.
gravar_palavras "$dados/Zelvo" "ZZZZ|ZZZZ|Uma letra só|Quatro vezes|A última"
[ "$(id -u)" -ne 0 ] || chown nobody: "$dados/Zelvo"
abrir_do_pacote
teclar alt+j
esperar_vez 0
teclar z
esperar_ver 5 "ZZZZ inteira depois do Z: a palavra do usuário" palavra_mostra "####"
guardar_foto segunda-vez
conferir_nomes_gravados "$dados/Nomes.dat" "Ana" "" "" "" ""
[ "$(id -u)" -eq 0 ] || chmod u+w "$programa"
