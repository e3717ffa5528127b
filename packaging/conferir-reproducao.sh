#!/usr/bin/env bash
# Dois clones do mesmo commit dão o mesmo .deb, byte a byte, em pastas diferentes.
# Uso: conferir-reproducao.sh PACOTE.deb — o pacote feito desta árvore; se ela tem mudanças fora do commit,
# compara dois clones novos entre si em vez dele.
set -euo pipefail
pacote=$(readlink -f "$1")
cd "$(dirname "$0")/.."
. scripts/preparar.sh
temporaria=$(mktemp -d)
trap 'rm -rf "$temporaria"' EXIT

# Um clone do commit atual, compilado e empacotado na sua própria pasta; diz o caminho do .deb.
pacote_de_um_clone() {
    local clone="$temporaria/$1"
    git clone -q --no-hardlinks "$PWD" "$clone"
    (cd "$clone" && fazer_pacote build-pacote >&2 && readlink -f "$PACOTE")
}

if [ -z "$(git status --porcelain --untracked-files=no)" ]; then
    referencia="$pacote"
else
    diga "a árvore tem mudanças fora do commit: compara dois clones novos dele"
    referencia=$(pacote_de_um_clone primeiro)
fi
outro=$(pacote_de_um_clone segundo)
if ! cmp -s "$referencia" "$outro"; then
    echo "pacote: dois pacotes do mesmo commit diferem:" >&2
    mkdir "$temporaria/a" "$temporaria/b"
    dpkg-deb -R "$referencia" "$temporaria/a"
    dpkg-deb -R "$outro" "$temporaria/b"
    diff -r "$temporaria/a" "$temporaria/b" >&2 || true
    diff <(dpkg-deb -c "$referencia") <(dpkg-deb -c "$outro") >&2 || true
    exit 1
fi
diga "o pacote se reproduz byte a byte: $(basename "$outro")"
