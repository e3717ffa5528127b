#!/usr/bin/env bash
# Confere o pacote do Debian como o Debian o confere e como um usuário o recebe.
# Uso: conferir-pacote.sh PACOTE.deb PASTA_DAS_FIGURAS
set -euo pipefail
pacote=$(readlink -f "$1")
figuras=$2
raiz=$(mktemp -d)
registros=$(mktemp -d)
trap 'rm -rf "$raiz" "$registros"' EXIT

falhou=0
erro() { echo "pacote: $*" >&2; falhou=1; }

# Nenhum erro nem aviso.
lintian --fail-on error,warning "$pacote" >"$registros/lintian.log" 2>&1 \
    || { grep -v 'root privileges' "$registros/lintian.log" >&2; erro "o lintian achou erros ou avisos (acima)"; }

dpkg-deb -x "$pacote" "$raiz"
desktop-file-validate "$raiz/usr/share/applications/zelvo.desktop" || erro "a entrada do menu não passa no desktop-file-validate"
for metainfo in "$raiz"/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net "$metainfo" >&2 || erro "$(basename "$metainfo") não passa no appstreamcli validate"
done
for pagina in usr/share/man/man6/zelvo.6.gz usr/share/man/man1/zelvo-palavras.1.gz; do
    [ -s "$raiz/$pagina" ] || { erro "falta a página de manual $pagina"; continue; }
    # O groff partiria as palavras pelas regras do inglês ("ac‐ertá-la") e abriria vãos para justificar.
    MANWIDTH=80 man -l "$raiz/$pagina" 2>/dev/null >"$registros/pagina.txt"
    [ -s "$registros/pagina.txt" ] || erro "o man não mostra $pagina"
    ! grep -n '‐$' "$registros/pagina.txt" >&2 || erro "$pagina parte palavras no fim da linha (acima)"
    # A primeira e a última linha são o cabeçalho e o rodapé, espaçados de propósito.
    ! sed '1d;$d' "$registros/pagina.txt" | grep -nE '[[:alpha:],.]   +[[:alpha:]]' >&2 || erro "$pagina abre vãos largos entre as palavras (acima)"
done

# O apt aceita o pacote e acha todas as dependências (sem instalar nada).
apt-get install --simulate -qq "$pacote" >/dev/null 2>"$registros/apt.log" || { cat "$registros/apt.log" >&2; erro "o apt não aceita $pacote"; }

# O jogo que o pacote traz, jogado como um usuário o jogaria.
bash "$(dirname "$0")/../tests/e2e/pacote.sh" "$pacote" "$figuras" || erro "o jogo do pacote não se comportou como devia (acima)"

exit "$falhou"
