#!/usr/bin/env bash
# A versão do pacote (cmake/versao.cmake) só cresce: num clone inteiro, conta todos os commits; um clone
# raso não faz pacote e diz por quê, em vez de sair com uma versão menor que a do mesmo commit; fora do git,
# é a do projeto. Confere num projeto mínimo que só inclui o versao.cmake, em repositórios feitos aqui.
# Uso: conferir-versao.sh CAMINHO_DO_VERSAO.cmake
set -euo pipefail
versao=$(readlink -f "$1")
temporaria=$(mktemp -d)
trap 'rm -rf "$temporaria"' EXIT

falhou=0
erro() { echo "versão: $*" >&2; falhou=1; }

# Um projeto que diz a versão do pacote, na pasta dada.
projeto() {
    mkdir -p "$1"
    cat >"$1/CMakeLists.txt" <<FIM
cmake_minimum_required(VERSION 3.25)
project(Versao VERSION 3.0 LANGUAGES NONE)
set(ZELVO_LEIAUTE_DEBIAN ON)
include($versao)
message(STATUS "pacote=\${ZELVO_VERSAO_DO_PACOTE}")
FIM
}

# A versão que o CMake dá ao pacote na pasta, ou falha com a saída dele em PASTA/cmake.log.
versao_de() {
    cmake -S "$1" -B "$1/build" >"$1/cmake.log" 2>&1 || return 1
    sed -n 's/^-- pacote=//p' "$1/cmake.log"
}

git_de_teste() { git -c user.name=Zelvo -c user.email=zelvo@example.invalid -c commit.gpgsign=false "$@"; }

inteiro="$temporaria/inteiro"
projeto "$inteiro"
git_de_teste -C "$inteiro" init -q
for n in 1 2 3; do
    echo "$n" >"$inteiro/mudanca"
    git_de_teste -C "$inteiro" add -A
    git_de_teste -C "$inteiro" commit -q -m "commit $n"
done
esperada="3.0+3.g$(git -C "$inteiro" log -1 --format=%h)"
dada=$(versao_de "$inteiro") || erro "o clone inteiro não configurou: $(tail -5 "$inteiro/cmake.log")"
[ "${dada:-}" = "$esperada" ] || erro "o repositório de 3 commits dá ${dada:-nada}, e não $esperada"

raso="$temporaria/raso"
git clone -q --depth 1 "file://$inteiro" "$raso"
if dada=$(versao_de "$raso"); then
    erro "o clone raso deu a versão $dada, menor que a $esperada do mesmo commit"
else
    grep -q 'git fetch --unshallow' "$raso/cmake.log" || erro "o clone raso parou sem dizer como seguir: $(tail -5 "$raso/cmake.log")"
fi

# O mesmo clone, com o histórico trazido, volta a dar a versão do inteiro.
git -C "$raso" fetch -q --unshallow
dada=$(versao_de "$raso") || erro "o clone completado não configurou: $(tail -5 "$raso/cmake.log")"
[ "${dada:-}" = "$esperada" ] || erro "o clone completado dá ${dada:-nada}, e não $esperada"

fora="$temporaria/fora"
projeto "$fora"
dada=$(GIT_CEILING_DIRECTORIES="$temporaria" versao_de "$fora") || erro "fora do git, não configurou"
[ "${dada:-}" = 3.0 ] || erro "fora do git dá ${dada:-nada}, e não 3.0"
exit "$falhou"
