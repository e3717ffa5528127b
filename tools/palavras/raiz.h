// A família de uma palavra: dois termos já dobrados (minúsculas, sem marcas) da mesma raiz.
#pragma once

#include <string_view>

namespace Palavras {

// Um termo é da família do outro quando o mais longo começa pelo radical do mais curto (sem o S
// do plural e sem a vogal final, ou o -ão, -ões, -ães: "dentes" dá "dent"), se esse radical tem
// cinco letras ou mais (GOIABADA e "goiaba", "jornal" e JORNALISTA). Radicais de três e quatro
// letras dão falso alarme demais ("cam" de CAMA em "caminho"); deles só conta o derivado em -ista,
// em -ada de palavra em -o e o diminutivo do mesmo gênero ("coco" e COCADA, DENTE e "dentista",
// BOLA e "bolinha").
bool mesmaRaiz(std::string_view um, std::string_view outro);

}
