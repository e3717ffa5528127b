#!/usr/bin/env bash
# Uma partida só pelo teclado, ouvida pelo Orca: os controles com nome, a velocidade no 0, uma letra certa
# soletrando a palavra, uma errada com os erros, a pista quando aparece e a palavra inteira digitada.
# Uso: leitor_de_tela.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
. "$E2E/leitor.sh"
iniciar_teste leitor_de_tela "$1" "$2"
iniciar_x 1280x1024
iniciar_leitor
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "CASA|CASA|Lar|Lar|Lar"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""

passar_da_abertura
marcar
teclar F2
ouvir 10 "Jogadores, Ana. Velocidade 3. Jogar com Alt+J."

# Da caixa do nome 1 ao controle deslizante: as outras quatro caixas; os botões e caixas desabilitados ficam de fora.
marcar
teclar Tab Tab Tab Tab Tab
ouvir 10 "Velocidade slider 3"
teclar Home
marcar
teclar F2
ouvir 10 "Velocidade 0."

marcar
COMECO=$MARCA
teclar alt+j
# A vez primeiro: quem começou o jogo sabe que jogo começou.
ouvir 20 "Vez de Ana."
ouvir 10 "Jogo novo, com Ana."
ouvir 10 "Faixa de letras"

marcar
teclar a
ouvir 10 "Letra A, certa, 2 vezes."
ouvir 10 "Digitar a Palavra"
marcar
teclar alt+c
ouvir 10 "Vez de Ana."

marcar
teclar z
ouvir 10 "Letra Z, errada."
ouvir 10 "Vez de Ana."

# No 0, a pista vem no primeiro tique depois de 20 s de jogo; as vezes que se esgotam até lá custam erros.
marcar
ouvir 60 "Pista, Lar."
# Uma vez inteira pela frente para a letra e a palavra.
marcar
ouvir 30 "Vez de Ana."
marcar
teclar c
ouvir 10 "Letra C, certa."
marcar
teclar alt+d
ouvir 10 "Palavra"
digitar casa
marcar
teclar Return
ouvir 10 "Você acertou, ANA, a palavra é CASA."
ouvir 15 "Continuar"

# O foco ficou onde o jogo o pôs: nenhuma caixa de nome, boneco ou pista falada desde o Jogar.
sem_foco_perdido_desde "$COMECO"
# Cada lance, uma vez só.
dita_vezes 1 "Letra A, certa"
dita_vezes 1 "Letra Z, errada."
dita_vezes 1 "Letra C, certa."
dita_vezes 1 "Você acertou"
# A caixa que o jogo focou se lê inteira, não "An.".
falas | grep -qx "Ana\." || falhar "a caixa do nome 1 não foi lida inteira: $(falas | head -n 8 | tr '\n' '|')"
# Nas animações o foco fica onde está: desde o Jogar, o título da janela não volta, e a faixa só é dita
# quando o jogo lhe dá o foco vindo de outro controle (no Jogar e no Alt+C depois da letra certa).
desde_o_jogar() { falas | tail -n +$((COMECO + 1)) | grep -cF -- "$1" || true; }
[ "$(desde_o_jogar "jogo da forca para toda a família")" -eq 0 ] || falhar "o título da janela voltou depois do Jogar"
[ "$(desde_o_jogar "Faixa de letras.")" -eq 2 ] || falhar "a faixa foi dita $(desde_o_jogar "Faixa de letras.") vezes desde o Jogar, esperava 2"
