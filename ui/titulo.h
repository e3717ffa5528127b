// A legenda das duas janelas: o produto, a versão e a linha de crédito.
#pragma once

inline constexpr const char* TituloDasJanelas = "Zelvo 3.0 — jogo da forca para toda a família";
