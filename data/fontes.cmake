# Fontes dos dados, lidas pelo build do jogo e pelo dos fuzzers, que as compila com a instrumentação deles.
set(DADOS_FONTES
    arquivocomum.cpp arquivocomum.h arquivonomes.cpp arquivonomes.h arquivopalavras.cpp arquivopalavras.h
    avisodecomeco.cpp avisodecomeco.h caminhoconfiavel.cpp caminhoconfiavel.h caminholegivel.cpp caminholegivel.h
    campos.cpp campos.h falha.cpp falha.h gravacaosegura.cpp gravacaosegura.h lugardosarquivos.cpp lugardosarquivos.h
    sistemadearquivos.h sistemareal.cpp windows1252.cpp windows1252.h)
