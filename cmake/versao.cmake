# A versão do pacote cresce a cada commit (3.0+CONTAGEM.gHASH, que o dpkg põe acima de 3.0 e da anterior),
# para um pacote refeito de um clone mais novo ser instalado por cima; a data do registro é a do commit,
# para dois clones do mesmo commit darem o mesmo pacote. Fora de um clone do git, a versão do projeto.
set(ZELVO_VERSAO_DO_PACOTE ${PROJECT_VERSION})
set(ZELVO_DATA_DO_REGISTRO "Fri, 18 Dec 2026 12:00:00 +0000")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%h%n%cD
                    OUTPUT_VARIABLE commit RESULT_VARIABLE falhou ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-list --count HEAD
                    OUTPUT_VARIABLE contagem RESULT_VARIABLE falhou_contagem ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT falhou AND NOT falhou_contagem AND commit MATCHES "^([0-9a-f]+)\n(.+)$")
        set(ZELVO_VERSAO_DO_PACOTE "${PROJECT_VERSION}+${contagem}.g${CMAKE_MATCH_1}")
        set(ZELVO_DATA_DO_REGISTRO "${CMAKE_MATCH_2}")
    endif()
endif()
