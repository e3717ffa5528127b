#!/usr/bin/env bash
# Instala num prefixo temporário e confere o que o usuário recebe: arquivos, menu e lançador;
# depois desinstala e confere que só os nomes dos jogadores ficaram.
set -euo pipefail
build="$1"
pasta_do_programa="$2"
pasta_do_lancador="$3"
prefixo=$(mktemp -d)
trap 'rm -rf "$prefixo"' EXIT

falhou=0
erro() { echo "instalação: $*" >&2; falhou=1; }

. "$(dirname "$0")/../scripts/preparar.sh"
# O manifesto vai para uma cópia: o de build/ é do CMake, e a desinstalação o apaga.
cmake --install "$build" --prefix "$prefixo" >/dev/null
manifesto="$prefixo.manifesto"
trap 'rm -rf "$prefixo" "$manifesto"' EXIT
cp "$build/install_manifest.txt" "$manifesto"

for arquivo in "$pasta_do_programa/zelvo" "$pasta_do_lancador/zelvo" "$pasta_do_lancador/zelvo-palavras"; do
    [ -x "$prefixo/$arquivo" ] || erro "falta o executável $arquivo"
done
for arquivo in "$pasta_do_programa/Zelvo" share/applications/zelvo.desktop \
    share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/zelvo.png share/icons/hicolor/scalable/apps/zelvo.svg \
    share/man/man6/zelvo.6.gz share/man/man1/zelvo-palavras.1.gz; do
    [ -s "$prefixo/$arquivo" ] || erro "falta $arquivo"
done
cmp -s "$build/Zelvo" "$prefixo/$pasta_do_programa/Zelvo" || erro "o arquivo de palavras instalado difere do compilado"
[ -w "$prefixo/$pasta_do_programa" ] || erro "a pasta do programa não é gravável: os nomes não teriam onde ficar"

for lado in 32 48 64 128 256; do
    # Largura e altura do PNG: os dois inteiros big-endian do cabeçalho IHDR, a partir do byte 16.
    tamanho=$(od -An -tu1 -j16 -N8 "$prefixo/share/icons/hicolor/${lado}x${lado}/apps/zelvo.png" \
        | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')
    [ "$tamanho" = "${lado}x${lado}" ] || erro "o ícone de ${lado}x${lado} tem ${tamanho:-tamanho desconhecido}"
done
grep -q '<svg' "$prefixo/share/icons/hicolor/scalable/apps/zelvo.svg" || erro "o ícone escalável não é um SVG"

entrada="$prefixo/share/applications/zelvo.desktop"
desktop-file-validate "$entrada" || erro "a entrada do menu não passa no desktop-file-validate"
grep -qx "Exec=$prefixo/$pasta_do_lancador/zelvo" "$entrada" || erro "a entrada do menu não roda o lançador instalado"
grep -qx "Icon=zelvo" "$entrada" || erro "a entrada do menu não usa o ícone do tema"

# O lançador tem de virar o programa instalado (exec, mesmo processo) e ele tem de ficar de pé.
programa=$(readlink -f "$prefixo/$pasta_do_programa/zelvo")
QT_QPA_PLATFORM=offscreen "$prefixo/$pasta_do_lancador/zelvo" >/dev/null 2>&1 &
pid=$!
virou=0
for _ in $(seq 50); do
    [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$programa" ] && { virou=1; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[ "$virou" = 1 ] || erro "o lançador não executou $programa"
sleep 1
kill -0 "$pid" 2>/dev/null || erro "o programa instalado não ficou de pé"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# Desinstalar apaga tudo o que a instalação pôs, menos os nomes, e diz onde eles ficaram.
printf 'nomes' >"$prefixo/$pasta_do_programa/Nomes.dat"
aviso=$(remover_instalacao "$manifesto" 2>&1)
sobrou=$(find "$prefixo" -type f)
[ "$sobrou" = "$prefixo/$pasta_do_programa/Nomes.dat" ] || erro "a desinstalação deixou: $sobrou"
grep -qF "$prefixo/$pasta_do_programa/Nomes.dat" <<<"$aviso" || erro "a desinstalação não disse onde ficaram os nomes: $aviso"

exit "$falhou"
