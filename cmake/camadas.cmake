# O caminho de include de cada biblioteca é a sua própria pasta: no build, uma raiz por biblioteca com
# um link só para a pasta dela, de modo que "data/arquivonomes.h" vale de toda parte, mas um include de
# uma camada que a biblioteca não liga não acha o arquivo. As setas são as do target_link_libraries:
# ui -> engine -> platform -> Qt, e engine -> data; data/ só com a biblioteca padrão.

# zelvo_raiz_de_include(ALVO VISIBILIDADE PASTA [ARQUIVO...]): ALVO vê PASTA (do fonte, relativa à raiz)
# como "PASTA/...", inteira ou só os arquivos dados.
function(zelvo_raiz_de_include alvo visibilidade pasta)
    set(raiz ${CMAKE_BINARY_DIR}/camadas/${alvo})
    file(REMOVE_RECURSE ${raiz})
    if(ARGN)
        file(MAKE_DIRECTORY ${raiz}/${pasta})
        foreach(arquivo ${ARGN})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${pasta}/${arquivo} ${raiz}/${pasta}/${arquivo} SYMBOLIC)
        endforeach()
    else()
        get_filename_component(mae ${raiz}/${pasta} DIRECTORY)
        file(MAKE_DIRECTORY ${mae})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${pasta} ${raiz}/${pasta} SYMBOLIC)
    endif()
    target_include_directories(${alvo} ${visibilidade} ${raiz})
endfunction()
