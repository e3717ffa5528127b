# A versão do pacote cresce a cada commit (3.0+CONTAGEM.gHASH, que o dpkg põe acima de 3.0 e da anterior),
# para um pacote refeito de um clone mais novo ser instalado por cima; a data do registro é a do commit,
# para dois clones do mesmo commit darem o mesmo pacote. Fora de um clone do git, a versão do projeto.
# Num clone raso (git clone --depth) a contagem sai do que foi trazido, e não do histórico: o pacote
# dele não se faz.
set(ZELVO_VERSAO_DO_PACOTE ${PROJECT_VERSION})
set(ZELVO_DATA_DO_REGISTRO "Fri, 18 Dec 2026 12:00:00 +0000")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%h%n%cD
                    OUTPUT_VARIABLE commit RESULT_VARIABLE falhou ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-list --count HEAD
                    OUTPUT_VARIABLE contagem RESULT_VARIABLE falhou_contagem ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --is-shallow-repository
                    OUTPUT_VARIABLE raso ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(raso STREQUAL "true")
        if(ZELVO_LEIAUTE_DEBIAN)
            message(FATAL_ERROR "Este clone do git é raso (git clone --depth): sem o histórico inteiro, a versão "
                "do pacote, que conta os commits, sairia menor que a de um pacote do mesmo commit feito de um "
                "clone inteiro, e o apt veria nele uma versão mais velha. Traga o histórico com "
                "\"git fetch --unshallow\" e faça o pacote de novo.")
        endif()
    elseif(NOT falhou AND NOT falhou_contagem AND commit MATCHES "^([0-9a-f]+)\n(.+)$")
        set(ZELVO_VERSAO_DO_PACOTE "${PROJECT_VERSION}+${contagem}.g${CMAKE_MATCH_1}")
        set(ZELVO_DATA_DO_REGISTRO "${CMAKE_MATCH_2}")
    endif()
endif()
