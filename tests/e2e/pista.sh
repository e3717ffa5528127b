#!/usr/bin/env bash
# A seta da pista gira sobre o painel sem quadrado: cada quadro do pisca muda na tela só os pixels amarelos.
# Roda com o openbox, a janela maximizada, velocidade 0: a primeira pista vem uns 20 s depois do Jogar.
# Uso: pista.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste pista "$1" "$2"
iniciar_x 1280x1024
iniciar_openbox
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Moradia|Teto"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana"

# A região olhada: os três quadros, com quatro pixels de painel em volta e até a linha 459, abaixo da
# moldura; à direita para antes da caixa da pista.
REGIAO_X=$((PISCA2_X - 4))
REGIAO_Y=$((PISCA2_Y - 4))
REGIAO_L=$((CAIXA_DA_PISTA_X - REGIAO_X))
REGIAO_A=$((AREA_A - REGIAO_Y))
CANTOS_DOS_QUADROS=("$PISCA0_X $PISCA0_Y" "$PISCA1_X $PISCA1_Y" "$PISCA2_X $PISCA2_Y")

# Máscara de cada quadro na região: branca onde a figura do quadro é amarela.
for q in 0 1 2; do
    read -r x y <<<"${CANTOS_DOS_QUADROS[q]}"
    convert -size "${REGIAO_L}x$REGIAO_A" xc:black \
        \( "$FIGURAS/pisca$q.png" -alpha off -fill white -opaque yellow -fill black +opaque white \) \
        -geometry "+$((x - REGIAO_X))+$((y - REGIAO_Y))" -composite "$ESPERADO/seta$q.png"
done

fotografar_regiao() {
    medir_janela
    import -silent -window root -depth 8 -crop "${REGIAO_L}x$REGIAO_A+$((ORIGEM_X + REGIAO_X))+$((ORIGEM_Y + REGIAO_Y))" \
        +repage "$1"
}

brancos() { convert "$@" -format '%[fx:int(mean*w*h+0.5)]' info:; }

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
conferir "a janela não abriu maximizada pelo openbox" [ "$LARGURA" -gt 1000 ]
# Cinco Tabs da primeira caixa de nome chegam ao slider; Home o leva a 0, um tique por segundo.
recortar "$VELOCIDADE_X" "$VELOCIDADE_Y" "$VELOCIDADE_L" "$VELOCIDADE_A" "$ESPERADO/slider-em-3.png"
teclar Tab Tab Tab Tab Tab Home
esperar_ver 5 "o slider sair do 3" regiao_diferente slider "$VELOCIDADE_X" "$VELOCIDADE_Y" "$VELOCIDADE_L" "$VELOCIDADE_A" "$ESPERADO/slider-em-3.png"
teclar alt+j
esperar_ver 5 "a vez de Ana" eval 'marcador_em 0 && contagem_visivel'
esperar_ver 40 "a seta da pista piscar" ha_cor "$REGIAO_X" "$REGIAO_Y" "$REGIAO_L" "$REGIAO_A" 255,255,0 50

# Cinco segundos de pisca, meio segundo por quadro: fotos seguidas, analisadas depois.
fim=$(($(agora_ms) + 6000))
n=0
while [ "$(agora_ms)" -lt "$fim" ]; do
    fotografar_regiao "$PASTA/pisca-$n.png"
    n=$((n + 1))
done
esperar_ver 5 "o pisca acabar" eval '! ha_cor "$REGIAO_X" "$REGIAO_Y" "$REGIAO_L" "$REGIAO_A" 255,255,0 1'
guardar_foto depois-do-pisca
fotografar_regiao "$PASTA/sem-quadro.png"
diga "$n fotos do pisca"

# Um quadro à mostra só pode ter mudado os pixels amarelos da sua seta; o resto da região, com o fundo
# cinza claro do quadro, tem de ser o painel de depois do pisca.
vistos=""
for ((i = 0; i < n; i++)); do
    foto="$PASTA/pisca-$i.png"
    convert "$foto" "$PASTA/sem-quadro.png" -compose difference -composite -colorspace gray -threshold 0 \
        "$PASTA/mudou-$i.png"
    [ "$(brancos "$PASTA/mudou-$i.png")" -eq 0 ] && continue
    achou="" menor=""
    for q in 0 1 2; do
        fora=$(brancos "$PASTA/mudou-$i.png" \( "$ESPERADO/seta$q.png" -negate \) -compose multiply -composite)
        dentro=$(brancos "$PASTA/mudou-$i.png" "$ESPERADO/seta$q.png" -compose multiply -composite)
        [ -z "$menor" ] || [ "$fora" -lt "$menor" ] && menor=$fora
        if [ "$fora" -eq 0 ] && [ "$dentro" -ge 50 ]; then
            achou=$q
        fi
    done
    [ -n "$achou" ] || falhar "na foto $foto, $menor pixels fora da seta mudaram com o quadro do pisca (um quadrado)"
    case "$vistos" in *"$achou"*) ;; *) vistos+=$achou ;; esac
done
diga "quadros vistos: $vistos"
[ "${#vistos}" -eq 3 ] || falhar "só vi os quadros \"$vistos\" do pisca em $n fotos"
FOTO="$PASTA/depois-do-pisca.png"
# Em volta: a faixa de painel à esquerda dos quadros, até a sombra da moldura na linha 457.
conferir "o painel em volta do pisca não é cinza claro" toda_da_cor "$REGIAO_X" "$REGIAO_Y" 4 61 "$CINZA_CLARO"
conferir "a linha 459, abaixo da moldura, não é cinza claro" toda_da_cor 0 459 640 1 "$CINZA_CLARO"
