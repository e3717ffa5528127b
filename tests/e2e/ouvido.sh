#!/usr/bin/env bash
# O começo de um jogo jogado pela roda, com o Orca em português e cada fala no tempo da voz pt-br: a jogadora
# cega ANA começa o jogo, ouve a vez, acerta uma letra e passa; na vez seguinte pergunta ao F2 e erra uma;
# BIA tecla pelo que vê. Confere que a roda leu a tela e o Orca, e as metas que o jogo já cumpre: a resposta
# a cada letra dela em até 1 s, e o Orca recebendo apertadas as letras, o F2 e as teclas de acesso. O
# relatório inteiro vai para o registro do teste. As partidas
# inteiras estão em bench/ouvir. Uso: ouvido.sh PROGRAMA PASTA_DAS_FIGURAS ZELVO_RODA ZELVO_OUVIDO
. "$(dirname "$0")/comum.sh"
. "$E2E/leitor.sh"
. "$E2E/ouvir.sh"
iniciar_teste ouvido "$1" "$2"
RODA=$3
OUVIDO=$4
[ -x "$OUVIDO" ] || falhar "o zelvo-ouvido ($OUVIDO) não existe: compile antes"
em_portugues
iniciar_x 1280x1024
fala_do_orca_em 50
iniciar_leitor
PALAVRA_DA_RODA=CASA
preparar_roda 2 3
jogar_roda "$RODA" "$PASTA/roda" --curta --limite 150
"$OUVIDO" metas "$PASTA/roda" >"$PASTA/relatorio" || falhar "o zelvo-ouvido não mediu a partida: $(cat "$PASTA/relatorio")"
sed 's/^/ouvido: /' "$PASTA/relatorio" >&2

grep -qF "notificação Jogo novo" "$PASTA/roda/eventos" || falhar "o Orca não disse \"notificação\" em português"
# Da tela: a marca nas duas colunas e as letras em cinza na faixa.
for coluna in 0 1; do
    grep -qP "\tvez\t$coluna\t" "$PASTA/roda/tela" || falhar "a roda não viu a marca sobre a coluna $coluna"
done
grep -qP "\tcinza\t" "$PASTA/roda/tela" || falhar "a roda não viu letra cinza na faixa"
# As teclas dela, cada uma depois de ouvir o que precisava: Alt+J, a letra certa, Alt+C, F2, a letra errada.
teclas_dela=$(awk -F'\t' '$2 == 0 { printf "%s ", ($3 ~ /^[a-z]$/ ? "letra" : $3) }' "$PASTA/roda/teclas")
[ "$teclas_dela" = "alt+j letra alt+c F2 letra " ] || falhar "ANA teclou \"$teclas_dela\""
# A vez dela foi ouvida nas duas vezes, e cada letra dela foi respondida em até 1 s.
vezes=$(sed -n '/^## As vezes dela/,/^outras vezes/p' "$PASTA/relatorio" | grep -vc '^início\|^##\|^outras\|^$' || true)
[ "$vezes" -ge 2 ] || falhar "a roda mediu $vezes vezes de ANA, esperava 2"
sed -n '/^## As vezes dela/,/^outras vezes/p' "$PASTA/relatorio" | grep -v '^início\|aberta no fim' | grep -q "não ouvida\|PERDIDA" &&
    falhar "uma vez de ANA não foi ouvida, ou foi perdida"
awk -F'\t' '$2 ~ /^[a-z]$/ { n++; if ($3 + 0 > 1) tarde++ } END { exit !(n == 2 && !tarde) }' "$PASTA/relatorio" ||
    falhar "as letras de ANA não foram respondidas em até 1 s: $(grep -P '\t[a-z]\t' "$PASTA/relatorio")"
# O Orca recebeu as letras apertadas (é o que o faz calar a cada letra).
[ "$(awk -F'\t' '$1 ~ /^[a-z]$/ && $2 == "apertada"' <("$OUVIDO" teclas "$PASTA/roda/teclas" <(gzip -dc "$PASTA/roda/orca.log.gz") || true) | wc -l)" -ge 3 ] ||
    falhar "o Orca não recebeu apertadas as letras tecladas"
# E o F2 e as teclas de acesso, pelo registro do Orca (o que o barramento de acessibilidade lhe deu).
for tecla in alt+j alt+c F2; do
    "$OUVIDO" teclas "$PASTA/roda/teclas" <(gzip -dc "$PASTA/roda/orca.log.gz") | awk -F'\t' -v t="$tecla" '$1 == t && $2 == "apertada" { achou = 1 } END { exit !achou }' ||
        falhar "o Orca não recebeu $tecla apertado"
done
