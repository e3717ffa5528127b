# A ferramenta como o usuário a chama: ajuda, erro como arquivo:linha, cota exigida e ida e volta.
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})

function(rodar esperado)
    execute_process(COMMAND ${FERRAMENTA} ${ARGN}
        RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
    if(NOT resultado EQUAL esperado)
        message(FATAL_ERROR "zelvo-palavras ${ARGN}: saiu com ${resultado}, esperava ${esperado}\n${saida}${erros}")
    endif()
    set(saida "${saida}" PARENT_SCOPE)
    set(erros "${erros}" PARENT_SCOPE)
endfunction()

function(exigir mensagem)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "${mensagem}")
    endif()
endfunction()

rodar(0 --help)
string(FIND "${saida}" "zelvo-palavras compilar [--exigir N] FONTE.tsv SAIDA" achou)
exigir("a ajuda não mostra como compilar:\n${saida}" achou GREATER -1)
string(FIND "${saida}" "(MAR numa pista de SUBMARINO)" achou)
exigir("a ajuda não fala do termo dentro da palavra:\n${saida}" achou GREATER -1)
string(FIND "${saida}" "Cada pista vale sozinha" achou)
exigir("a ajuda não diz que cada pista vale sozinha:\n${saida}" achou GREATER -1)

rodar(2)
rodar(2 compilar ${AMOSTRAS}/boa.tsv)
rodar(2 compilar --exigir zero ${AMOSTRAS}/boa.tsv ${PASTA}/Zelvo)

# Uma pista com a palavra: aponta arquivo e linha no erro e não grava nada.
rodar(1 compilar ${AMOSTRAS}/ruim.tsv ${PASTA}/Ruim)
string(FIND "${erros}" "${AMOSTRAS}/ruim.tsv:3: a pista 2 entrega a palavra em \"gato\"" achou)
exigir("erro sem arquivo:linha: motivo:\n${erros}" achou GREATER -1)
string(FIND "${erros}" "${AMOSTRAS}/ruim.tsv:4: a pista 1 traz \"coco\", da mesma raiz da palavra" achou)
exigir("o parente da palavra passou:\n${erros}" achou GREATER -1)
string(FIND "${erros}" "${AMOSTRAS}/ruim.tsv:5: a palavra PIRANHA tem outro sentido" achou)
exigir("a palavra de duplo sentido passou:\n${erros}" achou GREATER -1)
string(FIND "${erros}" "${AMOSTRAS}/ruim.tsv:6: a pista 3 traz \"mar\", que está dentro da palavra" achou)
exigir("o termo de dentro da palavra passou:\n${erros}" achou GREATER -1)
exigir("a fonte recusada gravou um arquivo" NOT EXISTS ${PASTA}/Ruim)

rodar(1 compilar --exigir 500 ${AMOSTRAS}/boa.tsv ${PASTA}/Zelvo)
string(FIND "${erros}" "boa.tsv:4: a fonte tem 3 palavras; são exigidas 500" achou)
exigir("a cota não foi cobrada:\n${erros}" achou GREATER -1)

rodar(0 compilar ${AMOSTRAS}/boa.tsv ${PASTA}/Zelvo)
exigir("a contagem das gravadas não está no plural:\n${saida}" saida STREQUAL "3 palavras gravadas em ${PASTA}/Zelvo.\n")
file(SIZE ${PASTA}/Zelvo tamanho)
exigir("três palavras deviam dar 1536 bytes, deram ${tamanho}" tamanho EQUAL 1536)

file(READ ${AMOSTRAS}/boa.tsv original)
rodar(0 texto ${PASTA}/Zelvo)
exigir("o texto do arquivo não é a fonte:\n${saida}" saida STREQUAL original)
rodar(0 texto ${PASTA}/Zelvo ${PASTA}/volta.tsv)
file(READ ${PASTA}/volta.tsv volta)
exigir("o texto gravado não é a fonte:\n${volta}" volta STREQUAL original)

rodar(1 texto ${AMOSTRAS}/boa.tsv)
string(FIND "${erros}" "não é um múltiplo de 512" achou)
exigir("aceitou como arquivo de palavras um texto:\n${erros}" achou GREATER -1)
rodar(1 texto ${PASTA}/nao-existe)

# Uma palavra só: o singular, na gravação e na cota.
string(REGEX MATCH "^[^\n]*\n[^\n]*\n" uma "${original}")
file(WRITE ${PASTA}/uma.tsv "${uma}")
rodar(0 compilar ${PASTA}/uma.tsv ${PASTA}/Uma)
exigir("uma palavra não está no singular:\n${saida}" saida STREQUAL "1 palavra gravada em ${PASTA}/Uma.\n")
rodar(1 compilar --exigir 2 ${PASTA}/uma.tsv ${PASTA}/Uma2)
string(FIND "${erros}" "a fonte tem 1 palavra; são exigidas 2" achou)
exigir("a cota não fala de uma palavra no singular:\n${erros}" achou GREATER -1)
string(FIND "${erros}" "1 problema; " achou)
exigir("um problema não está no singular:\n${erros}" achou GREATER -1)

# A pasta de dados do usuário que ainda não existe nasce como no jogo, só do dono (0700), com as de
# cima; qualquer outra pasta que falte continua erro de quem pediu.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PASTA}/dados
                        ${FERRAMENTA} compilar ${AMOSTRAS}/boa.tsv ${PASTA}/dados/zelvo/Zelvo
    RESULT_VARIABLE resultado ERROR_VARIABLE erros)
exigir("não gravou o banco na pasta do usuário que faltava: ${erros}" resultado EQUAL 0)
foreach(pasta ${PASTA}/dados ${PASTA}/dados/zelvo)
    execute_process(COMMAND stat -c %a ${pasta} OUTPUT_VARIABLE modo OUTPUT_STRIP_TRAILING_WHITESPACE)
    exigir("${pasta} nasceu com modo ${modo}, e não 700" modo STREQUAL "700")
endforeach()
rodar(1 compilar ${AMOSTRAS}/boa.tsv ${PASTA}/falta/Zelvo)
exigir("criou uma pasta que não é a do usuário" NOT EXISTS ${PASTA}/falta)
