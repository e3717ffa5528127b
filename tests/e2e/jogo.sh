# O que se vê na janela do jogo: posições do leiaute (pixels da área cliente) e as figuras esperadas, tiradas de assets/.

# O leiaute (ui/leiaute.h) como variáveis, escrito pelo zelvo-leiaute na compilação: FORCA_X, FORCA_Y,
# FORCA_L, FORCA_A, COLUNA, as cores em r,g,b… O ctest diz onde; à mão, é o de build/.
LEIAUTE=${ZELVO_LEIAUTE:-$E2E/../../build/leiaute.sh}
[ -f "$LEIAUTE" ] || { printf 'FALHA: falta %s, que a compilação escreve (./testar)\n' "$LEIAUTE" >&2; exit 1; }
. "$LEIAUTE"
# O marcador cobre as linhas de cima da forca da coluna da vez: quantas, e quantas dele ficam acima dela.
SOB_O_MARCADOR=$((MARCA_Y + MARCA_A - FORCA_Y))
ACIMA_DA_FORCA=$((FORCA_Y - MARCA_Y))

# Cópias e recortes das figuras do projeto, para comparar pixel a pixel com a tela.
preparar_figuras_esperadas() {
    ESPERADO="$PASTA/esperado"
    mkdir -p "$ESPERADO"
    convert "$FIGURAS/forca.png" -alpha off "$ESPERADO/forca.png"
    # Sob o marcador da coluna da vez, compara-se a forca da primeira linha que ele não cobre para baixo.
    local sem_topo="${FORCA_L}x$((FORCA_A - SOB_O_MARCADOR))+0+$SOB_O_MARCADOR"
    convert "$FIGURAS/forca.png" -alpha off -crop "$sem_topo" +repage "$ESPERADO/forca-sem-topo.png"
    convert "$FIGURAS/enforcado.png" -alpha off -crop "$sem_topo" +repage "$ESPERADO/enforcado-sem-topo.png"
    # Do marcador, só o que fica acima das forcas.
    convert "$FIGURAS/urubu.png" -alpha off -crop "${MARCA_L}x$ACIMA_DA_FORCA+0+0" +repage "$ESPERADO/urubu-alto.png"
    convert "$FIGURAS/letras.png" -alpha off "$ESPERADO/letras.png"
    local estagio
    for estagio in 0 1 2 3 4 5 6 7 8; do
        # O último quadro da linha do estágio na folha de quadros: o que fica na caixa no fim.
        convert "$FIGURAS/bonecos.png" -alpha off \
            -crop "${QUADRO_L}x$QUADRO_A+$ULTIMO_QUADRO_X+$((GRADE + ENTRE_ESTAGIOS * estagio))" +repage \
            "$ESPERADO/boneco-$estagio.png"
    done
}

numero_da_letra() { printf '%d' $(($(printf '%d' "'$1") - 64)); }

# A faixa de letras como deve estar com as letras dadas em cinza claro: a célula da letra n ocupa
# x 16(n−1) a 16n−1 da figura, e só os pixels pretos dela mudam.
faixa_com_cinza() {
    local letras=$1 saida="$ESPERADO/faixa-$1.png" n i
    local args=()
    for ((i = 0; i < ${#letras}; i++)); do
        n=$(numero_da_letra "${letras:i:1}")
        args+=(-region "${LARGURA_DA_LETRA}x$LETRAS_A+$((LARGURA_DA_LETRA * (n - 1)))+0" -fill "rgb($CINZA_CLARO)"
            -opaque black +region)
    done
    convert "$ESPERADO/letras.png" "${args[@]}" "$saida"
    printf '%s' "$saida"
}

faixa_com() {
    regiao_igual faixa "$LETRAS_X" "$LETRAS_Y" "$LETRAS_L" "$LETRAS_A" "$(faixa_com_cinza "$1")"
}

# Um duplo clique no meio do desenho da letra, que fica nas colunas 1 a 10 da célula e nas linhas 3 a 16.
duplo_clique_na_letra() {
    local n
    n=$(numero_da_letra "$1")
    clicar_duas_vezes $((FAIXA_X + LARGURA_DA_LETRA * (n - 1) + 6)) $((FAIXA_Y + 10))
}

# Forca da coluna i, e o enforcado no mesmo lugar.
forca_x() { printf '%d' $((FORCA_X + COLUNA * $1)); }
forca_em() { regiao_igual "forca$1" "$(forca_x "$1")" "$FORCA_Y" "$FORCA_L" "$FORCA_A" "$ESPERADO/forca.png"; }
forca_sob_o_marcador() {
    regiao_igual "forca$1" "$(forca_x "$1")" $((FORCA_Y + SOB_O_MARCADOR)) "$FORCA_L" $((FORCA_A - SOB_O_MARCADOR)) \
        "$ESPERADO/forca-sem-topo.png"
}
enforcado_em() {
    regiao_igual "enforcado$1" "$(forca_x "$1")" $((FORCA_Y + SOB_O_MARCADOR)) "$FORCA_L" $((FORCA_A - SOB_O_MARCADOR)) \
        "$ESPERADO/enforcado-sem-topo.png"
}
coluna_vazia() { toda_da_cor "$(forca_x "$1")" "$FORCA_Y" "$FORCA_L" "$FORCA_A" "$BRANCO"; }

# Caixa do boneco da coluna i; o quadro vai no topo, e o do vencedor mais abaixo, sob linhas brancas.
boneco_em() {
    local i=$1 estagio=$2 x=$((BONECO_X + COLUNA * $1))
    if [ "$estagio" -eq 8 ]; then
        toda_da_cor "$x" "$BONECO_Y" "$QUADRO_L" "$DESLOCAMENTO_DO_VENCEDOR" "$BRANCO" &&
            regiao_igual "boneco$i" "$x" $((BONECO_Y + DESLOCAMENTO_DO_VENCEDOR)) "$QUADRO_L" "$QUADRO_A" \
                "$ESPERADO/boneco-8.png"
    else
        regiao_igual "boneco$i" "$x" "$BONECO_Y" "$QUADRO_L" "$QUADRO_A" "$ESPERADO/boneco-$estagio.png"
    fi
}
caixa_em_branco() { toda_da_cor $((BONECO_X + COLUNA * $1)) "$BONECO_Y" "$BONECO_L" "$BONECO_A" "$BRANCO"; }
caixa_desenhada() {
    caixa_em_branco "$1" && { MOTIVO="a caixa do boneco $1 está toda branca"; return 1; }
    return 0
}

# O marcador (urubu) sobre a coluna i, na parte acima da forca.
marcador_em() {
    regiao_igual "marcador$1" $((MARCA_X + COLUNA * $1)) "$MARCA_Y" "$MARCA_L" "$ACIMA_DA_FORCA" "$ESPERADO/urubu-alto.png"
}

# Qual coluna tem o marcador na foto de agora.
jogador_da_vez() {
    local i
    for i in 0 1 2 3 4; do
        marcador_em "$i" && { printf '%d' "$i"; return 0; }
    done
    MOTIVO="o marcador não está sobre coluna alguma"
    return 1
}

# A mensagem, texto azul em negrito; sem ela, branco até a linha antes da palavra.
mensagem_azul() { ha_cor "$MENSAGEM_X" "$MENSAGEM_Y" "$MENSAGEM_L" "$MENSAGEM_A" "$AZUL" 30; }
sem_mensagem() { toda_da_cor "$MENSAGEM_X" "$MENSAGEM_Y" "$MENSAGEM_L" $((MENSAGEM_A - 1)) "$BRANCO"; }

# O número da contagem, em algarismos azul-marinho, até a borda direita do quadrado afundado.
contagem_visivel() {
    ha_cor "$CONTAGEM_X" "$CONTAGEM_Y" $((QUADRADO_DA_CONTAGEM_X + QUADRADO_DA_CONTAGEM_L - CONTAGEM_X)) "$CONTAGEM_A" \
        "$MARINHO" 30
}

# O botão Jogar; nos seus 5 pixels da esquerda pode aparecer o pisca da pista.
jogar_escondido() {
    local n
    recortar $((JOGAR_X + 5)) "$JOGAR_Y" $((JOGAR_L - 5)) "$JOGAR_A" "$PASTA/recorte-jogar.png"
    n=$(convert "$PASTA/recorte-jogar.png" -format '%k' info:)
    MOTIVO="a região do botão Jogar tem $n cores"
    [ "$n" -eq 1 ]
}
jogar_visivel() {
    jogar_escondido && { MOTIVO="o botão Jogar não aparece"; return 1; }
    return 0
}

# A caixa do nome da coluna i, clicada no meio.
clicar_no_nome() { clicar $((NOME_X + COLUNA * $1 + 50)) $((NOME_Y + 9)); }

# A palavra revelada, fonte monoespaçada de 16 pixels por letra: por casa, "#" se há tinta nas 11 linhas
# de cima (letra revelada), "-" se só na altura do traço (linhas 13 a 15), " " se vazia.
tinta() {
    convert "$PASTA/recorte-palavra.png" -crop "16x$3+$1+$2" +repage -fx 'r<0.5' -format '%[fx:int(mean*w*h+0.5)]' info:
}
padrao_da_palavra() {
    local casas=$1 i x padrao=""
    recortar "$PALAVRA_X" "$PALAVRA_Y" "$PALAVRA_L" "$PALAVRA_A" "$PASTA/recorte-palavra.png"
    for ((i = 0; i < casas; i++)); do
        x=$((16 * i))
        if [ "$(tinta "$x" 0 11)" -gt 0 ]; then
            padrao+="#"
        elif [ "$(tinta "$x" 13 3)" -gt 0 ]; then
            padrao+="-"
        else
            padrao+=" "
        fi
    done
    printf '%s' "$padrao"
}
palavra_mostra() {
    local padrao
    padrao=$(padrao_da_palavra ${#1})
    MOTIVO="a palavra mostra \"$padrao\" (# letra, - traço), esperava \"$1\""
    [ "$padrao" = "$1" ]
}

# A vez da coluna i: o marcador sobre ela e a contagem de novo à mostra.
esperar_vez() { esperar_ver 10 "a vez da coluna $1" eval "marcador_em $1 && contagem_visivel"; }

# Uma letra que não está na palavra: a animação termina com o novo estágio na caixa do jogador.
errar() {
    local coluna=$1 estagio=$2 letra=$3
    teclar "$letra"
    esperar_ver 10 "o estágio $estagio na caixa da coluna $coluna depois da letra $letra" boneco_em "$coluna" "$estagio"
}

# A caixa da palavra: habilitada, o fundo fica branco, também à direita de onde chega a palavra. O Alt+D
# do Qt clica o botão só uns 100 ms depois (animateClick): teclas antes disso iriam para o botão.
entrada_aberta() { pixel_e $((CAIXA_DA_PALAVRA_X + 134)) $((CAIXA_DA_PALAVRA_Y + 9)) "$BRANCO"; }
abrir_entrada() {
    teclar alt+d
    esperar_ver 5 "a entrada da palavra aberta" entrada_aberta
}

# O Continuar: guarda-se seu aspecto desabilitado antes do primeiro jogo, para saber depois se está
# habilitado (decisão, palavra ganha) ou não (escolha de letra, animação).
continuar=("$CONTINUAR_X" "$CONTINUAR_Y" "$CONTINUAR_L" "$CONTINUAR_A")
guardar_continuar_desabilitado() { recortar "${continuar[@]}" "$ESPERADO/continuar-desabilitado.png"; }
continuar_desabilitado() { regiao_igual continuar "${continuar[@]}" "$ESPERADO/continuar-desabilitado.png"; }
continuar_habilitado() { regiao_diferente continuar "${continuar[@]}" "$ESPERADO/continuar-desabilitado.png"; }

# Depois do A de Bia (coluna B) na primeira palavra, CASA, tudo pelo teclado: a palavra digitada errada,
# um erro de Ana (coluna A), o C com Continuar, outro erro de Ana e o S que completa, até o Return que
# traz a segunda palavra.
resto_da_primeira_palavra() {
    local a=$1 b=$2
    # Digitar a palavra (Alt+D), errada: CAMA é um erro de Bia.
    abrir_entrada
    digitar cama
    teclar Return
    esperar_ver 10 "a cabeça de Bia depois da palavra errada" boneco_em "$b" 1
    esperar_vez "$a"
    errar "$a" 2 y
    esperar_vez "$b"
    # C revela a primeira posição; Continuar (Alt+C) passa a vez sem erro.
    teclar c
    esperar_ver 5 "CA-A depois do C" palavra_mostra "##-#"
    teclar alt+c
    esperar_vez "$a"
    conferir "passar a vez mudou o boneco de Bia" boneco_em "$b" 1
    errar "$a" 3 x
    esperar_vez "$b"
    # S completa a palavra: sem mensagem, e o Continuar focado traz a palavra seguinte.
    teclar s
    esperar_ver 5 "CASA completa" palavra_mostra "####"
    conferir "mensagem ao completar a palavra letra a letra" sem_mensagem
    teclar Return
}

# Depois do Return que traz a segunda palavra, tudo pelo teclado: a segunda palavra,
# acertada por Bia (coluna B) digitando-a, e a terceira, até o sétimo erro de Ana (coluna A) e a coroa de Bia.
da_segunda_palavra_a_coroa() {
    local a=$1 b=$2
    # Segunda palavra: a faixa volta toda preta e a vez vai a quem vem depois de Bia.
    esperar_ver 5 "a palavra nova: ---- e faixa preta" eval 'palavra_mostra "----" && faixa_com ""'
    esperar_vez "$a"
    errar "$a" 4 w
    esperar_vez "$b"
    teclar a
    esperar_ver 5 "-A-A" palavra_mostra "-#-#"
    # Palavra certa, digitada em minúsculas: a mensagem azul, e a folha vira, a caixa fica branca.
    abrir_entrada
    digitar casa
    teclar Return
    esperar_ver 5 "a mensagem azul de acerto" mensagem_azul
    esperar_ver 10 "a caixa de Bia limpa depois da palavra certa" eval "boneco_em $b 0 && caixa_em_branco $b"
    teclar alt+c
    # Terceira palavra.
    esperar_vez "$a"
    conferir "a mensagem de acerto ficou na vez seguinte" sem_mensagem
    errar "$a" 5 v
    esperar_vez "$b"
    teclar c
    esperar_ver 5 "C---" palavra_mostra "#---"
    teclar alt+c
    esperar_vez "$a"
    errar "$a" 6 t
    esperar_vez "$b"
    teclar s
    esperar_ver 5 "C-S-" palavra_mostra "#-#-"
    teclar alt+c
    esperar_vez "$a"
    # Sétimo erro de Ana: o enforcado toma o lugar da forca; Bia, a última, ganha a coroa e a mensagem.
    teclar r
    esperar_ver 10 "o enforcado na coluna de Ana" enforcado_em "$a"
    esperar_ver 5 "a mensagem azul da vitória" mensagem_azul
    esperar_ver 10 "a coroa de Bia, 20 linhas abaixo do topo da caixa" boneco_em "$b" 8
    esperar_ver 5 "o botão Jogar de volta no fim do jogo" jogar_visivel
}
