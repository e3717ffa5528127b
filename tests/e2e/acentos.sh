#!/usr/bin/env bash
# As maiúsculas acentuadas da palavra revelada, na escala 1 e no X de verdade, cada uma como ela mesma:
# o til do Ã e do Õ ondula (com a fonte ajustada aos pixels, era uma barra reta, e o Ã se lia Ā), o
# circunflexo do Â, do Ê e do Ô tem bico, a cedilha do Ç desce abaixo da linha.
# Uso: acentos.sh PROGRAMA PASTA_DAS_FIGURAS
. "$(dirname "$0")/comum.sh"
iniciar_teste acentos "$1" "$2"
iniciar_x 1280x1024
preparar_pasta_do_jogo
gravar_palavras "$PASTA_DO_JOGO/Zelvo" "AOAEOC|ÃÕÂÊÔÇ|Acentos|Til e chapéu|Cedilha"
gravar_nomes "$PASTA_DO_JOGO/Nomes.dat" "Ana" "" "" "" ""

abrir_jogo
teclar Return
esperar_janela_nova
esperar_ver 10 "a forca da coluna 0" forca_em 0
guardar_continuar_desabilitado
teclar alt+j
esperar_vez 0
for letra in a o e; do
    teclar "$letra"
    esperar_ver 5 "a letra $letra revelada" continuar_habilitado
    teclar alt+c
    esperar_vez 0
done
teclar c
esperar_ver 5 "a palavra inteira" palavra_mostra "######"
guardar_foto acentos

# Cada casa de 16 colunas do rótulo (248,64), 289 × 25, em tinta (#) e fundo, numa linha de texto por linha
# de pixels; o python confere a forma de cada acento.
recortar 248 64 96 25 "$PASTA/palavra.png"
convert "$PASTA/palavra.png" -colorspace gray -threshold 50% -compress none pbm:"$PASTA/palavra.pbm"
conferir "algum acento não se lê" python3 - "$PASTA/palavra.pbm" <<'FIM'
import sys
partes = open(sys.argv[1]).read().split()
largura, altura = int(partes[1]), int(partes[2])
bits = [int(b) for b in "".join(partes[3:])]
tinta = [[bits[y * largura + x] for x in range(largura)] for y in range(altura)]

def casa(n):
    return [linha[16 * n:16 * n + 16] for linha in tinta]

def colunas(linha):
    return [x for x, b in enumerate(linha) if b]

# O acento: as linhas de tinta de cima, até a primeira linha vazia antes da letra.
def acento(c):
    linhas = []
    for linha in c:
        if colunas(linha):
            linhas.append(colunas(linha))
        elif linhas:
            return linhas
    return linhas

falhas = []
for n, nome in ((0, "Ã"), (1, "Õ")):
    a = acento(casa(n))
    de_cima = a[0] if a else []
    # A barra tem a linha de cima cheia de ponta a ponta; a onda do til tem um vão nela.
    if len(a) < 2 or len(de_cima) == de_cima[-1] - de_cima[0] + 1:
        falhas.append(f"o til do {nome} é uma barra: {a}")
for n, nome in ((2, "Â"), (3, "Ê"), (4, "Ô")):
    a = acento(casa(n))
    larguras = [l[-1] - l[0] + 1 for l in a]
    if len(a) < 2 or larguras[0] * 10 > max(larguras) * 7:
        falhas.append(f"o circunflexo do {nome} não tem bico: {a}")
# A cedilha: tinta abaixo da última linha de tinta do O ao lado.
def fundo(c):
    return max(y for y, linha in enumerate(c) if colunas(linha))
if fundo(casa(5)) < fundo(casa(4)) + 3:
    falhas.append("a cedilha do Ç não desce abaixo da linha")
print("; ".join(falhas), file=sys.stderr)
sys.exit(1 if falhas else 0)
FIM
