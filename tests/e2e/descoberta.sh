#!/usr/bin/env bash
# Os três primeiros quadros da animação são só da tela: coberta por outra janela e descoberta, ou minimizada
# e restaurada, durante um deles, a caixa do boneco volta com o desenho mantido, não com o quadro.
# Roda com o openbox; uma janela do ImageMagick, toda ciano, faz a capa.
# Uso: descoberta.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste descoberta "$1" "$2"
iniciar_x 1280x1024
iniciar_openbox
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"

# A caixa do boneco da coluna 0; os quadros cobrem as linhas de cima.
CAIXA_X=$BONECO_X
CAIXA_Y=$BONECO_Y
# Os quadros 0 a 2 (os só da tela) de cada estágio, como saem da folha de quadros.
for estagio in 1 2 3 4 5 6 7; do
    for quadro in 0 1 2; do
        convert "$FIGURAS/bonecos.png" -alpha off \
            -crop "${QUADRO_L}x$QUADRO_A+$((GRADE + (QUADRO_L + GRADE) * quadro))+$((GRADE + ENTRE_ESTAGIOS * estagio))" \
            +repage "$ESPERADO/quadro-$estagio-$quadro.png"
    done
done
convert -size "${QUADRO_L}x$QUADRO_A" xc:cyan "$ESPERADO/capa-na-caixa.png"

fotografar_caixa() {
    import -silent -window root -depth 8 -crop "${QUADRO_L}x$QUADRO_A+$((ORIGEM_X + CAIXA_X))+$((ORIGEM_Y + CAIXA_Y))" +repage \
        "$PASTA/caixa.png"
}
caixa_e() { [ "$(compare -metric AE "$PASTA/caixa.png" "$1" null: 2>&1 || true)" = 0 ]; }

# Qual quadro só da tela do estágio a caixa mostra agora (0, 1 ou 2); falha se nenhum.
QUADRO=""
quadro_na_caixa() {
    local quadro
    fotografar_caixa
    for quadro in 0 1 2; do
        caixa_e "$ESPERADO/quadro-$1-$quadro.png" && { QUADRO=$quadro; return 0; }
    done
    MOTIVO="a caixa não mostra quadro algum do estágio $1"
    return 1
}
capa_na_caixa() {
    fotografar_caixa
    MOTIVO="a capa não cobriu a caixa do boneco"
    caixa_e "$ESPERADO/capa-na-caixa.png"
}

# A capa fica estacionada no canto de baixo, sobre o fundo da janela maximizada, até ser posta na caixa.
convert -size 160x200 xc:cyan "$PASTA/capa.png"
display -title zelvo-capa -geometry +1000+700 "$PASTA/capa.png" >/dev/null 2>&1 &
PROCESSOS+=($!)
aguardar 10 "a capa aparecer" eval 'CAPA=$(xdotool search --onlyvisible --name "^zelvo-capa$" | head -1) && [ -n "$CAPA" ]'

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
conferir "a janela não abriu maximizada pelo openbox" [ "$LARGURA" -gt 1000 ]
teclar alt+j
esperar_vez 0

# O que a caixa mostra numa foto nova depois do gesto: "mantido", "voltou" (o mesmo quadro), "seguinte"
# (um quadro posterior do estágio) ou nada (ainda a capa, ou a tela antes de o jogo repor a janela).
depois_do_gesto() {
    local estagio=$1 visto=$2 anterior=$3 quadro
    fotografar_caixa
    if caixa_e "$anterior"; then
        echo mantido
        return
    fi
    for quadro in 0 1 2; do
        caixa_e "$ESPERADO/quadro-$estagio-$quadro.png" || continue
        if [ "$quadro" -eq "$visto" ]; then echo voltou; elif [ "$quadro" -gt "$visto" ]; then echo seguinte; fi
        return
    done
    caixa_e "$ESPERADO/boneco-$estagio.png" && echo seguinte
    return 0
}

cobrir_e_descobrir() {
    xdotool windowraise "$CAPA"
    xdotool windowmove --sync "$CAPA" $((ORIGEM_X + CAIXA_X - 40)) $((ORIGEM_Y + CAIXA_Y - 40))
    aguardar 2 "a capa sobre a caixa" capa_na_caixa
    xdotool windowmove --sync "$CAPA" 1000 700
}
minimizar_e_restaurar() {
    xdotool windowminimize --sync "$JANELA"
    xdotool windowactivate --sync "$JANELA"
}

# Um erro por tentativa, alternando as duas maneiras. Depois do gesto, a caixa mostra o desenho mantido (o
# estágio anterior): certo; o mesmo quadro: errado; o quadro seguinte chegou antes da foto: não decide.
decididas_cobrir=0
decididas_minimizar=0
estagio=0
for letra in b d e f g h i; do
    anterior="$ESPERADO/boneco-$estagio.png"
    estagio=$((estagio + 1))
    if ((estagio % 2)); then gesto=cobrir_e_descobrir; else gesto=minimizar_e_restaurar; fi
    teclar "$letra"
    aguardar 5 "um quadro só da tela do estágio $estagio" quadro_na_caixa "$estagio"
    visto=$QUADRO
    $gesto
    resultado=""
    limite=$(($(agora_ms) + 2000))
    while [ -z "$resultado" ] && [ "$(agora_ms)" -lt "$limite" ]; do
        resultado=$(depois_do_gesto "$estagio" "$visto" "$anterior")
    done
    cp "$PASTA/caixa.png" "$PASTA/caixa-$estagio-$gesto.png"
    diga "estágio $estagio, $gesto durante o quadro $visto: ${resultado:-nada}"
    case "$resultado" in
        voltou) falhar "$gesto durante o quadro $visto do estágio $estagio trouxe o quadro de volta" ;;
        mantido)
            if [ "$gesto" = cobrir_e_descobrir ]; then
                decididas_cobrir=$((decididas_cobrir + 1))
            else
                decididas_minimizar=$((decididas_minimizar + 1))
            fi
            ;;
        seguinte) ;;
        *) falhar "depois de $gesto a caixa não mostra nem o estágio $((estagio - 1)) nem um quadro (foto em $PASTA/caixa.png)" ;;
    esac
    if [ "$estagio" -lt 7 ]; then
        esperar_ver 10 "o estágio $estagio na caixa" boneco_em 0 "$estagio"
        esperar_vez 0
    fi
done
[ "$decididas_cobrir" -gt 0 ] || falhar "nenhuma tentativa de cobrir decidiu: o quadro seguinte sempre chegou antes"
[ "$decididas_minimizar" -gt 0 ] || falhar "nenhuma tentativa de minimizar decidiu: o quadro seguinte sempre chegou antes"
