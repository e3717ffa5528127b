# Instalação para o usuário: programa e palavras numa pasta própria e gravável (os nomes
# ficam ao lado do programa), o lançador no PATH, a entrada do menu e o ícone no tema hicolor.
set(ZELVO_PASTA_DO_PROGRAMA lib/zelvo)
set(ZELVO_DO_LANCADOR_AO_PROGRAMA ../${ZELVO_PASTA_DO_PROGRAMA})
set(ZELVO_EMPACOTAMENTO ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS zelvo RUNTIME DESTINATION ${ZELVO_PASTA_DO_PROGRAMA})
# O compilador de palavras vai junto, para o usuário fazer o seu próprio banco.
install(TARGETS zelvo-palavras RUNTIME DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/Zelvo DESTINATION ${ZELVO_PASTA_DO_PROGRAMA})

configure_file(${ZELVO_EMPACOTAMENTO}/zelvo.in ${CMAKE_BINARY_DIR}/packaging/zelvo @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/zelvo DESTINATION bin)

# O menu roda o lançador pelo caminho completo: o prefixo só se sabe na hora de instalar.
install(CODE "
    set(ZELVO_LANCADOR \"\${CMAKE_INSTALL_PREFIX}/bin/zelvo\")
    configure_file(\"${ZELVO_EMPACOTAMENTO}/zelvo.desktop.in\" \"${CMAKE_BINARY_DIR}/packaging/zelvo.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${CMAKE_BINARY_DIR}/packaging/zelvo.desktop\")
")

# O de 32 é o das janelas; os maiores são a mesma cena desenhada no seu tamanho (assets/icone-LADO.png).
install(FILES ${CMAKE_SOURCE_DIR}/assets/icone.png DESTINATION share/icons/hicolor/32x32/apps RENAME zelvo.png)
foreach(lado 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/icone-${lado}.png
            DESTINATION share/icons/hicolor/${lado}x${lado}/apps RENAME zelvo.png)
endforeach()

add_test(NAME instalacao
    COMMAND bash ${ZELVO_EMPACOTAMENTO}/conferir-instalacao.sh ${CMAKE_BINARY_DIR} ${ZELVO_PASTA_DO_PROGRAMA})
set_tests_properties(instalacao PROPERTIES LABELS instalacao)
