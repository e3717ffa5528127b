# A roda ouvida: depois de leitor.sh. O Orca fala em português, na velocidade de fala pedida, e o zelvo-roda
# joga a partida pela jogadora cega (coluna 0) e pelos que veem, gravando as teclas, a tela e o que se ouve.
# Uso: em_portugues antes de iniciar_leitor; fala_do_orca_em TAXA também antes; preparar_roda; jogar_roda.

# As horas têm ponto decimal, também com o teste em português.
awk() { LC_ALL=C command awk "$@"; }

# A palavra da roda: 11 letras, 8 diferentes, para as respostas longas de uma palavra longa.
PALAVRA_DA_RODA=PASSARINHOS

# O locale pt_BR.UTF-8 numa pasta do teste (LOCPATH), sem precisar de root nem do /etc/locale.gen.
em_portugues() {
    local ferramenta
    for ferramenta in localedef espeak-ng; do
        command -v "$ferramenta" >/dev/null || falhar "falta $ferramenta: rode ./testar, que instala os pacotes dos testes"
    done
    mkdir -p "$PASTA/locale"
    localedef -i pt_BR -f UTF-8 "$PASTA/locale/pt_BR.UTF-8" 2>"$PASTA/localedef.log" ||
        [ -f "$PASTA/locale/pt_BR.UTF-8/LC_CTYPE" ] || falhar "o localedef não gerou pt_BR.UTF-8: $(tail -2 "$PASTA/localedef.log")"
    export LOCPATH="$PASTA/locale" IDIOMA_DO_LEITOR=pt_BR.UTF-8 LANGUAGE=pt_BR
}

# fala_do_orca_em TAXA: a velocidade da fala no perfil do Orca do teste (0 a 99; 50 é a padrão), como o
# diálogo de preferências dele a grava. O resto fica no padrão: eco das teclas e dos modificadores ligado.
fala_do_orca_em() {
    mkdir -p "$PASTA/orca"
    [ "$1" = 50 ] && return 0
    cat >"$PASTA/orca/user-settings.conf" <<FIM
{
    "general": {},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {},
                             "voices": {"default": {"rate": $1}, "uppercase": {"average-pitch": 7.0},
                                        "hyperlink": {}, "system": {}}}},
    "pronunciations": {},
    "keybindings": {}
}
FIM
}

# preparar_roda JOGADORES VELOCIDADE: depois de iniciar_leitor, o jogo aberto com ANA, BIA (e CAIO) e a
# velocidade escolhida na barra, pronto para a jogadora cega teclar Alt+J.
preparar_roda() {
    local jogadores=$1 velocidade=$2 i
    preparar_pasta_do_jogo
    gravar_palavras "$PASTA_DO_JOGO/Zelvo" "$PALAVRA_DA_RODA|$PALAVRA_DA_RODA|Canta cedo no quintal|Tem penas e bico|Mora num ninho"
    if [ "$jogadores" = 3 ]; then NOMES_DA_RODA=ANA,BIA,CAIO; else NOMES_DA_RODA=ANA,BIA; fi
    gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" ${NOMES_DA_RODA//,/ }
    passar_da_abertura
    marcar
    teclar Tab Tab Tab Tab Tab
    ouvir 10 "Velocidade"
    # O Orca diz cada valor da barra; a roda começa quando ele já disse o último e nada mais tem a dizer.
    marcar
    teclar Home
    for ((i = 0; i < velocidade; i++)); do teclar Right; done
    ouvir 10 "$velocidade"
    sleep 1
    VELOCIDADE_DA_RODA=$velocidade
}

# jogar_roda RODA SAIDA [--curta]: a partida inteira (ou só as duas primeiras vezes dela) pelo zelvo-roda;
# a pasta de saída fica com o que o zelvo-ouvido mede, e uma cópia do registro do Orca.
jogar_roda() {
    local roda=$1 saida=$2
    shift 2
    [ -x "$roda" ] || falhar "o zelvo-roda ($roda) não existe: compile antes (ele pede libxtst-dev)"
    mkdir -p "$saida"
    "$roda" --janela "$JANELA" --figuras "$FIGURAS" --registro "$PASTA/orca.log" --saida "$saida" \
        --nomes "$NOMES_DA_RODA" --palavra "$PALAVRA_DA_RODA" --velocidade "$VELOCIDADE_DA_RODA" \
        --semente "${ZELVO_SEMENTE:-$RANDOM}" "$@" 2>"$PASTA/roda.log" ||
        falhar "o zelvo-roda falhou: $(tail -n 3 "$PASTA/roda.log")"
    tr -d '\r' <"$PASTA/orca.log" | gzip >"$saida/orca.log.gz"
}
