# Funções comuns de ./jogar, ./instalar, ./empacotar e ./testar: instalar o que falta e compilar.
# Cada um compila na sua pasta (build-jogo/, build-instalacao/, build-pacote/, build/ dos testes),
# para nenhum herdar o gerador, o tipo de compilação ou os avisos-erros de outro.

# Para compilar e rodar o jogo; o bipe vai pela libcanberra (com o caminho dela até o PulseAudio ou o
# PipeWire) e toca o sino do tema de sons; a libacl e a libattr copiam a ACL e os atributos de um arquivo gravado;
# o qt6-base-private-dev dá o fator de escala do Qt, que o jogo põe no inteiro que cabe na tela.
PACOTES_DO_JOGO="cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev libacl1-dev libattr1-dev qt6-wayland fonts-liberation x11-utils pkgconf libcanberra-dev libcanberra-pulse sound-theme-freedesktop"
# O pacote do Debian: dpkg-shlibdeps (dpkg-dev) e file tiram as dependências das bibliotecas; o git dá a versão.
PACOTES_DO_PACOTE="dpkg-dev file git"
# acl e passwd: os testes com dois usuários dão ACLs (setfacl) e criam os usuários (useradd); util-linux: unshare.
# kwin-x11, kwin-wayland e kwin-style-breeze: o kwin do Plasma, nos dois sistemas de janelas, com a moldura Breeze.
PACOTES_DOS_TESTES="acl passwd util-linux lintian man-db qt6-svg-dev appstream libgtest-dev wbrazilian xvfb x11-xkb-utils xsel xdotool imagemagick openbox tint2 weston desktop-file-utils clang libclang-rt-14-dev fonts-urw-base35 orca at-spi2-core dbus python3 python3-gi sway wtype grim jq mutter xwayland kwin-x11 kwin-wayland kwin-style-breeze clang-tidy clazy cppcheck pulseaudio pulseaudio-utils sox locales espeak-ng"

# Núcleos para compilar e testar; ZELVO_NUCLEOS limita quando várias compilações dividem a máquina.
NUCLEOS="${ZELVO_NUCLEOS:-$(nproc)}"

. "$(dirname "${BASH_SOURCE[0]}")/diga.sh"

# Instala pelo apt-get os pacotes da lista que ainda não estão instalados.
instalar_o_que_falta() {
    local faltam=()
    for pacote in "$@"; do
        dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$pacote")
    done
    [ ${#faltam[@]} -eq 0 ] && return 0
    diga "instalando pacotes do Debian: ${faltam[*]}"
    local como_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { diga "faltam pacotes e não há sudo: peça a quem administra a máquina para instalar ${faltam[*]}"; exit 1; }
        como_root=(sudo)
    fi
    "${como_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq || { diga "apt-get update falhou"; exit 1; }
    DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null \
        || { diga "a instalação dos pacotes falhou"; exit 1; }
}

# Uma pasta configurada antes com outro gerador (o make de uma compilação à mão) recomeça do zero,
# em vez de o CMake parar com "Does not match the generator used previously".
do_zero_se_outro_gerador() {
    local cache="$1/CMakeCache.txt"
    [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache" && echo --fresh
    return 0
}

# Configura (rápido quando já configurado) e recompila só o que mudou.
compilar() {
    local pasta="$1"; shift
    compilar_projeto . "$pasta" "$@"
}

# Só o que o jogo usa, sem testes, em Release; uma linha de progresso e o registro na pasta.
compilar_para_usar() {
    local pasta="$1"; shift
    local registro="$pasta/compilacao.log"
    mkdir -p "$pasta"
    diga "compilando o jogo em $pasta/ (registro em $registro)"
    { cmake $(do_zero_se_outro_gerador "$pasta") -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" \
        && cmake --build "$pasta" -- -j"$NUCLEOS"; } >"$registro" 2>&1 \
        || { tail -20 "$registro" >&2; diga "a compilação falhou em $pasta; o registro inteiro está em $registro"; exit 1; }
}

# O mesmo para o projeto CMake de outra pasta de fontes (os fuzzers, que só o clang compila).
compilar_projeto() {
    local fontes="$1" pasta="$2"; shift 2
    cmake $(do_zero_se_outro_gerador "$pasta") -S "$fontes" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null \
        || { diga "a configuração do CMake falhou em $pasta"; exit 1; }
    cmake --build "$pasta" -- -j"$NUCLEOS" || { diga "a compilação falhou em $pasta"; exit 1; }
}

# Datas dos arquivos do pacote: a do commit, para dois clones do mesmo commit darem o mesmo .deb.
data_do_commit() {
    git -C "${1:-.}" log -1 --format=%ct 2>/dev/null || date -d '2026-12-18 12:00 UTC' +%s
}

# O pacote do Debian em PASTA (build-pacote/, sem argumento); PACOTE fica com o caminho do .deb.
fazer_pacote() {
    local pasta="${1:-build-pacote}"
    compilar_para_usar "$pasta" -DZELVO_LEIAUTE_DEBIAN=ON
    rm -f "$pasta"/zelvo_*.deb
    (cd "$pasta" && SOURCE_DATE_EPOCH=$(data_do_commit) cpack -G DEB) >>"$pasta/compilacao.log" 2>&1 \
        || { tail -20 "$pasta/compilacao.log" >&2; diga "o cpack falhou; veja $pasta/compilacao.log"; exit 1; }
    PACOTE=$(ls "$pasta"/zelvo_*.deb)
}

# Apaga o que uma instalação pôs no lugar (pelo manifesto do CMake) e a pasta do programa, se vazia;
# os nomes dos jogadores ficam, e diz onde. As pastas do menu e dos ícones são de todos e ficam.
remover_instalacao() {
    local manifesto="$1" pasta_do_programa
    pasta_do_programa=$(sed -n 's#/Zelvo$##p' "$manifesto" | head -1)
    xargs -d '\n' rm -f <"$manifesto"
    rm -f "$manifesto"
    diga "Zelvo removido."
    if [ -e "$pasta_do_programa/Nomes.dat" ]; then
        diga "os nomes dos jogadores ficam em $pasta_do_programa/Nomes.dat; apague a pasta se não os quiser mais."
    else
        rmdir "$pasta_do_programa" 2>/dev/null || true
    fi
}
