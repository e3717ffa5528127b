# shellcheck shell=bash
# As linhas da lista, lidas do mesmo jeito pela campanha (rodar) e pela conferência (conferir): arquivo,
# expressão do sed, o que muda e, se houver, os testes de ponta a ponta, separados por tabulação. Uma
# linha equivalente vem comentada, com o # colado no arquivo; os outros comentários não têm tabulação.

# Cada linha, como "número<TAB>equivalente (0 ou 1)<TAB>arquivo<TAB>expressão<TAB>descrição<TAB>e2e".
linhas_da_lista() {
    local numero=0 linha equivalente
    while IFS= read -r linha || [ -n "$linha" ]; do
        numero=$((numero + 1))
        [[ -z "$linha" || "$linha" != *$'\t'* ]] && continue
        equivalente=0
        if [[ "$linha" == \#* ]]; then
            equivalente=1
            linha=${linha#\#}
        fi
        printf '%s\t%s\t%s\n' "$numero" "$equivalente" "$linha"
    done <"$1"
}

# O arquivo da raiz com a expressão aplicada, em destino; falha (com o motivo na saída de erro) se o
# arquivo não existe, se o sed recusa a expressão ou se ela não muda nada.
mutar() {
    local raiz=$1 arquivo=$2 expressao=$3 destino=$4
    if [ ! -f "$raiz/$arquivo" ]; then
        echo "o arquivo não existe" >&2
        return 1
    fi
    if ! sed -e "$expressao" "$raiz/$arquivo" >"$destino" 2>/dev/null; then
        echo "o sed recusa a expressão" >&2
        return 1
    fi
    if cmp -s "$raiz/$arquivo" "$destino"; then
        echo "a expressão não muda nada" >&2
        return 1
    fi
}

# A pasta de cima do arquivo, para as contas por pasta.
pasta_de() {
    echo "${1%%/*}"
}
