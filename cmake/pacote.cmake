# O pacote do Debian pelo CPack: "cpack -G DEB" numa pasta configurada com ZELVO_LEIAUTE_DEBIAN.
include(${CMAKE_CURRENT_LIST_DIR}/versao.cmake)
set(ZELVO_DOCUMENTOS share/doc/zelvo)

set(ZELVO_METAINFO ${CMAKE_BINARY_DIR}/packaging/io.github.zelvo.Zelvo.metainfo.xml)
configure_file(${ZELVO_EMPACOTAMENTO}/zelvo.metainfo.xml.in ${ZELVO_METAINFO} @ONLY)
install(FILES ${ZELVO_METAINFO} DESTINATION share/metainfo)
# O que só o pacote leva: a licença e o registro de mudanças.
if(ZELVO_LEIAUTE_DEBIAN)
    install(FILES ${ZELVO_EMPACOTAMENTO}/copyright DESTINATION ${ZELVO_DOCUMENTOS})
    # O registro leva a versão do pacote; sai comprimido e sem data no gzip, como o Debian pede.
    configure_file(${ZELVO_EMPACOTAMENTO}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
    set(ZELVO_REGISTRO ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
    add_custom_command(OUTPUT ${ZELVO_REGISTRO}
        COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${ZELVO_REGISTRO}
        DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
    add_custom_target(registro ALL DEPENDS ${ZELVO_REGISTRO})
    install(FILES ${ZELVO_REGISTRO} DESTINATION ${ZELVO_DOCUMENTOS})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGE_VERSION ${ZELVO_VERSAO_DO_PACOTE})
set(CPACK_PACKAGE_CONTACT "Equipe Zelvo <zelvo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jogo da forca para a família, de um a cinco jogadores")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Zelvo é um jogo da forca em português para um computador compartilhado:
de um a cinco jogadores se revezam, cada um com a sua forca e o seu boneco,
que um lápis desenha parte por parte a cada erro. Cada palavra vem com três
pistas e um tempo para cada vez. Traz 500 palavras e o compilador
zelvo-palavras, para fazer o seu próprio banco de palavras.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# As fontes do leiaute fixo ("Arial" e "Courier New") e o sino do bipe não são bibliotecas: o shlibdeps não os vê.
# A escala inteira usa a API privada do Qt: o pacote vale só para a versão do Qt com que foi compilado.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, sound-theme-freedesktop, qt6-base-abi (= ${Qt6_VERSION})")
# Numa sessão Wayland o jogo abre como cliente Wayland com o qt6-wayland; sem ele, pelo XWayland. O bipe
# chega ao PulseAudio ou ao PipeWire pelo libcanberra-pulse; sem ele, a libcanberra tenta o ALSA direto.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libcanberra-pulse")
# Quem joga com leitor de tela usa o Orca.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "orca")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Como o dh_strip do Debian: sem a seção .comment, que só diz a versão do compilador.
if(ZELVO_LEIAUTE_DEBIAN)
    install(CODE "
        foreach(programa ${ZELVO_PASTA_DO_PROGRAMA}/zelvo ${ZELVO_PASTA_DO_LANCADOR}/zelvo-palavras)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${programa}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    ")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

if(BUILD_TESTING)
    add_test(NAME versao COMMAND bash ${ZELVO_EMPACOTAMENTO}/conferir-versao.sh ${CMAKE_CURRENT_LIST_DIR}/versao.cmake)
    set_tests_properties(versao PROPERTIES LABELS instalacao)
endif()
