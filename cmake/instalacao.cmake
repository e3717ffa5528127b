# Instalação: programa e palavras numa pasta própria, o lançador no PATH, a entrada do menu,
# os ícones no tema hicolor e as páginas de manual. Para o usuário (~/.local) a pasta do programa
# é gravável e guarda os nomes; no pacote do Debian segue o leiaute dos jogos (/usr/games,
# /usr/lib/games/zelvo) e os nomes vão para a pasta de dados de cada usuário.
if(ZELVO_LEIAUTE_DEBIAN)
    set(ZELVO_PASTA_DO_PROGRAMA lib/games/zelvo)
    set(ZELVO_PASTA_DO_LANCADOR games)
else()
    set(ZELVO_PASTA_DO_PROGRAMA lib/zelvo)
    set(ZELVO_PASTA_DO_LANCADOR bin)
endif()
file(RELATIVE_PATH ZELVO_DO_LANCADOR_AO_PROGRAMA /${ZELVO_PASTA_DO_LANCADOR} /${ZELVO_PASTA_DO_PROGRAMA})
set(ZELVO_EMPACOTAMENTO ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS zelvo RUNTIME DESTINATION ${ZELVO_PASTA_DO_PROGRAMA})
# O compilador de palavras vai junto, para o usuário fazer o seu próprio banco.
install(TARGETS zelvo-palavras RUNTIME DESTINATION ${ZELVO_PASTA_DO_LANCADOR})
install(FILES ${CMAKE_BINARY_DIR}/Zelvo DESTINATION ${ZELVO_PASTA_DO_PROGRAMA})

configure_file(${ZELVO_EMPACOTAMENTO}/zelvo.in ${CMAKE_BINARY_DIR}/packaging/zelvo @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/zelvo DESTINATION ${ZELVO_PASTA_DO_LANCADOR})

# O menu roda o lançador pelo caminho completo: o prefixo só se sabe na hora de instalar.
install(CODE "
    set(ZELVO_LANCADOR \"\${CMAKE_INSTALL_PREFIX}/${ZELVO_PASTA_DO_LANCADOR}/zelvo\")
    configure_file(\"${ZELVO_EMPACOTAMENTO}/zelvo.desktop.in\" \"${CMAKE_BINARY_DIR}/packaging/zelvo.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${CMAKE_BINARY_DIR}/packaging/zelvo.desktop\")
")

# Páginas de manual em português, comprimidas como o man-db as lê (gzip -n: sem data, reprodutível).
# Ficam na pasta de todas as línguas: o jogo só tem o português, e "man zelvo" as acha em qualquer uma.
foreach(pagina zelvo.6 zelvo-palavras.1)
    set(texto ${CMAKE_BINARY_DIR}/packaging/${pagina})
    set(comprimida ${texto}.gz)
    string(REGEX REPLACE ".*\\." "" secao ${pagina})
    configure_file(${ZELVO_EMPACOTAMENTO}/${pagina}.in ${texto} @ONLY)
    add_custom_command(OUTPUT ${comprimida}
        COMMAND gzip -9nc ${texto} > ${comprimida}
        DEPENDS ${texto})
    list(APPEND ZELVO_PAGINAS ${comprimida})
    install(FILES ${comprimida} DESTINATION share/man/man${secao})
endforeach()
add_custom_target(paginas ALL DEPENDS ${ZELVO_PAGINAS})

# O menu mostra a cena suave em todo tamanho (assets/icone-LADO.png e assets/icone.svg); o ícone de 16 cores
# (assets/icone.png) é só o das janelas, embutido no programa.
foreach(lado 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/icone-${lado}.png
            DESTINATION share/icons/hicolor/${lado}x${lado}/apps RENAME zelvo.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icone.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zelvo.svg)

if(BUILD_TESTING)
    add_test(NAME instalacao
        COMMAND bash ${ZELVO_EMPACOTAMENTO}/conferir-instalacao.sh ${CMAKE_BINARY_DIR} ${ZELVO_PASTA_DO_PROGRAMA}
                ${ZELVO_PASTA_DO_LANCADOR})
    set_tests_properties(instalacao PROPERTIES LABELS instalacao)
endif()
