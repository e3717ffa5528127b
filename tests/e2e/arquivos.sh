# Arquivos de amostra na forma que o jogo lê: registros de tamanho fixo, em Windows-1252, completados com brancos.

# Um campo de N bytes: o texto (UTF-8 no script) passado a Windows-1252, cortado ou completado com brancos.
campo() {
    local texto=$1 tamanho=$2 bytes
    bytes=$(printf '%s' "$texto" | iconv -f UTF-8 -t WINDOWS-1252)
    LC_ALL=C printf '%-*.*s' "$tamanho" "$tamanho" "$bytes"
}

# gravar_palavras ARQUIVO "PALAVRA|EXIBIÇÃO|PISTA1|PISTA2|PISTA3"...
# Registros de 512 bytes: cinco campos de 32 e 352 brancos de resto.
gravar_palavras() {
    local arquivo=$1 registro palavra exibicao pista1 pista2 pista3
    shift
    : >"$arquivo"
    for registro in "$@"; do
        IFS='|' read -r palavra exibicao pista1 pista2 pista3 <<<"$registro"
        {
            campo "$palavra" 32
            campo "$exibicao" 32
            campo "$pista1" 32
            campo "$pista2" 32
            campo "$pista3" 32
            campo "" 352
        } >>"$arquivo"
    done
    [ "$(stat -c %s "$arquivo")" -eq $((512 * $#)) ] || falhar "o gerador escreveu $arquivo com tamanho errado"
}

# gravar_nomes ARQUIVO NOME0 NOME1 NOME2 NOME3 NOME4: cinco registros de 32 bytes, 160 no total.
gravar_nomes() {
    local arquivo=$1 i
    shift
    : >"$arquivo"
    for i in 1 2 3 4 5; do
        campo "${!i:-}" 32 >>"$arquivo"
    done
}

# Confere, byte a byte, o arquivo de nomes que o jogo gravou.
conferir_nomes_gravados() {
    local arquivo=$1 esperado="$PASTA/Nomes.esperado"
    shift
    [ -f "$arquivo" ] || falhar "o jogo não gravou $arquivo"
    [ "$(stat -c %s "$arquivo")" -eq 160 ] || falhar "$arquivo tem $(stat -c %s "$arquivo") bytes, e não 160"
    gravar_nomes "$esperado" "$@"
    cmp -s "$arquivo" "$esperado" || falhar "$arquivo difere do esperado ($*): $(od -c "$arquivo" | head -12)"
}
