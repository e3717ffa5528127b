# As metas do leitor de tela numa partida, de três arquivos de bench/partida_ouvida.sh:
#   teclas (HORA TECLA), avisos (HORA TEXTO: quando o jogo mostrou cada aviso, segundo o Orca) e
#   ouvido (ENVIADA INICIO FIM ESTADO TEXTO, do zelvo-ouvido).
# Uso: awk -F'\t' -v jogadores=N -v velocidade=V -f metas_ouvidas.awk teclas avisos ouvido
FILENAME ~ /teclas$/ { tecla[++nt] = $1; next }
FILENAME ~ /avisos$/ { aviso[++na] = $1; texto_aviso[na] = $2; next }
{ env[++no] = $1; ini[no] = $2; fim[no] = $3; est[no] = $4; txt[no] = $5 }

# O aviso que desmente a linha i: para a vez de X, outra vez ou o fim da vez; para a contagem, também outra contagem.
function desmente(a, i,    quem) {
    if (texto_aviso[a] ~ /Tempo esgotado|errada|acertou|Fim de jogo/) return 1
    if (txt[i] ~ /Tempo, [0-9]\./ && texto_aviso[a] ~ /Tempo, [0-9]\.|Vez de/) return 1
    if (match(txt[i], /Vez de [^.]+\./)) {
        quem = substr(txt[i], RSTART, RLENGTH)
        return index(texto_aviso[a], "Vez de ") && !index(texto_aviso[a], quem)
    }
    return 0
}

END {
    limite_vez = velocidade == 0 ? 4 : 2
    # A resposta a cada tecla: o primeiro aviso que se começa a ouvir depois dela.
    for (k = 1; k <= nt; k++) {
        r = ""
        for (i = 1; i <= no; i++)
            if (est[i] != "calada" && env[i] >= tecla[k] && index(txt[i], "notificação ") == 1) { r = ini[i] - tecla[k]; break }
        if (r == "") { sem_resposta++; continue }
        nr++; soma_r += r; if (r > max_r) max_r = r; if (r > 1) resp_tarde++
    }
    # De quem é a vez: do aviso do jogo até começar a ser ouvido (calada: uma tecla veio antes).
    for (a = 1; a <= na; a++) {
        if (!match(texto_aviso[a], /Vez de [^.]+\./) || index(texto_aviso[a], "Palavra, ")) continue
        quem = substr(texto_aviso[a], RSTART, RLENGTH); vezes++
        v = ""
        for (i = 1; i <= no; i++)
            if (env[i] >= aviso[a] - 0.01 && index(txt[i], quem)) { if (est[i] != "calada") v = ini[i] - aviso[a]; break }
        if (v == "") { vez_nao_ouvida++; continue }
        soma_v += v; nv++; if (v > max_v) max_v = v; if (v > limite_vez) vez_tarde++
    }
    # Ouvido depois de deixar de ser verdade.
    for (i = 1; i <= no; i++) {
        if (est[i] == "calada" || txt[i] !~ /Tempo, [0-9]\.|Vez de [^.]+\./) continue
        for (a = 1; a <= na; a++)
            if (aviso[a] > env[i] + 0.01 && desmente(a, i)) {
                if (ini[i] >= aviso[a]) { falsas++; print "falsa: " txt[i] > "/dev/stderr" }
                break
            }
    }
    # Título e faixa, repetições seguidas e o total falado (o eco das teclas à parte) por vez.
    for (i = 1; i <= no; i++) {
        if (est[i] == "calada") continue
        if (index(txt[i], "Zelvo 3.0 — jogo da forca")) titulo++
        if (index(txt[i], "Faixa de letras")) faixa++
        if (txt[i] ~ / $/) { eco += fim[i] - ini[i]; continue }
        if (txt[i] == anterior) repetidas++
        anterior = txt[i]; falado += fim[i] - ini[i]
    }
    printf "%d\t%d\t%d\t%.2f\t%.2f\t%d\t%d\t%d\t%.2f\t%.2f\t%d\t%d\t%d\t%d\t%d\t%d\t%.1f\t%.1f\n",
        jogadores, velocidade, nr, nr ? soma_r / nr : 0, max_r, resp_tarde + 0, sem_resposta + 0,
        vezes, nv ? soma_v / nv : 0, max_v, vez_tarde + 0, vez_nao_ouvida + 0, falsas + 0, titulo + 0, faixa + 0,
        repetidas + 0, vezes ? falado / vezes : 0, vezes ? eco / vezes : 0
}
