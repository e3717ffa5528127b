# O que se vê na janela do jogo: posições do leiaute (pixels da área cliente) e as figuras esperadas, tiradas de assets/.

COLUNA=112
BRANCO=255,255,255
CINZA_CLARO=192,192,192
AZUL=0,0,255
MARINHO=0,0,128

# Cópias e recortes das figuras do projeto, para comparar pixel a pixel com a tela.
preparar_figuras_esperadas() {
    ESPERADO="$PASTA/esperado"
    mkdir -p "$ESPERADO"
    convert "$FIGURAS/forca.png" -alpha off "$ESPERADO/forca.png"
    # O marcador cobre as 17 linhas de cima da forca da coluna da vez: compara-se dali para baixo.
    convert "$FIGURAS/forca.png" -alpha off -crop 112x143+0+17 +repage "$ESPERADO/forca-sem-topo.png"
    convert "$FIGURAS/enforcado.png" -alpha off -crop 112x143+0+17 +repage "$ESPERADO/enforcado-sem-topo.png"
    # Do marcador, só o que fica acima das forcas (linhas 97 a 175 da janela).
    convert "$FIGURAS/urubu.png" -alpha off -crop 96x79+0+0 +repage "$ESPERADO/urubu-alto.png"
    convert "$FIGURAS/letras.png" -alpha off "$ESPERADO/letras.png"
    local estagio
    for estagio in 0 1 2 3 4 5 6 7 8; do
        # Quarto quadro (x = 1 + 49·3) da linha do estágio na folha de quadros: o que fica na caixa no fim.
        convert "$FIGURAS/bonecos.png" -alpha off -crop "48x96+148+$((1 + 97 * estagio))" +repage \
            "$ESPERADO/boneco-$estagio.png"
    done
}

numero_da_letra() { printf '%d' $(($(printf '%d' "'$1") - 64)); }

# A faixa de letras (128,16) como deve estar com as letras dadas em cinza claro: a célula da letra n
# ocupa x 16(n−1) a 16n−1 da figura, e só os pixels pretos dela mudam.
faixa_com_cinza() {
    local letras=$1 saida="$ESPERADO/faixa-$1.png" n i
    local args=()
    for ((i = 0; i < ${#letras}; i++)); do
        n=$(numero_da_letra "${letras:i:1}")
        args+=(-region "16x19+$((16 * (n - 1)))+0" -fill "rgb($CINZA_CLARO)" -opaque black +region)
    done
    convert "$ESPERADO/letras.png" "${args[@]}" "$saida"
    printf '%s' "$saida"
}

faixa_com() {
    regiao_igual faixa 128 16 416 19 "$(faixa_com_cinza "$1")"
}

# Um duplo clique no meio do desenho da letra: célula x 128+16(n−1) a +15, desenho nas linhas 19 a 32.
duplo_clique_na_letra() {
    local n
    n=$(numero_da_letra "$1")
    clicar_duas_vezes $((128 + 16 * (n - 1) + 6)) 26
}

# Forca i em (32+112i, 176), 112 × 160.
forca_em() { regiao_igual "forca$1" $((32 + COLUNA * $1)) 176 112 160 "$ESPERADO/forca.png"; }
forca_sob_o_marcador() { regiao_igual "forca$1" $((32 + COLUNA * $1)) 193 112 143 "$ESPERADO/forca-sem-topo.png"; }
enforcado_em() { regiao_igual "enforcado$1" $((32 + COLUNA * $1)) 193 112 143 "$ESPERADO/enforcado-sem-topo.png"; }
coluna_vazia() { toda_da_cor $((32 + COLUNA * $1)) 176 112 160 "$BRANCO"; }

# Caixa do boneco i em (57+112i, 207), 48 × 120; o quadro vai no topo, e o do vencedor 20 linhas abaixo.
boneco_em() {
    local i=$1 estagio=$2 x=$((57 + COLUNA * $1))
    if [ "$estagio" -eq 8 ]; then
        toda_da_cor "$x" 207 48 20 "$BRANCO" && regiao_igual "boneco$i" "$x" 227 48 96 "$ESPERADO/boneco-8.png"
    else
        regiao_igual "boneco$i" "$x" 207 48 96 "$ESPERADO/boneco-$estagio.png"
    fi
}
caixa_em_branco() { toda_da_cor $((57 + COLUNA * $1)) 207 48 120 "$BRANCO"; }
caixa_desenhada() {
    caixa_em_branco "$1" && { MOTIVO="a caixa do boneco $1 está toda branca"; return 1; }
    return 0
}

# Marcador (urubu) em (60+112i, 97).
marcador_em() { regiao_igual "marcador$1" $((60 + COLUNA * $1)) 97 96 79 "$ESPERADO/urubu-alto.png"; }

# Qual coluna tem o marcador na foto de agora.
jogador_da_vez() {
    local i
    for i in 0 1 2 3 4; do
        marcador_em "$i" && { printf '%d' "$i"; return 0; }
    done
    MOTIVO="o marcador não está sobre coluna alguma"
    return 1
}

# Label5, a mensagem, em (144,48) 481 × 17, texto azul em negrito.
mensagem_azul() { ha_cor 144 48 481 17 "$AZUL" 30; }
sem_mensagem() { toda_da_cor 144 48 481 16 "$BRANCO"; }

# Label3, a contagem, em (302,375): algarismos azul-marinho.
contagem_visivel() { ha_cor 302 375 35 49 "$MARINHO" 30; }

# Command3 (Jogar) em (432,392) 65 × 25; à esquerda de x 437 pode aparecer o pisca da pista.
jogar_escondido() {
    local n
    recortar 437 392 60 25 "$PASTA/recorte-jogar.png"
    n=$(convert "$PASTA/recorte-jogar.png" -format '%k' info:)
    MOTIVO="a região do botão Jogar tem $n cores"
    [ "$n" -eq 1 ]
}
jogar_visivel() {
    jogar_escondido && { MOTIVO="o botão Jogar não aparece"; return 1; }
    return 0
}

# Text1(i), a caixa do nome, em (40+112i, 344) 105 × 19.
clicar_no_nome() { clicar $((40 + COLUNA * $1 + 50)) 353; }

# Label4, a palavra, em (248,64) 289 × 25, fonte monoespaçada de 16 pixels por letra: por casa, "#" se há
# tinta nas linhas 64 a 74 (letra revelada), "-" se só na altura do traço (linhas 77 a 79), " " se vazia.
tinta() {
    convert "$PASTA/recorte-palavra.png" -crop "16x$3+$1+$2" +repage -fx 'r<0.5' -format '%[fx:int(mean*w*h+0.5)]' info:
}
padrao_da_palavra() {
    local casas=$1 i x padrao=""
    recortar 248 64 289 25 "$PASTA/recorte-palavra.png"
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

# Text2, a entrada da palavra, em (16,424) 209 × 19: habilitada, o fundo fica branco. O Alt+D do Qt clica
# o botão só uns 100 ms depois (animateClick): teclas antes disso iriam para o botão.
entrada_aberta() { pixel_e 150 433 "$BRANCO"; }
abrir_entrada() {
    teclar alt+d
    esperar_ver 5 "a entrada da palavra aberta" entrada_aberta
}

# Command2 (Continuar) em (144,392) 81 × 25: guarda-se seu aspecto desabilitado antes do primeiro jogo,
# para saber depois se está habilitado (decisão, palavra ganha) ou não (escolha de letra, animação).
guardar_continuar_desabilitado() { recortar 144 392 81 25 "$ESPERADO/continuar-desabilitado.png"; }
continuar_desabilitado() { regiao_igual continuar 144 392 81 25 "$ESPERADO/continuar-desabilitado.png"; }
continuar_habilitado() { regiao_diferente continuar 144 392 81 25 "$ESPERADO/continuar-desabilitado.png"; }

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
    # Palavra certa, digitada em minúsculas: mensagem azul em (144,48) e a folha vira, a caixa fica branca.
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
